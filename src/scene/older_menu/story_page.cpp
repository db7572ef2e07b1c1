// The story page: the partners' screen, and the screen of its eight missions.
#include "localisation/text_views.hpp"
#include "localisation/ui_utils/colour_loop.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

// A Caption is filled by position: English, Indonesian, Malay, Filipino, Portuguese, German. A new
// caption has to keep that order, or players read another language's text.
constexpr Caption kPickFirst{"Call a partner, or go on alone",      "Panggil rekan, atau lanjut sendiri",
                             "Panggil rakan, atau terus sendirian", "Tumawag ng kakampi, o mag-isa",
                             "Chame um parceiro ou siga sozinho",   "Ruf einen Partner oder geh allein"};
constexpr Caption kPickSecond{"Now call a second partner",      "Sekarang panggil rekan kedua",
                              "Sekarang panggil rakan kedua",   "Tumawag ng ikalawang kakampi",
                              "Agora chame o segundo parceiro", "Ruf jetzt einen zweiten Partner"};
constexpr Caption kGathering{"Power is gathering...", "Kekuatan berkumpul...",   "Kuasa sedang berkumpul...",
                             "Naiipon ang lakas...",  "O poder se concentra...", "Die Kraft sammelt sich..."};
constexpr Caption kReady{"Ready to fuse!",       "Siap bergabung!",      "Sedia bergabung!",
                         "Handa nang magsanib!", "Pronto para a fusão!", "Bereit zur Fusion!"};
constexpr Caption kFused{"Fusion complete!",       "Penggabungan selesai!", "Gabungan selesai!",
                         "Tapos na ang pagsanib!", "Fusão concluída!",      "Fusion vollendet!"};
constexpr Caption kDismiss{"Dismiss", "Pulangkan", "Lepaskan", "Paalisin", "Dispensar", "Entlassen"};
// Indonesian and Malay share a word here, as they do in kMissions, yet each still needs its own
// place; leaving one out would shift every later language by one.
constexpr Caption kFuse{"FUSE!", "GABUNG!", "GABUNG!", "SANIB!", "FUNDIR!", "FUSION!"};
constexpr Caption kMissions{"Missions", "Misi", "Misi", "Mga Misyon", "Missões", "Missionen"};

// The first test that holds wins, so the order matters. The alternate back button counts as the
// sign of a finished fusion and outranks everything else. With a partner called but neither
// Dismiss button on show, the power is still gathering. Only after that does the text depend on
// whether the letters in CharName make up a fusion.
const Caption& PromptFor(const SelectionScript& menu) {
  if (menu._storyMode_Alternate_BackButton->Owner().IsShown()) return kFused;
  if (menu.CharName == kNoPartner) return kPickFirst;
  if (!menu._storyMode_Discharge->IsShown() && !menu._storyMode_Discharge2->IsShown()) return kGathering;
  return FusionOf(menu.CharName) ? kReady : kPickSecond;
}

void AddPrompt(const SelectionScript& menu, Object& column) {
  // The caption given here is only a starting text: the refresher replaces it when the label is
  // shown and again on every update. It reads the Dismiss buttons, which AddPartnerScreen adds
  // after this call, so the page has to stay hidden until it is fully built.
  Object& label =
      AddNotice(column, kPickFirst, Across(anchor::kTop, 6, 76), type::kName.Sized(44)).label.Owner();
  label.Add<Refresher>([&menu, &view = label.Get<CaptionView>()] { view.Set(PromptFor(menu)); });
}

// Partners count from 1, while grid cells and the menu's card array count from 0, hence the two
// subtractions below.
void AddPartnerCard(SelectionScript& menu, Object& column, int partner) {
  const RosterSlot slot = PartnerOnCard(partner);
  // Three cards of 246 with two gaps of 25 take 788, and the margin of 36 on either side brings
  // that to 860, the column's full width. Partner 4 has index 3 and so starts the second row.
  const Spot spot = GridCell(At(anchor::kTopLeft, {36, -84}, {246, 240}), partner - 1, 3, {25, 16});
  const PortraitButton card =
      AddPortraitButton(column, fmt::format("StoryMode_char_Picked:{}", partner), PortraitOf(slot), spot,
                        [&menu, partner] { menu.StoryMode_char_Picked(partner); });
  card.frame.colour = kWhite;
  AddNamePlate(card.object, NameOf(slot), At(anchor::kBottom, {0, 6}, {226, 60}));

  Object& tick =
      AddPicture(card.object, icon::kTick, At(anchor::kTopRight, {-8, -8}, {88, 88}), palette::kGreen)
          .Owner();
  // CharName holds a letter for each partner called, so looking for this card's letter anywhere in
  // it works for one partner or two, in whichever order they came.
  card.object.Add<Refresher>([&menu, &tick, letter = LetterOfPartner(partner)] {
    tick.SetShown(menu.CharName.find(letter) != std::string::npos);
  });

  // The loop is added disabled, so a new card doesn't blink. The menu can reach it through the
  // card's record below.
  auto& blink = AddMark(card.object).Owner().AddDisabled<ImageColorLoop>();
  blink.textFirstColor = kUnmarked;
  blink.textSecondColor = palette::kAmber;
  blink.changeTimeRate = 0.3f;
  // The record is filled by position as well: button, blink, frame.
  menu._storyMode_Card[partner - 1] = {&card.button, &blink, &card.frame};
}

// This group starts shown and the missions' group starts hidden, so the partners are what appears
// when the page is first opened. The menu keeps both groups in order to swap them.
void AddPartnerScreen(SelectionScript& menu, Object& page) {
  Object& screen = *(menu._storyMode_FirstPage = &AddGroup(page, "Partners"));
  AddColumnTitle(screen, VyxTextChanger::StoryMode);
  Object& column = AddColumn(screen);
  AddPrompt(menu, column);
  for (int partner = 1; partner <= kPartnerCount; ++partner) AddPartnerCard(menu, column, partner);

  // Two buttons share each of these spots: both Dismiss buttons take the left one, and Fuse and
  // Missions the right one. Each pair would overlap if both were on show, so code that shows one
  // has to hide the other.
  const Spot left = At(anchor::kBottomLeft, {32, 0}, {340, 136});
  const Spot right = At(anchor::kBottomRight, {-32, 0}, {440, 136});
  menu._storyMode_Discharge =
      &AddButton(column, "StoryMode_Discharge_1_Button", kDismiss, look::kDanger, left, [&menu] {
         menu.StoryMode_Discharge_1_Button();
       }).object;
  menu._storyMode_Discharge2 =
      &AddButton(column, "StoryMode_Discharge_2_Button", kDismiss, look::kDanger, left, [&menu] {
         menu.StoryMode_Discharge_2_Button();
       }).object;
  menu._storyMode_FusionUp_Button = &AddButton(
                                         column, "StoryMode_execute_Fusion_Up", kFuse, look::kPrimary, right,
                                         [&menu] { menu.StoryMode_execute_Fusion_Up(); }, icon::kSparkle)
                                         .object;
  menu._storyMode_NextScreenButton = &AddButton(
                                          column, "StoryMode_OpenNextScreen", kMissions, look::kPrimary,
                                          right, [&menu] { menu.StoryMode_OpenNextScreen(); }, icon::kNext)
                                          .button;
  // This button belongs to the screen and not to the column, because its spot is measured from its
  // parent's top left corner and has to line up with the back button.
  menu._storyMode_questionButton =
      &AddButton(screen, "StoryMode_QuestionButton", "?", look::kSecondary, SecondCornerSpot(), [&menu] {
         menu.StoryMode_QuestionButton();
       }).button;
}

// The mission's button, its locked copy and its briefing all take their title from here, so the
// three agree.
Wording TitleOf(int mission) {
  return Wording::Through<StoryPageTextChanger>(StoryPageTextChanger::_act_title(mission));
}

// Two cells of 424 and a gap of 12 fill the column's width of 860. Four rows of 174 with three
// gaps of 12 make 732, which with the offset of 4 is exactly the column's height of 736. A ninth
// mission wouldn't fit without smaller cells.
Spot MissionSpot(int mission) {
  return GridCell(At(anchor::kTopLeft, {0, -4}, {424, 174}), mission - 1, 2, {12, 12});
}

// The last mission shows the forms that it takes, and a padlock while the hero is in neither.
void AddFinalMissionNeeds(const SelectionScript& menu, Object& button, Object& portrait) {
  // The first portrait runs from 152 to 236, the slash from 236 to 276, and the second portrait
  // from 276 to 360. The step of 124 is therefore a portrait's 84 plus the slash's 40.
  float x = 152;
  for (const Fusion fusion : kFinalMissionFusions) {
    AddPortrait(button, PortraitOf(FusedHero(fusion)), At(anchor::kBottomLeft, {x, 24}, {84, 84}),
                palette::kAmber);
    x += 124;
  }
  AddLabel(button, "/", type::kName, At(anchor::kBottomLeft, {236, 24}, {40, 84}));
  // The cover is made once, as the lambda is created, and after that is only shown or hidden. It
  // follows CharName, so it goes as soon as the partners give this mission an act number.
  button.Add<Refresher>([&menu, &lock = AddLockCover(portrait)] {
    lock.SetShown(!StoryActNumber(kStoryMissionCount, menu.CharName));
  });
}

void AddMissionButton(SelectionScript& menu, StoryActLocker& locker, Object& column, int mission) {
  // The menu hears of the press first, whether or not the mission can be played. CharName is read
  // after that, and if it gives no act number the locker tells the player to bring someone else.
  const auto pick = [&menu, &locker, mission] {
    menu.StoryMode_Mission_Button(mission);
    if (!StoryActNumber(mission, menu.CharName)) locker.NeedAnotherChar();
  };
  // The button's own caption stays empty because the title needs a place of its own, beside the
  // portrait.
  Object& button = AddButton(column, fmt::format("StoryMode_Mission_Button:{}", mission), "",
                             look::kSecondary, MissionSpot(mission), pick)
                       .object;
  Object& portrait =
      AddEnemyPortrait(button, PlanOfStoryMission(mission).enemy, At(anchor::kLeft, {26, 20}, {112, 112}));
  const bool isFinal = mission == kStoryMissionCount;
  if (isFinal) AddFinalMissionNeeds(menu, button, portrait);
  // The left inset of 150 clears the portrait, which ends at 26 + 112 = 138. In the last mission
  // the lower inset grows to 108, the top edge of the row of forms: 24 + 84.
  AddLabel(button, TitleOf(mission), type::kButton.Sized(38).Aligned(anchor::kLeft),
           Inset(150, isFinal ? 108 : 22, 14, 12));
  AddLevelStars(button, PlanOfStoryMission(mission).enemy, At(anchor::kBottomLeft, {26, 20}, {112, 31}));
  Object& badge = AddPicture(button, skin::kWell, Around(anchor::kTopLeft, {18, -18}, {58, 58})).Owner();
  AddLabel(badge, std::to_string(mission), type::kName.Tinted(palette::kAmber));
}

// The locker never unlocks its buttons, so it has a set of its own, which stays out of the player's way.
StoryActLocker& AddActLocker(Object& screen) {
  auto& locker = screen.Add<StoryActLocker>();
  // The copies take the same cells as the real mission buttons, so they would cover them if this
  // column were shown.
  Object& acts = Hidden(AddColumn(screen, "Locked acts"));
  for (int act = 1; act <= kStoryMissionCount; ++act) {
    const LabelledButton button =
        AddButton(acts, fmt::format("NeedOpenActBefore:{}", act), TitleOf(act), look::kSecondary,
                  MissionSpot(act), [&locker] { locker.NeedOpenActBefore(); });
    locker._StoryAct_Button[act - 1] = &button.button;
    locker._missionCard_Lock[act - 1] = &AddLockCover(button.object);
  }
  return locker;
}

// The locker has to come first, since every mission button keeps a reference to it. It is returned
// so that the page can add its notices.
StoryActLocker& AddMissionScreen(SelectionScript& menu, Object& page) {
  Object& screen = *(menu._storyMode_SecondPage = &AddHiddenGroup(page, "Missions"));
  AddColumnTitle(screen, CollectionCardLanguage::SelectMission);
  StoryActLocker& locker = AddActLocker(screen);
  Object& list = AddColumn(screen);
  Object& panel = Hidden(AddPanel(AddColumn(screen, "Description"), kWhole));
  menu._storyMode_MissionDescription_Folder = &panel;
  // The refresher sits on the screen because the list can't bring itself back: once hidden, its
  // own refresher would stop running. This way the list and the description are never both on show
  // for long.
  screen.Add<Refresher>([&list, &panel] { list.SetShown(!panel.IsShown()); });

  for (int mission = 1; mission <= kStoryMissionCount; ++mission) {
    AddMissionButton(menu, locker, list, mission);
    const Wording story =
        Wording::Through<StoryPageTextChanger>(StoryPageTextChanger::_act_description(mission));
    // All briefings lie on top of one another in the panel and start hidden, so showing a mission
    // means showing the panel and just that mission's briefing.
    menu._storyMode_Description[mission - 1] =
        &AddBriefing(panel, TitleOf(mission), story, PlanOfStoryMission(mission));
  }
  AddBriefingCloseButton(panel, "StoryMode_CloseMissionDescription",
                         [&menu] { menu.StoryMode_CloseMissionDescription(); });
  // Two of the menu's fields point to this one button, so showing or hiding it through either
  // affects both. It starts hidden.
  menu._storyMode_ConfirmationButton = menu.ConfirmationButtonMainStory =
      &AddBriefingConfirmButton(panel, "Story_mode_Confirm", [&menu] { menu.Story_mode_Confirm(); });
  return locker;
}

}  // namespace

// The page is hidden from the start, which keeps the refreshers below from running before the
// fields they read are set.
void BuildStoryPage(const OlderMenuScene& scene) {
  SelectionScript& menu = scene.menu;
  Object& page = *(menu.StoryPage = &AddHiddenGroup(scene.pages, "Story page"));
  page.Add<StoryPageLocker>();
  AddStandPlate(scene.game, page, *scene.roster.FrontPage);
  menu._storyMode_BackButton =
      &AddCornerBackButton(page, "StoryMode_BackButton", [&menu] { menu.StoryMode_BackButton(); });
  // It takes the same corner as the plain back button, so only one of the two should be on show.
  // PromptFor also reads it, so showing it changes the prompt.
  menu._storyMode_Alternate_BackButton =
      &AddCornerBackButton(page, "StoryMode_Alternate_BackButton_Function",
                           [&menu] { menu.StoryMode_Alternate_BackButton_Function(); });
  AddPartnerScreen(menu, page);
  // The mission screen is an argument here, so it is built before the notices are added to the
  // page.
  AddStoryNotices(AddMissionScreen(menu, page), page);
  AddFusionHelp(menu);
}

}  // namespace pellumar
