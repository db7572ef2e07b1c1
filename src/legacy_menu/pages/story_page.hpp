// The objects of the story page: a screen on which partners are called and fused, and one of missions.
#pragma once

#include <array>

#include "legacy_menu/missions.hpp"

namespace pellumar {

class Button;
class Image;
class ImageColorLoop;
class Object;

// The part of `SelectionScript` that the scene binds for that page.
struct StoryPageObjects {
  struct PartnerCard {
    Button* button = nullptr;
    ImageColorLoop* colorLoop = nullptr;  // blinks while the card can be the second pick
    Image* frame = nullptr;
  };

  Object* StoryPage = nullptr;
  Object* _storyMode_FirstPage = nullptr;   // the partners
  Object* _storyMode_SecondPage = nullptr;  // the missions
  Button* _storyMode_BackButton = nullptr;
  Button* _storyMode_Alternate_BackButton = nullptr;  // after a fusion; it leaves the page at once

  std::array<PartnerCard, kPartnerCount> _storyMode_Card;
  Object* _storyMode_Discharge = nullptr;   // sends one partner away
  Object* _storyMode_Discharge2 = nullptr;  // sends both away
  Object* _storyMode_FusionUp_Button = nullptr;
  Button* _storyMode_NextScreenButton = nullptr;

  Button* _storyMode_questionButton = nullptr;
  Object* _storyMode_ExplanationFrame = nullptr;
  std::array<Object*, 2> _storyMode_ExplanationPage{};

  Object* _storyMode_MissionDescription_Folder = nullptr;
  std::array<Object*, kStoryMissionCount> _storyMode_Description{};
  Object* _storyMode_ConfirmationButton = nullptr;
  Object* ConfirmationButtonMainStory = nullptr;
};

// Locks eight act buttons, for good, and shows the notices that say why an act cannot be played.
class StoryActLocker : public Component {
 public:
  std::array<Button*, kStoryMissionCount> _StoryAct_Button{};
  std::array<Object*, kStoryMissionCount> _missionCard_Lock{};
  Object* _Notify_AnotherChar = nullptr;
  Object* _Notify_PreviousStory = nullptr;
  Object* _ToBe_Updated = nullptr;

  void NeedAnotherChar();
  void NeedOpenActBefore();
  void WillBeUpdated();

 private:
  void OnEnable() override { Run(OpenStoryAct()); }

  // Despite its name, it locks every act.
  Sequence OpenStoryAct();
};

// Marks the story page. It has no behaviour.
class StoryPageLocker : public Component {};

}  // namespace pellumar
