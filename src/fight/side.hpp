// The two sides of a battle, and a pair of things of which each side has one.
#pragma once

#include <array>

namespace pellumar {

enum class Side { Hero, Enemy };

inline constexpr std::array kSides{Side::Hero, Side::Enemy};

constexpr Side Opponent(Side side) { return side == Side::Hero ? Side::Enemy : Side::Hero; }

template <class T>
struct PerSide {
  T hero{};
  T enemy{};

  constexpr T& operator[](Side side) { return side == Side::Hero ? hero : enemy; }
  constexpr const T& operator[](Side side) const { return side == Side::Hero ? hero : enemy; }
};

}  // namespace pellumar
