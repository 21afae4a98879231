/*
 * Checks the path from an SDL event to an engine touch or key, and the letterbox geometry it
 * depends on. fitContent places the 640 x 1140 content in the output, upright or turned, and
 * InputMapper uses that box to bring window points back to content units. The fixture records what
 * reaches a scene object and the key listeners, so tests send SDL events in and read the recorded
 * lists. The view must be set before events are handled, which the fixture's constructor does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/audio.h"
#include "backend/sdl/input.h"
#include "backend/sdl/letterbox.h"
#include "backend/sdl/platform.h"

namespace {

using backend::sdl::fitContent;
using backend::sdl::InputMapper;
using engine::TouchPhase;

// The scale is the smaller of the two ratios, and the space left over is shared equally. For 1280
// x 1140 the ratios are 2 and 1, so the scale is 1 and each side bar is (1280 - 640) / 2 = 320.
// Turned content swaps its sides first: 640 high in 1140 leaves 250 above.
TEST(SdlLetterbox, FitsCentredWithBars) {
  const struct {
    double outW, outH;
    bool sideways;
    double scale, x, y, w, h;
  } cases[] = {
      {640, 1140, false, 1, 0, 0, 640, 1140},
      {1280, 1140, false, 1, 320, 0, 640, 1140},  // bars left and right
      {320, 1140, false, 0.5, 0, 285, 320, 570},  // bars above and below
      {1140, 640, true, 1, 0, 0, 1140, 640},      // the turned frame is landscape
      {1140, 1140, true, 1, 0, 250, 1140, 640},
  };
  for (const auto& c : cases) {
    const auto box = fitContent(c.outW, c.outH, 640, 1140, c.sideways);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_DOUBLE_EQ(box.area.x, c.x);
    EXPECT_DOUBLE_EQ(box.area.y, c.y);
    EXPECT_DOUBLE_EQ(box.area.w, c.w);
    EXPECT_DOUBLE_EQ(box.area.h, c.h);
  }
}

// At scale 1 the turn takes content (x, y) to pixel (1140 - y, 250 + x). So (100, 200) lands on
// (940, 350) and must come back unchanged.
TEST(SdlLetterbox, SidewaysTurnsClockwiseAndMapsBack) {
  const auto box = fitContent(1140, 1140, 640, 1140, true);
  // Content corners: top-left goes to the frame's top-right, and so on.
  const engine::Point tl = box.contentToPixels.apply({0, 0});
  const engine::Point tr = box.contentToPixels.apply({640, 0});
  const engine::Point bl = box.contentToPixels.apply({0, 1140});
  EXPECT_NEAR(tl.x, 1140, 1e-9);
  EXPECT_NEAR(tl.y, 250, 1e-9);
  EXPECT_NEAR(tr.x, 1140, 1e-9);
  EXPECT_NEAR(tr.y, 890, 1e-9);
  EXPECT_NEAR(bl.x, 0, 1e-9);
  EXPECT_NEAR(bl.y, 250, 1e-9);
  const auto back = backend::sdl::toContent(box, box.contentToPixels.apply({100, 200}));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, 100, 1e-9);
  EXPECT_NEAR(back->y, 200, 1e-9);
  // Row 100 lies above the frame, which starts at 250, so there is no content point to return.
  EXPECT_FALSE(backend::sdl::toContent(box, {500, 100}));  // in the bar
}

TEST(SdlLetterbox, ATurnedTableTurnsThePhoneShapedWindow) {
  using backend::sdl::turnedWindow;
  const engine::Size landscape = turnedWindow(640, 1140, true, 2000, 1200);
  EXPECT_DOUBLE_EQ(landscape.w, 1140);
  EXPECT_DOUBLE_EQ(landscape.h, 640);
  const engine::Size back = turnedWindow(1140, 640, false, 2000, 1200);
  EXPECT_DOUBLE_EQ(back.w, 640);
  EXPECT_DOUBLE_EQ(back.h, 1140);
  // Too wide for the display: shrunk, keeping its shape.
  const engine::Size fitted = turnedWindow(640, 1140, true, 912, 900);
  // The turned size is 1140 x 640, and 912 / 1140 = 0.8 scales the height to 512.
  EXPECT_DOUBLE_EQ(fitted.w, 912);
  EXPECT_NEAR(fitted.h, 512, 1e-9);
  // A window the player already made landscape stays as it is.
  const engine::Size kept = turnedWindow(1500, 900, true, 2000, 1200);
  EXPECT_DOUBLE_EQ(kept.w, 1500);
  EXPECT_DOUBLE_EQ(kept.h, 900);
}

// On a display taller than wide the turned window is the largest landscape
// window of the frame's shape that fits; it keeps its centre where it can.
TEST(SdlLetterbox, TheTurnedWindowKeepsItsCentreAndFillsATallDisplay) {
  using backend::sdl::keepCentre;
  using backend::sdl::turnedWindow;
  using backend::sdl::turnLimits;
  // A tall display offers its full width: the 513 x 912 window turns to 912 x 513 and shrinks to
  // 540 x 303.75. A wide display keeps a margin, so 1920 allows only 1824.
  const engine::Size tall = turnLimits(540, 1100);
  const engine::Size turned = turnedWindow(513, 912, true, tall.w, tall.h);
  EXPECT_DOUBLE_EQ(turned.w, 540);
  EXPECT_NEAR(turned.h, 540 * 513.0 / 912, 1e-9);
  const engine::Size wide = turnLimits(1920, 1080);
  EXPECT_DOUBLE_EQ(wide.w, 1920 * 0.95);

  const engine::RectF usable{0, 30, 1920, 1050};
  // The centre is (900, 455.5). A 711 x 400 window around it starts at (544.5, 255.5) and lies
  // wholly inside the usable area, so nothing has to move it.
  const engine::RectF was{700, 100, 400, 711};
  const engine::RectF to = keepCentre(was, {711, 400}, usable);
  EXPECT_DOUBLE_EQ(to.x + to.w / 2, was.x + was.w / 2);
  EXPECT_DOUBLE_EQ(to.y + to.h / 2, was.y + was.h / 2);
  // Near an edge it moves only as far as it must to stay on the display.
  const engine::RectF edge = keepCentre({1700, 100, 200, 356}, {356, 200}, usable);
  // The old centre is (1800, 278). Centred there, the new window would reach 1978, past the right
  // edge at 1920, so x is pulled back to 1564, while y needs no change and stays centred at 178.
  EXPECT_DOUBLE_EQ(edge.x, 1920 - 356);
  EXPECT_DOUBLE_EQ(edge.y, 278 - 100);
  // Larger than the display: its corner on the display's.
  const engine::RectF big = keepCentre(was, {2000, 400}, usable);
  EXPECT_DOUBLE_EQ(big.x, 0);
}

struct Touch {
  TouchPhase phase;
  double x, y;
};

// Holds a runtime with one rectangle over the whole content area, so a touch mapped into the
// content is recorded with its phase and position. Key events are stored as text such as \"back
// down\".
class SdlInput : public ::testing::Test {
 protected:
  SdlInput()
      : audio_(res_, true),
        platform_({}, [](const std::string&) { return true; }),
        rt_(std::make_unique<engine::MemoryStore>(), audio_, platform_, 640, 1140),
        input_(rt_) {
    auto pad = engine::newRect(rt_.stage.scenes(), 320, 570, 640, 1140);
    pad->onTouch = [this](engine::TouchEvent& e) {
      touches_.push_back({e.phase, e.pos.x, e.pos.y});
      return true;
    };
    rt_.keys.add([this](const engine::KeyEvent& e) {
      keys_.push_back(e.name + (e.phase == engine::KeyPhase::Down ? " down" : " up"));
      return true;
    });
    // A 1280 x 1140 pixel output in a window of half that many points.
    view(false);
  }

  void view(bool sideways) {
    // The output has 1280 x 1140 pixels and the window 640 x 570 points, so mouse positions are
    // doubled before the letterbox is undone. Upright, the content starts at pixel 320, which is
    // window point 160.
    input_.setView(fitContent(1280, 1140, 640, 1140, sideways), 1280, 1140, 640, 570);
  }

  static SDL_Event mouse(Uint32 type, int x, int y) {
    // Zeroing the event leaves its mouse id at 0, which is not SDL_TOUCH_MOUSEID, so it counts as
    // a real mouse.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
  }

  engine::Resources res_;
  backend::sdl::SdlAudio audio_;
  backend::sdl::SdlPlatform platform_;
  engine::Runtime rt_;
  InputMapper input_;
  std::vector<Touch> touches_;
  std::vector<std::string> keys_;
};

TEST_F(SdlInput, MouseTouchesInContentUnitsAndEndsWhenLeaving) {
  // Point 100 is pixel 200, left of the content's start at 320. A press that begins in a bar
  // starts no touch, so its release reports nothing either.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));  // in the left bar
  input_.handle(mouse(SDL_MOUSEBUTTONUP, 100, 100));
  EXPECT_TRUE(touches_.empty());

  // x is 170 * 2 - 320 = 20 and y is 50 * 2 = 100. The move to 200 gives 80, and the move to 500
  // gives 680, past the right edge at 640, which ends the touch there.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 170, 50));  // 2 pixels a point, bars 320 wide
  input_.handle(mouse(SDL_MOUSEMOTION, 200, 60));
  input_.handle(mouse(SDL_MOUSEMOTION, 500, 60));  // out to the right bar
  input_.handle(mouse(SDL_MOUSEMOTION, 200, 60));  // no longer followed
  input_.handle(mouse(SDL_MOUSEBUTTONUP, 200, 60));
  ASSERT_EQ(touches_.size(), 3u);
  EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
  EXPECT_DOUBLE_EQ(touches_[0].x, 20);
  EXPECT_DOUBLE_EQ(touches_[0].y, 100);
  EXPECT_EQ(touches_[1].phase, TouchPhase::Moved);
  EXPECT_DOUBLE_EQ(touches_[1].x, 80);
  EXPECT_EQ(touches_[2].phase, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(touches_[2].x, 640);  // held to the edge
  EXPECT_FALSE(input_.touching());
}

TEST_F(SdlInput, SidewaysTouchesMapBackThroughTheTurn) {
  view(true);  // frame 1140 x 640 pixels, bars of 250 above and below
  const engine::Point content{100, 200};
  const auto box = fitContent(1280, 1140, 640, 1140, true);
  const engine::Point px = box.contentToPixels.apply(content);
  // Cutting to whole window points loses less than one point, or 2 pixels, on each axis. With a
  // scale of at least 1 that is under 2 content units, the tolerance used below.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, int(px.x / 2), int(px.y / 2)));
  input_.handle(mouse(SDL_MOUSEBUTTONUP, int(px.x / 2), int(px.y / 2)));
  ASSERT_EQ(touches_.size(), 2u);
  EXPECT_NEAR(touches_[0].x, content.x, 2);  // window points are whole numbers
  EXPECT_NEAR(touches_[0].y, content.y, 2);
  EXPECT_EQ(touches_[1].phase, TouchPhase::Ended);
}

TEST_F(SdlInput, FingersTouchAndMouseEventsTheyCauseAreIgnored) {
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  // The touch belongs to finger 7 until that finger lifts. SDL gives finger positions as fractions
  // of the window, so 0.5 is pixel (640, 570), which is content (320, 570).
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.5f, down.tfinger.y = 0.5f;
  input_.handle(down);
  SDL_Event synthetic = mouse(SDL_MOUSEBUTTONUP, 320, 285);
  // SDL marks mouse events it makes from touches with this id. If this release were obeyed, the
  // finger's touch would end too early.
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  input_.handle(synthetic);
  SDL_Event other = down;
  other.type = SDL_FINGERUP, other.tfinger.fingerId = 8;  // a second finger
  input_.handle(other);
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  input_.handle(up);
  ASSERT_EQ(touches_.size(), 2u);
  EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
  EXPECT_DOUBLE_EQ(touches_[0].x, 320);
  EXPECT_DOUBLE_EQ(touches_[0].y, 570);
  EXPECT_EQ(touches_[1].phase, TouchPhase::Ended);
}

TEST_F(SdlInput, KeysAndClosing) {
  // Several keys share one engine name, so game code can listen for \"back\" or \"menu\" without
  // knowing which key was pressed.
  const struct {
    SDL_Keycode key;
    const char* name;
  } names[] = {{SDLK_ESCAPE, "back"},      {SDLK_BACKSPACE, "back"}, {SDLK_MENU, "menu"},
               {SDLK_APPLICATION, "menu"}, {SDLK_F10, "menu"},       {SDLK_a, "a"},
               {SDLK_SPACE, "space"},      {SDLK_RETURN, "return"}};
  for (const auto& n : names) EXPECT_EQ(backend::sdl::keyName(n.key), n.name);

  input_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
  input_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat
  input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
  // A release is passed on even though no press came before it.
  input_.handle(key(SDL_KEYUP, SDLK_F10));
  EXPECT_EQ(keys_, (std::vector<std::string>{"back down", "back up", "menu up"}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // A false result means the window should close; the focus event below returns true.
  EXPECT_FALSE(input_.handle(quit));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Point (320, 285) is the middle of the content. Losing focus with the button held reports
  // Cancelled, not Ended, so the touch is not taken for a finished press.
  input_.handle(mouse(SDL_MOUSEBUTTONDOWN, 320, 285));
  EXPECT_TRUE(input_.handle(focus));
  ASSERT_EQ(touches_.size(), 2u);
  EXPECT_EQ(touches_[1].phase, TouchPhase::Cancelled);
}

}  // namespace
