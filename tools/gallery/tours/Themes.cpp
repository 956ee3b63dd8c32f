#include "drive/Navigation.h"
#include "gallery/Tour.h"

namespace twinpath {
namespace {

void VisitFestival(Tour& tour, DateTime day) {
  tour.options.now = day;
  StartAtMainScreen(tour.Game(), 32);
  AwaitDialog(tour.Game(), "BgTipDialog");
}

void PictureDecorations(Tour& tour, const std::string& festival) {
  tour.Game().Tap("No");
  tour.Picture("MainScene-" + festival, 4);
}

}  // namespace

TOUR(Themes) {
  constexpr Vec2 kForVideo{500, 770}, kForGold{220, 1060};
  Driver& game = tour.Game();
  StartAtMainScreen(game, 32);
  game.Tap("ThemeBtn");
  tour.Picture("ThemeAndBgDialog", 1);
  for (const auto& [card, name] : {std::pair{kForVideo, "BgDialog-Video"}, std::pair{kForGold, "BgDialog"}}) {
    game.Tap(card);
    tour.Picture(name, 1);
    game.Back();
    AwaitClosed(game, "BgDialog");
  }
  game.Tap("ThemeTab");
  game.Drag({{360, 1100}, {360, 800}, {360, 500}});
  tour.Picture("ThemeAndBgDialog-Tiles", 2);
}

TOUR(FestivalHalloween) {
  VisitFestival(tour, {2020, 10, 31, 12});
  tour.Picture("BgTipDialog");
  PictureDecorations(tour, "Halloween");
}

TOUR(FestivalChristmas) {
  VisitFestival(tour, {2020, 12, 24, 12});
  PictureDecorations(tour, "Christmas");
}

}  // namespace twinpath
