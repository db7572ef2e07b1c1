// How numbers are shown to the player, the same in every language.
#pragma once

#include <string>

namespace pellumar {

// For rewards and damage: no decimals, and commas between thousands. 1234.5 reads "1,235".
std::string FormatGrouped(double number);

// For countdowns: two decimals and no leading zero, as in "8.00" and ".50". One that is over reads "0.00".
std::string FormatCountdown(float seconds);

}  // namespace pellumar
