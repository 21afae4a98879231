/*
 * Runs the desktop window loop from start to end on a real engine runtime and checks the ways it
 * can stop. The fixture builds a small scene, and each test passes run a callback that gets the
 * frame number and at some frame brings about the exit: through the runtime's flag, the platform's
 * exit call or an SDL quit event. The loop must return 0 in each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/sdl/audio.h"
#include "backend/sdl/desktop.h"
#include "backend/sdl/platform.h"

namespace {

// The window loop on SDL's dummy video driver: no display is needed.
class SdlDesktop : public ::testing::Test {
 protected:
  SdlDesktop()
      : audio_(res_, true),
        platform_({}, [](const std::string&) { return true; }),
        rt_(std::make_unique<engine::MemoryStore>(), audio_, platform_, 640, 1140) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // SDL's video starts, which is when the variable is read.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::newRect(rt_.stage.scenes(), 320, 570, 640, 1140, engine::Color::hex(0x0B5D3B));
    engine::newText(rt_.stage.scenes(), "5000", 320, 100, {"berlin-sans-fb-demi", 40});
    engine::newImage(rt_.stage.scenes(), "home/missing.png", 100, 100, 320, 570);
  }

  int run(const std::function<void(int frame)>& onFrame) {
    // The callback is copied into the handler because the handler stays registered after run
    // returns. The count goes up before the call, so a callback that throws still uses up its
    // frame number.
    rt_.loop.onFrame([&, onFrame](engine::Ms) { onFrame(++frames_); });
    backend::sdl::DesktopOptions o;
    o.pixelWidth = 320, o.pixelHeight = 570;
    return backend::sdl::runDesktop(rt_, o);
  }

  // Declaration order matters: the runtime is built from references to the audio and platform
  // objects, so it comes after them and is destroyed before them.
  engine::Resources res_;
  backend::sdl::SdlAudio audio_;
  backend::sdl::SdlPlatform platform_;
  engine::Runtime rt_;
  int frames_ = 0;
};

TEST_F(SdlDesktop, RunsUntilTheRuntimeAsksToExit) {
  EXPECT_EQ(run([this](int frame) {
              if (frame == 3) rt_.exitRequested = true;
              rt_.sideways = frame >= 2;  // turning mid-run re-lays the window out
            }),
            0);
  EXPECT_GE(frames_, 3);
  EXPECT_GT(rt_.resources.contentScale(), 0);
  EXPECT_EQ(rt_.resources.missing().count("home/missing.png"), 1u);
}

TEST_F(SdlDesktop, AFailingHandlerIsToldToThePlayerAndTheWindowStaysOpen) {
  EXPECT_EQ(run([this](int frame) {
              if (frame == 2 || frame == 3)
                throw std::runtime_error("Cannot save \"cs\": disk full");
              if (frame == 5) rt_.exitRequested = true;
            }),
            0);
  EXPECT_GE(frames_, 5);
  ASSERT_EQ(rt_.alerts.count(), 1u);  // one alert, however often it fails
  EXPECT_STREQ(rt_.alerts.top()->title.c_str(), engine::Runtime::kFailureTitle);
}

TEST_F(SdlDesktop, StopsWhenThePlatformIsToldToExit) {
  EXPECT_EQ(run([this](int) { platform_.exitApp(); }), 0);
  EXPECT_EQ(frames_, 1);
}

TEST_F(SdlDesktop, StopsWhenTheWindowCloses) {
  EXPECT_EQ(run([](int frame) {
              if (frame == 1) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
              }
            }),
            0);
  EXPECT_GE(frames_, 1);
}

}  // namespace
