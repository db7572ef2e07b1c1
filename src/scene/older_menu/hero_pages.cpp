// The six hero cards, and behind each a page with the hero's three missions and their briefings.
#include "fight/fighters/roster.hpp"
#include "localisation/text_views.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

constexpr Caption kThreeFoes{"Every hero has three foes to beat",
                             "Tiap pahlawan punya tiga lawan",
                             "Setiap wira ada tiga lawan",
                             "May tatlong kalaban ang bawat bayani",
                             "Cada herói tem três inimigos a vencer",
                             "Auf jeden Helden warten drei Gegner"};

Wording TitleOf(int hero, int mission) {
  return Wording::Through<CollectionCardLanguage>(CollectionCardLanguage::_hero_mission(hero, mission));
}

// Under the card stand the enemies of its missions.
void AddHeroCard(SelectionScript& menu, int hero) {
  // Counts in card widths from the middle of the row. With six cards the middle is 7 / 2.f = 3.5,
  // so hero 1 gets -2.5 and stands at x = -750, and hero 6 at +750. An integer division would give
  // 3 and push the row off centre.
  const float fromMiddle = hero - (kPartnerCount + 1) / 2.f;
  // Cards 290 wide at steps of 300 leave gaps of 10. Those with even numbers hang 60 lower, which
  // makes the row a zigzag.
  const Spot spot = Centred({290, 520}, {fromMiddle * 300, hero % 2 == 0 ? -90 : -30});
  Object& card = AddGroup(*menu.HeroSelection, fmt::format("HeroSelected:{}", hero), spot);
  card.Add<Button>([&menu, hero] { menu.HeroSelected(hero); });
  // Negative insets let the glow reach out past the card. It comes before the picture, so that it
  // lies behind it.
  AddLight(card, skin::kGlow, Inset(-110, -40, -110, -160),
           Faded(RosterEntryOf(PartnerOnCard(hero).ModelId()).aura, 0.5f));
  AddPicture(card, CardOf(hero), At(anchor::kTop, {0, 0}, {290, 406}));
  for (int mission = 1; mission <= kMissionsPerHero; ++mission) {
    // Missions 1, 2 and 3 land at x = -94, 0 and 94, centred only because there are three. The
    // picture takes 406 of the card's 520, and the portraits reach up to 14 + 92 = 106, so they
    // fit in the 114 that remain.
    AddEnemyPortrait(card, PlanOfHeroMission(hero, mission).enemy,
                     At(anchor::kBottom, {(mission - 2) * 94, 14}, {92, 92}));
  }
}

void AddMissionButton(SelectionScript& menu, Object& column, int hero, int mission) {
  const HeroMissionPlan plan = PlanOfHeroMission(hero, mission);
  // Missions count from 1 and grid rows from 0.
  const Spot spot = GridCell(At(anchor::kTop, {0, -6}, {kColumnWidth, 230}), mission - 1, 1, {0, 18});
  Object& button = AddButton(column, fmt::format("HeroMission:{}-{}", hero, mission), "", look::kSecondary,
                             spot, [&menu, hero, mission] { menu.HeroMission(hero, mission); })
                       .object;
  AddLabel(button, std::to_string(mission), type::kTitle.Sized(120).Tinted(palette::kAmber),
           At(anchor::kLeft, {24, 6}, {110, 150}));
  // The left inset clears the number, which ends at 24 + 110 = 134. The right one clears the
  // portrait, which takes 30 + 180 = 210.
  AddLabel(button, TitleOf(hero, mission), type::kButton.Sized(50).Aligned(anchor::kLeft),
           Inset(150, 92, 226, 22));
  AddLabel(button, NameOf(plan.enemy), type::kName.Sized(38).Tinted(palette::kIce).Aligned(anchor::kLeft),
           At(anchor::kBottomLeft, {150, 38}, {230, 52}));
  AddLevelStars(button, plan.enemy, At(anchor::kBottomLeft, {400, 42}, {166, 46}));
  AddEnemyPortrait(button, plan.enemy, At(anchor::kRight, {-30, 6}, {180, 180}));
}

// In the hero's own voice, each time that its page is shown.
SoundSource& AddGreeting(Object& page, int hero) {
  const RosterEntry& entry = RosterEntryOf(PartnerOnCard(hero).ModelId());
  // Added disabled, so that the pitch and `playWhenEnabled` are in place before it can start.
  auto& voice = page.AddDisabled<SoundSource>(LoadSound(fmt::format("voices/{}/dialogue", entry.voiceSet)));
  voice.pitch = entry.voicePitch;
  voice.playWhenEnabled = true;
  return voice;
}

void AddMissionPage(const OlderMenuScene& scene, int hero) {
  SelectionScript& menu = scene.menu;
  // Heroes count from 1, the array from 0.
  SelectionScript::MissionPage& missions = menu.HeroMissions[hero - 1];
  Object& page = *(missions.page = &AddHiddenGroup(*menu.CollectionPage, fmt::format("Hero {}", hero)));
  missions._SelectMissionSound = &AddGreeting(page, hero);
  AddColumnTitle(page, CollectionCardLanguage::SelectMission);
  AddStandPlate(scene.game, page, *scene.roster.HeroPage);
  missions.MissionContainer = &AddColumn(page, "Missions");
  // The list of missions and the descriptions are two columns of the same page; only the list is
  // shown at first.
  missions.MissionDesc = &Hidden(AddColumn(page, "Description"));

  Object& panel = AddPanel(*missions.MissionDesc, kWhole);
  for (int mission = 1; mission <= kMissionsPerHero; ++mission) {
    AddMissionButton(menu, *missions.MissionContainer, hero, mission);
    missions.Desc[mission - 1] =
        &AddBriefing(panel, TitleOf(hero, mission), MissionDescriptionKey(hero, mission),
                     PlanOfHeroMission(hero, mission));
  }

  // Only half wired here. The back button, the confirm button and the closing sound are shared by
  // all heroes and do not exist yet, so `BuildHeroPages` fills them in at its end.
  auto& closer = missions.MissionDesc->Add<CloseDescriptionScript>();
  closer.DescriptionContainer = missions.MissionDesc;
  closer.MissionContainer = missions.MissionContainer;
  closer.CloseButton =
      &AddBriefingCloseButton(panel, "ClosingDescription", [&closer] { closer.ClosingDescription(); });
}

}  // namespace

void BuildHeroPages(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.CollectionPage = &AddHiddenGroup(scene.pages, "Collection page"));
  // Both this and `CollectionPage` must be set before the loops below, since the cards and the
  // mission pages are added to them.
  menu.HeroSelection = &AddGroup(page, "Hero cards");
  AddRibbon(*menu.HeroSelection, CollectionCardLanguage::SelectHero, Centred({kColumnWidth, 112}, {0, 424}));
  AddNotice(*menu.HeroSelection, kThreeFoes, Centred({1100, 76}, {0, 318}), type::kName.Sized(44));
  for (int hero = 1; hero <= kPartnerCount; ++hero) AddHeroCard(menu, hero);
  for (int hero = 1; hero <= kPartnerCount; ++hero) AddMissionPage(scene, hero);

  // One button serves all the missions, so its action names neither hero nor mission, unlike those
  // of the mission buttons. It is added after the pages, to lie on top of them.
  menu.ConfirmationButtonCardCollection =
      &AddBriefingConfirmButton(AddColumn(page), "ConfirmMission", [&menu] { menu.ConfirmMission(); });
  menu.BackButton = &AddCornerBackButton(page, "BackToFront", [&menu] { menu.BackToFront(); });
  // The same button again, kept for showing and hiding it; it starts hidden.
  menu.BackGameObject = &Hidden(*menu.BackButton);

  SoundSource& closingSound = AddSound(page, "effects/back");
  // Completes the closers that `AddMissionPage` left half wired. It visits the whole array, so
  // each entry needs a page built above; one without would have no `MissionDesc` to follow.
  for (const SelectionScript::MissionPage& missions : menu.HeroMissions) {
    auto& closer = missions.MissionDesc->Get<CloseDescriptionScript>();
    closer.backButtonGameObject = menu.BackGameObject;
    closer.ConfirmationButton = menu.ConfirmationButtonCardCollection;
    closer._wrongButton = &closingSound;
  }
}

}  // namespace pellumar
