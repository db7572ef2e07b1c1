// Placeholders, and records and helpers that nothing in the game uses at present.
#pragma once

#include <chrono>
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

}  // namespace pellumar
