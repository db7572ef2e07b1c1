/*
 * Turns text into a document that is read through JsonValue, a cursor that holds one value and the
 * path by which it was reached. Load and Parse make the cursor for the root; indexing, Items and
 * Members make cursors for what lies below. As checks the type before it converts, and a mismatch
 * goes to Reject, which ends the program with the file and the path. TryParseJson and WholeNumber
 * return empty instead, so their callers decide what bad input means.
 */
#include "platform/core/json.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"

namespace pellumar {

using nlohmann::json;

std::optional<json> TryParseJson(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  // Copying or printing a document recurses, so absurd nesting is refused here.
  constexpr int kDeepest = 32;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
    // Returning false only drops that part from the document, so the flag remembers it and the
    // whole text is refused below.
    return !(tooDeep |= depth > kDeepest);
  };
  json document = json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || document.is_discarded()) return std::nullopt;
  return document;
}

std::optional<int> WholeNumber(const json& value) {
  // A number beyond int changes in the cast: 4294967296 becomes 0, differs from its double and
  // gives empty. 3.0 is refused too, since the parser stores it as a float.
  if (!value.is_number_integer() || value.get<double>() != value.get<int>()) return std::nullopt;
  return value.get<int>();
}

JsonValue::JsonValue(std::shared_ptr<const json> value, std::string file, std::string field)
    : value_(std::move(value)), file_(std::move(file)), field_(std::move(field)) {}

JsonValue JsonValue::Load(std::string_view assetPath) {
  return Parse(ReadAsset(assetPath), fmt::format("assets/{}", assetPath));
}

JsonValue JsonValue::Parse(std::string_view text, std::string_view fileName) {
  std::optional<json> document = TryParseJson(text);
  if (!document) Fatal("{} is not valid JSON", fileName);
  return {std::make_shared<const json>(std::move(*document)), std::string(fileName), ""};
}

void JsonValue::Reject(std::string_view complaint) const {
  Fatal("{}: {} {}", file_, field_.empty() ? "the file" : field_, complaint);
}

JsonValue JsonValue::Child(const json& value, std::string_view name) const {
  // The pointer shares ownership of the whole document but points at one value in it, so a child
  // may outlive its parent. Names join with dots: level below 3b is 3b.level.
  return {{value_, &value}, file_, fmt::format("{}{}{}", field_, field_.empty() ? "" : ".", name)};
}

bool JsonValue::Has(std::string_view key) const { return value_->contains(key); }

JsonValue JsonValue::operator[](std::string_view key) const {
  // This child is made only for its path, so that the message names the missing key. Has is also
  // false when this value is not an object.
  if (!Has(key)) Child(*value_, key).Reject("is missing");
  return Child(*value_->find(key), key);
}

std::vector<JsonValue> JsonValue::Items() const {
  if (!value_->is_array()) Reject("must be a list");
  std::vector<JsonValue> items;
  for (const json& item : *value_) items.push_back(Child(item, std::to_string(items.size())));
  return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
  if (!value_->is_object()) Reject("must be an object");
  std::vector<std::pair<std::string, JsonValue>> members;
  for (const auto& member : value_->items()) {
    members.emplace_back(member.key(), Child(member.value(), member.key()));
  }
  return members;
}

template <>
bool JsonValue::As() const {
  if (!value_->is_boolean()) Reject("must be true or false");
  return value_->get<bool>();
}

template <>
int JsonValue::As() const {
  if (!WholeNumber(*value_)) Reject("must be a whole number");
  return value_->get<int>();
}

template <>
float JsonValue::As() const {
  if (!value_->is_number()) Reject("must be a number");
  return value_->get<float>();
}

template <>
std::string JsonValue::As() const {
  if (!value_->is_string()) Reject("must be a text");
  return value_->get<std::string>();
}

Vec4 JsonValue::Numbers(std::size_t least, std::size_t most) const {
  const std::vector<JsonValue> items = Items();
  if (items.size() < least || items.size() > most) Reject(fmt::format("must be {} numbers", least));
  // All four start at 1, so a colour of three numbers is opaque.
  Vec4 numbers{1};
  for (std::size_t i = 0; i < items.size(); ++i) numbers[static_cast<int>(i)] = items[i].As<float>();
  return numbers;
}

template <>
Vec2 JsonValue::As() const {
  return Numbers(2, 2);
}

template <>
Vec3 JsonValue::As() const {
  return Numbers(3, 3);
}

template <>
Colour JsonValue::As() const {
  return Numbers(3, 4);
}

}  // namespace pellumar
