// A word of praise that slams onto the screen. Showing its object plays it once.
#pragma once

#include <array>

#include "platform/scene/object.hpp"

namespace pellumar {

// The last four are the first four in Indonesian.
enum class Praise { Perfect, Great, Good, Awesome, Sempurna, Hebat, Bagus, Terbaik };

class AppreciationTextScript : public Component {
 public:
  static inline Praise _AppTextCode = Praise::Terbaik;  // the word of the next banner

  Object* _baseRed = nullptr;
  Object* _baseYellow = nullptr;
  std::array<Object*, 8> _text{};  // in the order of `Praise`
  float x__scaling_speed = 0;
  float y_scaling_speed = 0;
  Component* _allshake = nullptr;
  Component* _baseShake = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override { HideAll(); }
  void FixedStep() override;
  void HideAll();
  Sequence BackToBasic();
  Sequence CloseThis();

  Object* _currentActive_text = nullptr;
  float x_scale = 1;
  float y_scale = 1;
  bool _startScaleAdjustment = false;
};

}  // namespace pellumar
