/*
 * Makes a hidden copy of a few templates per frame and destroys the copies within the same update.
 * BuildPreloader fills the list, and the component takes from its back, so the pool's fighters
 * come first and the soft loader's models last. Once the list is empty the preloader destroys
 * itself, and the last copies go with it.
 */
#include "scene/preloader.hpp"

#include "fight/fighters/spawner.hpp"
#include "fight/fighters/special_effects.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {
namespace {

class Preloader : public Component {
 public:
  std::vector<const ObjectTemplate*> templates;

 private:
  void Update() override {
    constexpr int kTemplatesPerFrame = 2;
    Object& wings = Owner().AddHiddenChild("Wings");
    for (int i = 0; i < kTemplatesPerFrame && !templates.empty(); ++i) {
      const Object& instance = wings.Instantiate(*templates.back());
      templates.pop_back();
      // A special's particles and shield are templates of their own, which copying the fighter
      // doesn't build.
      if (const auto* special = instance.Find<HeroSpecialScript>()) {
        for (const ObjectTemplate& part : special->_specialParticles) wings.Instantiate(part);
        wings.Instantiate(special->_shield);
      }
    }
    (templates.empty() ? Owner() : wings).Destroy();
  }
};

}  // namespace

void BuildPreloader(GameScene& game) {
  const SoftLoaderScript& loader = *game.softLoader;
  auto& templates = game.root.AddChild("Preloader").Add<Preloader>().templates;
  templates = {&loader._selection_3d_Background_Moldkin, &loader._platFormMoldkin, &loader._actionCamMoldkin,
               &loader._stageCamArmatureMoldkin, &loader._beatEm_Folder_Moldkin};
  // The list holds pointers into these containers, so they mustn't change until it is used up.
  for (const ObjectTemplate& fighter : game.spawner->templates) templates.push_back(&fighter);
  for (const ObjectTemplate& fighter : game.olderMenu->_poolManager->templates) templates.push_back(&fighter);
}

}  // namespace pellumar
