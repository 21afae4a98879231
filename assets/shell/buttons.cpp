// The home screen's round buttons, the featured-app overlay's buttons and
// the close button of our own advert cards, each in its idle and pressed
// look.

#include "common/gen.h"
#include "common/style.h"
#include "shell/icons.h"

namespace assets::shell {
namespace {

constexpr double kHomeW = 119, kHomeH = 118;
// The row's outer buttons are centred 260 from the middle, so at their full
// size they reach the edges of a 640-wide screen: the disc is drawn inset
// in its picture, which keeps the size a tap answers to.
constexpr double kHomeInset = 9;

void homeButton(const std::string& name, Icon icon, Colour colour) {
  const FaceDraw face = iconFace(icon);
  for (const bool pressed : {false, true}) {
    picture("home/" + name + (pressed ? "_on.png" : "_off.png"), kHomeW, kHomeH,
            [&](cairo_t* cr, double w, double h) {
              cairo_translate(cr, kHomeInset, kHomeInset);
              drawButton(cr, w - 2 * kHomeInset, h - 2 * kHomeInset, face, colour,
                         ButtonShape::Round, pressed);
            });
  }
}

}  // namespace

ASSET_GENERATOR(shellHomeButtons) {
  homeButton("soundOn", speakerOnIcon, hex(0x1E6FD0));
  homeButton("soundOff", speakerOffIcon, hex(0x5B6473));
  homeButton("rate", starIcon, hex(0xEE8F10));
  homeButton("video", videoIcon, hex(0xD0342C));
  homeButton("moreApp", appsIcon, hex(0x7B45C8));
  homeButton("leaderboard", trophyIcon, hex(0x16976A));
}

ASSET_GENERATOR(shellOverlayButtons) {
  button("dailyAppLib/close.png", "dailyAppLib/close_on.png", 80, 80, iconFace(closeIcon, 0.5),
         palette::kRed, ButtonShape::Round);
  button("dailyAppLib/download.png", "dailyAppLib/download_on.png", 197, 76, "Download",
         hex(0x2E9E44), ButtonShape::Pill);
  button("ads/close_off.png", "ads/close_on.png", 72, 72, iconFace(closeIcon, 0.5), hex(0x3A3F47),
         ButtonShape::Round);
}

}  // namespace assets::shell
