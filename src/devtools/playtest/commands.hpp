// The playtest program's command language: one line in, one line of JSON out.
#pragma once

#include <string>

namespace pellumar {

class Playtest;

// A bad command changes nothing and is answered with an error.
std::string RunCommand(Playtest& playtest, const std::string& line);

}  // namespace pellumar
