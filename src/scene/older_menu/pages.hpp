// The parts of the older menu's scene, each built by a file of its own.
#pragma once

#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"
#include "localisation/caption.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

inline constexpr Caption kOlderMenuName{"STORY & HEROES",    "CERITA & PAHLAWAN", "CERITA & WIRA",
                                        "KUWENTO AT BAYANI", "HISTÓRIA E HERÓIS", "STORY & HELDEN"};

// The upgrade page's line on the front page, and its heading over the wallet.
inline constexpr Caption kYourShards{"Your shards",      "Shard milikmu",   "Serpihan anda",
                                     "Ang iyong shards", "Seus fragmentos", "Deine Splitter"};

struct OlderMenuScene {
  GameScene& game;
  Object& space;  // carries the controller, and holds the camera and the stands
  Object& pages;  // on the menu canvas
  SelectionScript& menu;
  PoolManager& roster;
};

void BuildOlderStands(const OlderMenuScene& scene);
void BuildOlderFrontPage(const OlderMenuScene& scene);
void BuildUpgradePage(const OlderMenuScene& scene);
void BuildHeroPages(const OlderMenuScene& scene);
void BuildStoryPage(const OlderMenuScene& scene);
void BuildOlderVersusPage(const OlderMenuScene& scene);

// The story page's dialogs.
void AddFusionHelp(SelectionScript& menu);
void AddStoryNotices(StoryActLocker& locker, Object& page);

}  // namespace pellumar
