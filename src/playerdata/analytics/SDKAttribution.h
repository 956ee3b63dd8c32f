#pragma once

#include <string_view>

namespace twinpath {

/// Sends the install-attribution events, most of them only at milestones.
class SDKAttribution {
 public:
  static SDKAttribution& I();

  void Track(std::string_view event);
  /// Once per install.
  void TrackOne(std::string_view event);

  // Days and levels are numbered from 1 here.
  void LoginDaily_Firstday(int day);
  void LevelStart(int n);
  void LevelComplete(int n);

  // These count one more advertisement.
  void AdRewardAD_Times();
  void AdInterstitial_Times();

  // The service's results, which the game has no use for.
  void onConversionDataSuccess(std::string_view) {}
  void onConversionDataFail(std::string_view) {}
  void onAppOpenAttribution(std::string_view) {}
  void onAppOpenAttributionFailure(std::string_view) {}

 private:
  void TrackMilestone(std::string_view name, int number, std::initializer_list<int> milestones);
  void Count(std::string_view name, std::initializer_list<int> milestones);
};

}  // namespace twinpath
