/*
 * Pictures the theme dialogs and the festival decorations. The theme tour taps cards by position
 * and drags the list, while the festival tours set the date, wait for the tip about the background
 * and decline it to show the main screen.
 */
#include "drive/Navigation.h"
#include "gallery/Tour.h"

namespace twinpath {
namespace {

void VisitFestival(Tour& tour, DateTime day) {
  // The date has to be in the options before the game is asked for, since the festival follows
  // from it.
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
  const float scale = game.GetHost().GetDisplay().Points().Scale();
  StartAtMainScreen(game, 32);
  game.Tap("ThemeBtn");
  tour.Picture("ThemeAndBgDialog", 1);
  for (const auto& [card, name] : {std::pair{kForVideo, "BgDialog-Video"}, std::pair{kForGold, "BgDialog"}}) {
    // The cards are tapped by position, given in layout units that the display's scale turns into
    // screen points.
    game.Tap(card * scale);
    tour.Picture(name, 1);
    game.Back();
    AwaitClosed(game, "BgDialog");
  }
  game.Tap("ThemeTab");
  // Drags upwards by 600 layout units in two equal steps, which brings lower tiles into view.
  game.Drag({Vec2(360, 1100) * scale, Vec2(360, 800) * scale, Vec2(360, 500) * scale});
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
