/*
 * Builds the tools into the game's scene and returns a table that maps names to pointers into
 * them. A Workbench passes the scene, the tools' home object, the rehearsal and the growing table
 * from one Add function to the next. Most tools get a hidden object of their own and a ToolSwitch
 * on the home object, while the watchers sit on the home object itself. The table refers to live
 * members, so it is good only as long as those components exist.
 */
#include "devtools/tools/developer_tools.hpp"

#include "devtools/tools/advert_harness.hpp"
#include "devtools/tools/animation_tests.hpp"
#include "devtools/tools/debug_views.hpp"
#include "devtools/tools/rehearsal.hpp"
#include "devtools/tools/start_at_stage.hpp"
#include "devtools/tools/tool_switch.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "platform/services/local_adverts.hpp"
#include "progress/advert_manager.hpp"
#include "scene/game_scene.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

// The order of the members matters, since each initialiser uses earlier ones: home needs game,
// rehearsal needs home, and fields needs rehearsal. Creating a Workbench already adds an object to
// the scene, so a build makes just one.
struct Workbench {
  GameScene& game;
  Object& home = game.root.AddChild("Developer tools");
  Rehearsal& rehearsal = home.Add<Rehearsal>(game);
  FieldTable fields{{"Rehearsal.hero", &rehearsal.cast.hero}, {"Rehearsal.enemy", &rehearsal.cast.enemy}};
};

// The object is named after the tool's class.
ToolSwitch& AddSwitch(Workbench& bench, Object& tool) {
  auto& toolSwitch = bench.home.Add<ToolSwitch>();
  toolSwitch.tool = &Hidden(tool);
  // A tool named AdsScript is reached as "AdsScript.enabled". Names must differ, or the later tool
  // would take over the earlier one's entry.
  bench.fields[tool.Name() + ".enabled"] = &toolSwitch.enabled;
  return toolSwitch;
}

// A tool that needs fighters on a stage. It lies on the HUD's layer, where it can show directions.
ToolSwitch& AddStageTool(Workbench& bench, const char* name) {
  ToolSwitch& toolSwitch = AddSwitch(bench, AddGroup(bench.game.hud, name));
  // The capture binds to the Rehearsal component itself and not to bench, which is a local of
  // BuildDeveloperTools and gone by the time a switch is used. Prepare leaves fighters that are
  // already there alone, so several stage tools can share one stage.
  toolSwitch.beforeShowing = [&rehearsal = bench.rehearsal] { rehearsal.Prepare(); };
  return toolSwitch;
}

void AddStarter(GameScene& game, Object& tool) {
  auto& starter = tool.Add<StartAtStage>();
  starter._softLoader = game.softLoader;
  starter._cameraManagerScript = game.cameras;
}

void AddAnimationTest(Workbench& bench) {
  ToolSwitch& toolSwitch = AddStageTool(bench, "AnimTestScript");
  auto& test = toolSwitch.tool->Add<AnimTestScript>();
  test._poolMan = bench.game.spawner;
  test._softLoad = bench.game.softLoader;
  test._camMan = bench.game.cameras;
  test._actionMan = bench.game.director;
  // The directions hang below the tool's object but start hidden on their own account, because
  // SoftLoadPrepare shows them only when the stage is nearly ready.
  test._directionContainer =
      &Hidden(AddNotice(test.Owner(), "TestAnim plays the special. PauseAnim holds it.",
                        At(anchor::kTop, {0, -50}, {1100, 80}), type::kBody)
                  .object);
  toolSwitch.requests = {&test.TestAnim, &test.PauseAnim};
  bench.fields.insert(
      {{"AnimTestScript.TestAnim", &test.TestAnim}, {"AnimTestScript.PauseAnim", &test.PauseAnim}});
}

void AddAnimationControl(Workbench& bench) {
  ToolSwitch& toolSwitch = AddStageTool(bench, "CharAnimControlScript");
  AddStarter(bench.game, *toolSwitch.tool);  // it has no camera of its own
  auto& control = toolSwitch.tool->Add<CharAnimControlScript>();
  // This and the two places are looked up once, during the build, so the older roster's stage must
  // already be in the tree.
  control._poolMan = &bench.game.root.GetBelow<PoolManager>();
  control._playerContainer = control._poolMan->PlayerPlace;
  control._enemyContainer = control._poolMan->EnemyPlace;
  // Keep this above 4, which the sequence subtracts for its extra wait after a pause.
  control._timeToWait = 9;
  // Only the two switches that clear themselves are requests. _hideEnemy and _timeToWait are
  // settings that the control leaves as they are, so they appear in the table alone.
  toolSwitch.requests = {&control._playPlayerTest, &control._pauseAnim};
  bench.fields.insert({
      {"CharAnimControlScript._playPlayerTest", &control._playPlayerTest},
      {"CharAnimControlScript._pauseAnim", &control._pauseAnim},
      {"CharAnimControlScript._hideEnemy", &control._hideEnemy},
      {"CharAnimControlScript._timeToWait", &control._timeToWait},
  });
}

// The watchers have no ToolSwitch, so their fields are in the table without an "enabled" entry.
// The unlock and spin numbers among them are readings, and setting one lasts only until the next
// Update.
void AddWatchers(Workbench& bench) {
  auto& health = bench.home.Add<HealthDebugScript>();
  auto& watcher = bench.home.Add<WatchTallybook>();
  watcher._tovrane_save = bench.game.saveRecord;
  watcher._saveUtility = bench.game.saveManager;
  // The pointer is copied now, so the soft loader must have been given its unlocker before the
  // tools are built.
  watcher._openLockScript = bench.game.softLoader->_openLockScript;
  watcher._lvlUpScript = bench.game.missionRecord;
  bench.fields.insert({
      {"HealthDebugScript._showHealth", &health._showHealth},
      {"HealthDebugScript._showMana", &health._showMana},
      {"WatchTallybook._leftUnlock", &watcher._leftUnlock},
      {"WatchTallybook._rightUnlock", &watcher._rightUnlock},
      {"WatchTallybook._vsUnlockA", &watcher._vsUnlockA},
      {"WatchTallybook._vsUnlockB", &watcher._vsUnlockB},
      {"WatchTallybook._currentSpin", &watcher._currentSpin},
      {"WatchTallybook._totalSpin", &watcher._totalSpin},
      {"WatchTallybook._jokerCard", &watcher._jokerCard},
      {"WatchTallybook._spinCounter", &watcher._spinCounter},
      {"WatchTallybook._findSaved", &watcher._findSaved},
      {"WatchTallybook._lockToOpen", &watcher._lockToOpen},
      {"WatchTallybook._testOpenLock", &watcher._testOpenLock},
  });
}

void AddRecordBridge(Workbench& bench) {
  Object& view = AddGroup(bench.game.dialogs, "DebugBridgeScript", At(anchor::kRight, {-30, 0}, {400, 200}));
  AddSwitch(bench, view);
  Object& panel = AddPanel(view, kWhole);
  // Caption and value share one spot, aligned to opposite sides. The value's label is returned for
  // the bridge to fill in, and it stays blank until the first Update.
  const auto addRow = [&panel](const char* caption, float y) {
    const Spot row = Across(anchor::kCentre, y, 60, 40);
    AddLabel(panel, caption, type::kCaption.Aligned(anchor::kLeft), row);
    return &AddLabel(panel, "", type::kName.Aligned(anchor::kRight), row);
  };
  auto& bridge = view.Add<DebugBridgeScript>();
  bridge._savedDataScript = bench.game.saveRecord;
  bridge._text1 = addRow("TotalSpin", 32);
  bridge._text2 = addRow("CurrentSpin", -32);
}

void AddAdvertHarness(Workbench& bench) {
  Object& view = AddGroup(bench.game.dialogs, "AdsScript", Centred({1000, 450}));
  AddSwitch(bench, view);
  Object& panel = AddPanel(view, kWhole);
  panel.Get<Image>().catchesTouches = true;
  AddLabel(panel, "Rewarded interstitial", type::kHeading, Across(anchor::kTop, -30, 80, 120));

  auto& harness = view.Add<AdsScript>();
  harness.network = bench.game.localAdverts;
  harness._adUnitId = AdvertIdentifiers{}.ReInter_AD_ID;
  harness.AdLoadedStatus =
      &Hidden(AddPicture(panel, skin::kLamp, At(anchor::kTopRight, {-50, -38}, {64, 64}), palette::kGreen));

  // Each button takes the next cell, so the order of the calls below is the layout: Load gets 0,
  // Show 1, Destroy 2 and Log response 3.
  int index = 0;
  const auto addButton = [&](const char* name, const char* text, auto operation) {
    const Spot cell = GridCell(At(anchor::kTopLeft, {50, -130}, kButtonSize), index++, 2, {20, 20});
    // The bound call keeps copies of the member pointer and the harness's address, so it does not
    // depend on this function's locals. The operation's type is left open because LogResponseInfo
    // is const and the others are not.
    AddButton(panel, name, text, look::kSecondary, cell, std::bind(operation, &harness));
  };
  addButton("LoadAd", "Load", &AdsScript::LoadAd);
  addButton("ShowAd", "Show", &AdsScript::ShowAd);
  addButton("DestroyAd", "Destroy", &AdsScript::DestroyAd);
  addButton("LogResponseInfo", "Log response", &AdsScript::LogResponseInfo);
}

}  // namespace

// The scene's own parts must be linked before this runs, since the Add functions copy their
// pointers. The returned table is a copy, but its entries point at components that the scene
// keeps.
FieldTable BuildDeveloperTools(GameScene& game) {
  Workbench bench{game};
  AddStarter(game, *AddStageTool(bench, "StartAtStage").tool);
  AddAnimationTest(bench);
  AddAnimationControl(bench);
  AddWatchers(bench);
  AddRecordBridge(bench);
  AddAdvertHarness(bench);
  return bench.fields;
}

}  // namespace pellumar
