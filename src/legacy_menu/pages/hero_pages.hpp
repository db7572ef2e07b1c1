// The objects of the collection page: six hero cards, and for each hero a page of three missions.
#pragma once

#include <array>

#include "legacy_menu/missions.hpp"

namespace pellumar {

class Button;
class Object;
class SoundSource;

// The part of `SelectionScript` that the scene binds for that page.
struct HeroPageObjects {
  struct MissionPage {
    Object* page = nullptr;
    Object* MissionContainer = nullptr;  // the mission buttons
    Object* MissionDesc = nullptr;       // the panel that takes their place
    std::array<Object*, kMissionsPerHero> Desc{};
    SoundSource* _SelectMissionSound = nullptr;  // plays when it is enabled
  };

  Object* CollectionPage = nullptr;
  Object* HeroSelection = nullptr;  // the cards
  std::array<MissionPage, kPartnerCount> HeroMissions;
  Object* ConfirmationButtonCardCollection = nullptr;
  Button* BackButton = nullptr;
  Object* BackGameObject = nullptr;
};

// Sits on a mission's description panel, and leads back from it to the mission buttons.
class CloseDescriptionScript : public Component {
 public:
  Object* backButtonGameObject = nullptr;
  Object* DescriptionContainer = nullptr;
  Object* MissionContainer = nullptr;
  Object* ConfirmationButton = nullptr;
  Object* CloseButton = nullptr;
  SoundSource* _wrongButton = nullptr;

  void ClosingDescription() { Run(ClosingDescriptionCoroutines()); }

 private:
  void OnEnable() override { Run(OfferCloseButton()); }

  Sequence OfferCloseButton();
  Sequence ClosingDescriptionCoroutines();
};

}  // namespace pellumar
