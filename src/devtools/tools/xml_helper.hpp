// Writes a plain record as XML and reads it back. A record has a `kName`, for the root element, and a
// `VisitFields`, which calls its argument with the name and the value of each field.
#pragma once

#include <chrono>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace pellumar {

class Helper {
 public:
  template <class T>
  static std::string Serialize(T toSerialize) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(T::kName);
    toSerialize.VisitFields([&root](const char* name, const auto& value) {
      root.append_child(name).text() = ToText(value).c_str();
    });
    return ToText(document);
  }

  // Empty if the text holds no record, one of another type or a bad value. A missing field keeps its default.
  template <class T>
  static std::optional<T> Deserialize(const std::string& toDeserialize) {
    pugi::xml_document document;
    if (!document.load_string(toDeserialize.c_str()) || !document.child(T::kName)) return std::nullopt;
    T record{};
    bool sound = true;
    record.VisitFields([&](const char* name, auto& value) {
      const pugi::xml_node field = document.child(T::kName).child(name);
      if (field && !FromText(field.child_value(), value)) sound = false;
    });
    return sound ? std::optional(record) : std::nullopt;
  }

 private:
  static std::string ToText(const pugi::xml_document& document);
  static std::string ToText(int value) { return std::to_string(value); }
  static std::string ToText(std::chrono::sys_seconds time);
  static bool FromText(const char* text, int& value);
  static bool FromText(const char* text, std::chrono::sys_seconds& time);
};

}  // namespace pellumar
