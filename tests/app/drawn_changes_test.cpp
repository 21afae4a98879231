// The desktop draws only the areas that changed into the frame it keeps;
// after any run of frames that frame must be the one a whole drawing gives.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <functional>
#include <string>

#include "backend/sdl/font.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/painter.h"
#include "games/keno/screen.h"
#include "games/roulette/screen.h"
#include "support/app_harness.h"

namespace {

using backend::sdl::Painter;
using backend::sdl::RendererPtr;
using backend::sdl::SurfacePtr;

// A software renderer over a surface whose pixels the test can read. The members are declared in
// the order they are built, each from the one before.
struct Canvas {
  Canvas(int w, int h, backend::sdl::FontBook& fonts, const engine::Resources& res)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(std::make_unique<Painter>(renderer.get(), fonts, res)) {
    painter->setTarget(surface.get());
  }
  // The painter was given the renderer and the surface, so it has to go before them.
  ~Canvas() { painter.reset(); }
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<Painter> painter;
};

// The largest difference of any channel between two frames.
int largestDifference(const SDL_Surface& a, const SDL_Surface& b) {
  // Both frames must have the same size and four bytes a pixel, as b is read within a's bounds.
  // Rows are stepped by pitch, which may be larger than w * 4.
  int worst = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra = reinterpret_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rb = reinterpret_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int i = 0; i < a.w * 4; ++i) worst = std::max(worst, std::abs(ra[i] - rb[i]));
  }
  return worst;
}

// Gives the count and the box around the differing pixels, both corners included: differences at
// 3,4 and 10,6 read "2 pixels in 3,4 - 10,6". The box means something only when at least one pixel
// differs.
std::string whereTheyDiffer(const SDL_Surface& a, const SDL_Surface& b) {
  int x0 = a.w, y0 = a.h, x1 = -1, y1 = -1, n = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) {
      if (ra[x] == rb[x]) continue;
      ++n;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  return std::to_string(n) + " pixels in " + std::to_string(x0) + "," + std::to_string(y0) + " - " +
         std::to_string(x1) + "," + std::to_string(y1);
}

// One run of frames: start brings the screen to the wanted state, then tick is called once a frame
// and must move the clock itself.
struct Case {
  const char* what;
  double w, h;
  bool sideways;
  bool partly;  // whether most frames draw only a part
  std::function<void(testing_support::AppHarness&)> start;
  std::function<void(testing_support::AppHarness&, int frame)> tick;
};

// The turns are reset before the change of scene, because entering a game may count a turn and so
// ask for an advert.
void openScene(testing_support::AppHarness& a, const std::string& scene) {
  a.g().turns = 0;  // no advert in the way
  a.rt.scenes.gotoScene(scene);
  a.advance(700);
}

const Case kCases[] = {
    {"home strip dragged", 640, 1140, false, false, [](auto& a) { a.cmd("touch began 500 590"); },
     [](auto& a, int f) {
       // Seven units to the left each frame: from 500 at frame 0 to 87 at frame 59.
       a.cmd("touch moved " + std::to_string(500 - f * 7) + " 590");
       a.advance(17);
     }},
    {"roulette spin with chips", 720, 960, false, true,
     [](auto& a) {
       a.cmd("set cs 100000");
       openScene(a, games::roulette::RouletteScreen::kSceneName);
       for (int n : {1, 5, 17, 20, 32}) {
         a.cmd("tapname chip10");
         a.cmd("tapname spot:" + std::to_string(n));
       }
       a.cmd("tapname spin");
     },
     [](auto& a, int) { a.advance(17); }},
    {"keno draw, sideways", 640, 1136, true, true,
     [](auto& a) {
       openScene(a, games::keno::KenoScreen::kSceneName);
       for (int n : {3, 14, 27, 35, 40}) a.cmd("tapname plain" + std::to_string(n));
       a.cmd("tapname start");
     },
     [](auto& a, int) { a.advance(40); }},
    {"blackjack deal and quit alert", 640, 1140, false, true,
     [](auto& a) {
       openScene(a, "Blackjack.blackjack");
       a.cmd("tapname chip10");
       a.cmd("tapname deal");
     },
     [](auto& a, int f) {
       // Frame 40 lies between two comparisons, so frame 35 is checked without the alert and frame
       // 41 after the key.
       if (f == 40) a.cmd("key back up");
       a.advance(17);
     }},
    // Put up over a still screen, each is drawn alone over the kept frame.
    {"quit alert over a still table, twice", 720, 960, false, true,
     [](auto& a) { openScene(a, "Blackjack.blackjack"); },
     [](auto& a, int f) {
       // Up at frame 5 and down at 15: the comparisons at 5 and 11 see the alert, those at 17 and
       // 23 the table without it.
       if (f % 20 == 5) {
         a.cmd("key back down");
         a.cmd("key back up");
       }
       if (f % 20 == 15) {
         while (const auto* open = a.rt.alerts.top()) a.rt.alerts.press(open->buttons.back());
       }
       a.advance(17);
     }},
    {"house advert over home", 640, 1140, false, false, [](auto& a) { a.advance(3000); },
     [](auto& a, int f) {
       // Frames 5 and 29 are both compared, so the frames that open and close the advert are
       // checked themselves.
       if (f == 5) a.application->svc().adsLib.interstitial().show(0, 0);
       if (f == 29) a.cmd("tapname houseAd.close");
       a.advance(17);
     }},
};

class DrawnChanges : public ::testing::TestWithParam<Case> {};

// Two canvases follow the same stage: kept is touched only by drawChanges, whole is cleared and
// drawn anew for each comparison.
TEST_P(DrawnChanges, TheKeptFrameIsTheWholeDrawingAfterEveryFewFrames) {
  const Case& c = GetParam();
  backend::sdl::FontBook fonts;
  engine::setTextMeasurer(&fonts);
  {
    // The inner block ends the harness and both canvases while the fonts and the measurer are
    // still in place.
    testing_support::AppHarness::Setup setup;
    setup.w = c.w, setup.h = c.h;
    testing_support::AppHarness a(std::move(setup));
    a.startToHome();
    c.start(a);
    // A sideways screen goes to a frame with its sides swapped: keno's 640 by 1136 is drawn on
    // 1136 by 640.
    const int outW = static_cast<int>(c.sideways ? c.h : c.w);
    const int outH = static_cast<int>(c.sideways ? c.w : c.h);
    const auto box = backend::sdl::fitContent(outW, outH, c.w, c.h, c.sideways);
    fonts.setPixelScale(box.scale);
    Canvas kept(outW, outH, fonts, a.rt.resources), whole(outW, outH, fonts, a.rt.resources);
    const SDL_Rect frame{0, 0, outW, outH};
    double drawnShare = 0;
    for (int f = 0; f < 60; ++f) {
      c.tick(a, f);
      // Called on every frame, compared or not, since kept has to carry each change forward.
      drawnShare +=
          kept.painter->drawChanges(a.rt.stage.root(), box.contentToPixels, box.scale, frame);
      // Compares frames 5, 11, 17 and so on to 59, ten in all.
      if (f % 6 != 5) continue;
      // The surface still holds the previous whole drawing, so it is blacked out first.
      SDL_SetRenderDrawColor(whole.renderer.get(), 0, 0, 0, 255);
      SDL_RenderClear(whole.renderer.get());
      whole.painter->draw(a.rt.stage.root(), box.contentToPixels, box.scale, frame);
      ASSERT_EQ(largestDifference(*kept.surface, *whole.surface), 0)
          << c.what << ", frame " << f << ": " << whereTheyDiffer(*kept.surface, *whole.surface);
    }
    EXPECT_GT(drawnShare, 0) << c.what;
    if (c.partly) {
      // Less than 30 over 60 frames means that under half of the frame was drawn on average.
      EXPECT_LT(drawnShare, 30) << c.what;
    }
  }
  // The measurer points at the local fonts, so it is taken back before they go.
  engine::setTextMeasurer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawnChanges, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // GoogleTest takes only letters, digits and underscores here: "keno draw, sideways" becomes
  // "keno_draw__sideways". Names must stay distinct after this.
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(*p) ? *p : '_';
  return name;
});

}  // namespace
