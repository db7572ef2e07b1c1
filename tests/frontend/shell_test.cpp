/*
 * Checks that repeating the loader's set-up adds nothing to the scene, and that the gallery opens
 * its entries by their flags.
 */
#include "frontend/menu_test.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "frontend/unlocks/gallery.hpp"

namespace pellumar {
namespace {

using Shell = MenuTest;

TEST_F(Shell, TheRigsAndTheBackdropAreMadeOnce) {
  SoftLoaderScript& loader = *run->game.softLoader;
  const auto made = [&loader] {
    return std::array{loader._fight_3dSpace->Children().size(), loader._stageCanvas->Children().size(),
                      loader._selection_3d_Objects->Children().size()};
  };
  const auto before = made();
  // SetUp has reached the front page, so these were made already and a second call must leave the
  // child counts alone.
  loader.InstantiateControl_ActionCam_Container();
  loader.InstantiateControl_StageCam_Armature();
  loader.InstantiateControl_StageCam_ArmatureXX();
  loader.SetOf_PreparingTheSelectionPage();
  EXPECT_EQ(made(), before);
}

TEST(Gallery, OpensOnlyTheFlaggedEntries) {
  Driver driver;
  auto& gallery = driver.Root().Add<OpenedCharScript>();
  // A reference to the pointer, so the new button lands in the script's own array before the first
  // frame.
  for (Button*& button : gallery.galeryButton) {
    button = &driver.Root().AddChild("Entry").Add<Button>();
    button->interactable = false;
  }
  OpenedCharScript::OpenChar.back() = true;
  driver.Frames();
  EXPECT_TRUE(gallery.galeryButton.back()->interactable);
  EXPECT_FALSE(gallery.galeryButton.front()->interactable);
}

}  // namespace
}  // namespace pellumar
