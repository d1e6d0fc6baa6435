// The timed boosts the controller runs: the tap buff, the investment buff, and which boost the character asks the
// player to recharge when one runs out. Saved as their numbers.
#pragma once

namespace gh {

enum class BuffTapType : int { none = 0, Tap = 1 };
enum class BuffPassiveType : int { none = 0, GainPassive = 1, LosePassive = 2 };
enum class RechargeAlertType : int { none = 0, TurboMiner = 1, Investment = 2 };

}  // namespace gh
