// Placeholders, and records and helpers that nothing in the game uses at present.
#pragma once

#include <chrono>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "platform/scene/scene.hpp"

namespace pellumar {

// An object that carries one of these behaves as if it did not.
class AdsTextViewer : public Component {};
class CharACTGenerator : public Component {};
class EndingScript : public Component {};
class NewAdsScript : public Component {};
class OldSaveSystem : public Component {};
class SaverSvaeScriptEdit : public Component {};
class StatsUpdater : public Component {};

// Records, each with the two members that `Helper` needs to write it as XML.
struct ActState {
  int acOpen = 0;

  static constexpr const char* kName = "ActState";
  void VisitFields(const auto& visit) { visit("acOpen", acOpen); }
};

struct CharState {
  int charOpen = 0;

  static constexpr const char* kName = "CharState";
  void VisitFields(const auto& visit) { visit("charOpen", charOpen); }
};

struct EnemyState {
  int enOpen = 0;

  static constexpr const char* kName = "EnemyState";
  void VisitFields(const auto& visit) { visit("enOpen", enOpen); }
};

struct SaveState2 {
  std::chrono::sys_seconds LastSaveTime;
  int SaveCount = 0;

  static constexpr const char* kName = "SaveState2";
  void VisitFields(const auto& visit) {
    visit("LastSaveTime", LastSaveTime);
    visit("SaveCount", SaveCount);
  }
};

// The base of a component of which the scene has one. `T` names itself in a `kName`.
template <class T>
class VantalSingleton : public Component {
 public:
  // The one that is held, or else the first in the scene, or else a new one on an object of its own.
  static T& Instance() {
    Object& root = Scene::Current().Root();
    if (!instance) instance = root.FindBelow<T>();
    if (!instance) instance = &root.AddChild(T::kName).template Add<T>();
    return *instance;
  }

 private:
  static inline Handle<T> instance;
};

// Writes a plain record as XML and reads it back. A record has a `kName`, for the root element, and a
// `VisitFields`, which calls its argument with the name and the value of each field.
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
