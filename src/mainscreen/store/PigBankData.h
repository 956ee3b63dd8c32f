#pragma once

#include <string>

namespace twinpath {

/// The pig bank: a savings box whose whole content can be bought once it holds enough.
class PigBankData {
 public:
  static constexpr int kCapacity = 2400;
  static constexpr int kCollectableFrom = 2000;

  static PigBankData& I();

  int nowGold() const;
  void SetNowGold(int gold);
  /// Kept between 0 and the capacity.
  void SetPigBankGold(int gold);
  void ModifyPigBankGold(int gold) { SetPigBankGold(nowGold() + gold); }
  /// Puts in 100 or 110 gold, and returns that step even when not all of it fits.
  int AddPigBankGold();

  bool IsCanBuy() const { return nowGold() >= kCollectableFrom; }
  /// From 0 to 1.
  float Fullness() const { return static_cast<float>(nowGold()) / kCapacity; }
  /// The content as a reward list. It takes the place of the goods in the pig's row of the store table.
  std::string Goods() const { return "0|" + std::to_string(nowGold()); }
};

}  // namespace twinpath
