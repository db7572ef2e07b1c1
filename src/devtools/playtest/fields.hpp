// The fields that the playtest program's `get` and `set` reach, by their `Class.field` names.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace pellumar {

class Playtest;

using Field = std::variant<bool*, int*, float*, std::string*>;
using FieldTable = std::map<std::string, Field>;

FieldTable PlaytestFields(Playtest& playtest);

}  // namespace pellumar
