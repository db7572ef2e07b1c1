// Every test starts from the statics' declared defaults. Each floor lists its own in its statics.cpp:
//
//   const KeptStatics kept{StaticScript::SelectOn, GAMECORESCRIPT::ActToPlay};
#pragma once

#include <functional>

namespace pellumar {

class KeptStatics {
 public:
  template <class... Values>
  explicit KeptStatics(Values&... values) {
    (Keep([&values]() -> Restore { return [&values, saved = values] { values = saved; }; }), ...);
  }

  // Runs before each test. A test that restarts the game calls it in between.
  static void RestoreAll();

 private:
  using Restore = std::function<void()>;

  static void Keep(std::function<Restore()> takeSnapshot);
};

}  // namespace pellumar
