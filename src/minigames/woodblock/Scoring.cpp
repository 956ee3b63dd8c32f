/*
 * Turns placements into points, and scores into percentages and text.
 */
#include "minigames/woodblock/Scoring.h"

#include <array>
#include <utility>

namespace twinpath::GameWoodBlock {
namespace {

constexpr std::array kLineBonus{0, 10, 30, 60, 100};
constexpr int kBonusPerLineBeyond = 30;

/// Each band with the highest score that falls into it.
constexpr std::pair<int, Band> kBands[] = {{100, {1, 20}},   {400, {21, 40}},  {700, {41, 60}},
                                           {1200, {61, 80}}, {1500, {81, 90}}, {2000, {91, 95}}};
constexpr Band kTopBand{96, 99};

}  // namespace

int PointsFor(int blocks, int lines) {
  // Four blocks with two lines give 4 + 30 = 34; three blocks with five lines give 3 + 30 * 5 =
  // 153.
  return blocks + (lines < std::ssize(kLineBonus) ? kLineBonus[lines] : kBonusPerLineBeyond * lines);
}

Band BandOf(int score) {
  // The bands must stay in rising order, as the first match wins: 100 gives 1 to 20, and 101 gives
  // 21 to 40.
  for (const auto& [upTo, band] : kBands) {
    if (score <= upTo) return band;
  }
  return kTopBand;
}

std::string Grouped(int score) {
  std::string text = std::to_string(score);
  // Working from the right keeps earlier positions valid: 1234567 gets its commas at 4, then at 1.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace twinpath::GameWoodBlock
