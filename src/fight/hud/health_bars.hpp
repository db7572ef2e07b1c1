// The HUD. It also applies each hit to the battle numbers, so that they change as the blow lands on screen.
#pragma once

#include "fight/side.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class CharViewMesh;

// As in "1,250 Tons".
std::string FormatTons(double damage);

// One fighter's half of the HUD.
struct FighterBars {
  Image* Fill = nullptr;     // health, which drops at once
  Image* RedFill = nullptr;  // and trails behind
  Image* Mana = nullptr;     // mana, which rises slowly
  Image* RedMana = nullptr;  // towards this
  Image* pic = nullptr;
  const Sprite* defaultPic = nullptr;
  Label* name = nullptr;
  Object* DamagedFrame = nullptr;
  CharViewMesh* mesh = nullptr;  // written at each battle's set-up
};

class HealthBarManager : public Component {
 public:
  static inline float SubtractPlayerDamage = 0;  // the nominal damage of the enemy's next hit
  static inline float _totalEnemyDamage = 0;     // the sum of this battle's beat-em hits

  Object* HealthbarFolder = nullptr;
  PerSide<FighterBars> bars;
  Object* _damageTextContainer = nullptr;
  Label* _damageText = nullptr;
  Component* _damageTextShake = nullptr;
  Component* healthFill = nullptr;  // the two sweepers
  Component* manaFill = nullptr;

  int cachedPlayerDamage = 0;  // what the enemy's next hit will take

  void StartingHealthBar();
  void ShowHealthBar() { HealthbarFolder->Show(); }
  // With the damage number, which would be stale by the next showing.
  void HideHealthBar();

  void EnemyNormalDamage() { Run(HitEnemy()); }
  // Draws `cachedPlayerDamage` from `SubtractPlayerDamage`.
  void CachePlayerDamage();
  void PlayerGetHit() { Run(HitPlayer()); }
  void SubstractHealthFromSpecialDamage(Side defender) { Run(LandSpecial(defender)); }

  void UpdatingNewLevelUplayer();
  void UpdatingNewEnemyStats();
  void UpdatePlayerManaAfterLevelUpFailed() { bars.hero.RedMana->SetFill(0); }
  void SetImageDefault(Side side) { bars[side].pic->sprite = bars[side].defaultPic; }

 private:
  Sequence HitEnemy();
  Sequence HitPlayer();
  Sequence ShowHit(Side victim);
  Sequence LandSpecial(Side defender);
  void SetDamageText(int damage);
  void ShowHealth(Side side);
  void ShowManaTarget(Side side);
  void CalculateLight(Side side);
  void StartSweepers();
};

}  // namespace pellumar
