// The panel on which the player picks a language, and the label that advertises it.
#pragma once

#include <vector>

#include "localisation/text_key.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class Label;
class SoundSource;
class UserLanguageScript;
struct VyxTextChanger;

// The preference under which the language's code is stored.
inline constexpr std::string_view kLanguagePreferenceKey = "Language";

// Sits on the panel's object, which it hides a second after a pick.
class ChangeLanguageScript : public Component {
 public:
  std::vector<VyxTextChanger*> ChangeNow;  // the menu captions that are told of a pick
  UserLanguageScript* LanguageManager = nullptr;
  SoundSource* _buttonClick = nullptr;

  // While the panel is hidden, as when the device's language is detected, the texts change just the same,
  // but storing the choice is left to the caller.
  void Changeto(Language language);
  void Open();
  void Close();

 private:
  Sequence UserPickLanguage();
};

// Shows its mark while its language is the chosen one.
class ChosenLanguageMark : public Component {
 public:
  ChosenLanguageMark(Language language, Object& mark) : language_(language), mark_(mark) {}

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  Language language_;
  Object& mark_;
};

// Shows the word for "language" in one language after another, so that anyone can find the panel.
class LanguageTextLooper : public Component {
 public:
  Label* _langText = nullptr;

 private:
  void OnEnable() override { Run(LoopText()); }
  Sequence LoopText();
};

// Marks an object as a notice about languages. It has no behaviour.
class NotificationLanguage : public Component {};

}  // namespace pellumar
