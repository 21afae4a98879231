/*
 * Checks drawing by its pixels: a test hangs shapes, pictures or text on an engine group, renders
 * it to a PNG, loads that file and compares pixels with colours worked out by hand or through the
 * engine's world transform. Tests of the picture cache keep one Painter over an in-memory surface
 * instead, since the cache belongs to the painter and has to last over several draws. The fixture
 * gives each test its own folder of small pictures, its own resources and an empty tree.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/sdl/painter.h"
#include "backend/sdl/screenshot.h"

namespace {

namespace fs = std::filesystem;
using backend::sdl::SurfacePtr;

// Channels are signed so that near() and largestDifference() can subtract them and take the
// absolute value.
struct Rgb {
  int r, g, b;
};

// Writes a w x h PNG whose four quadrants are red, green, blue and white
// (top-left, top-right, bottom-left, bottom-right); or all one colour.
void writePng(const fs::path& file, int w, int h, bool quadrants, Uint32 argb = 0xFFFF0000) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // A failed ASSERT returns from this helper only, and the calling test goes on.
  ASSERT_TRUE(s);
  SDL_FillRect(s.get(), nullptr, argb);
  if (quadrants) {
    const Uint32 colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int q = 0; q < 4; ++q) {
      // Bit 0 of q picks the column and bit 1 the row: in a 20 x 20 picture q = 2 gives the 10 x
      // 10 square at (0, 10). With an odd size the last column or row keeps the colour of the
      // first fill.
      SDL_Rect r{(q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2};
      SDL_FillRect(s.get(), &r, colours[q]);
    }
  }
  fs::create_directories(file.parent_path());
  ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
}

// A PNG read back for probing. It is converted to ARGB8888 whatever format the file loads in,
// because at() takes the channels apart by fixed shifts. If loading or converting fails the
// surface stays null, so ok() has to be checked before the size or a pixel is asked for.
class Picture {
 public:
  explicit Picture(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (loaded) s_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  Rgb at(int x, int y) const {
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes and
    // only then indexed as 32-bit pixels. Coordinates are not checked against the size.
    const auto* row = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }

 private:
  SurfacePtr s_;
};

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 3) {
  // Each channel is compared by itself. The default of 3 absorbs rounding, such as half of 255
  // coming out as 127 or 128, yet is far too small to confuse two of the colours used here.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
         << want.g << "," << want.b << ")";
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kBlack{0, 0, 0}, kMagenta{255, 0, 255};

// Tests add content to root_ and call shoot(), or build a Painter on fonts_ and res_ themselves.
// GoogleTest makes a new fixture object for each test, so neither the tree nor the list of missing
// pictures carries over.
class SdlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("sdl_render_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    writePng(dir_ / "res/red.png", 10, 10, false);
    writePng(dir_ / "res/quad.png", 20, 20, true);
    // The two variants of one picture differ in colour, so a single pixel tells which file was
    // read: red for the plain one, green for the @2x one.
    writePng(dir_ / "res/pic.png", 8, 8, false, 0xFFFF0000);
    writePng(dir_ / "res/pic@2x.png", 16, 16, false, 0xFF00FF00);
    res_.setRoot(dir_ / "res");
  }
  void TearDown() override {
    // Set KEEP_SHOTS to look at the rendered pictures after a run.
    if (!getenv("KEEP_SHOTS")) fs::remove_all(dir_);
  }

  // Renders root_ at w x h content units and returns the result as read back from disk. Each call
  // overwrites out.png, but a Picture holds its pixels in memory, so one from an earlier call
  // stays valid for comparison.
  Picture shoot(double w, double h, bool sideways = false, double scale = 1) {
    const fs::path out = dir_ / "out.png";
    std::string error;
    // EXPECT is used because ASSERT cannot return from a function with a result; callers check
    // ok() on the picture they get.
    EXPECT_TRUE(
        backend::sdl::renderToPng(root_, w, h, sideways, scale, out.string(), fonts_, res_, &error))
        << error;
    return Picture(out);
  }

  fs::path dir_;
  engine::Resources res_;
  backend::sdl::FontBook fonts_;
  engine::Group root_;
};

TEST_F(SdlRender, ImageLandsAtItsPositionAtEveryScale) {
  // The position is the picture's centre: 10 x 10 at (30, 40) covers x 25 to 35 and y 35 to 45.
  // The probes sit at least one unit inside those edges or two outside, and at scale 2 each is
  // looked up at twice its coordinates.
  engine::newImage(root_, "red.png", 10, 10, 30, 40);
  for (double scale : {1.0, 2.0}) {
    const Picture p = shoot(100, 80, false, scale);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.w(), 100 * scale);
    EXPECT_EQ(p.h(), 80 * scale);
    const auto px = [&](double x, double y) { return p.at(int(x * scale), int(y * scale)); };
    EXPECT_TRUE(near(px(30, 40), kRed));
    EXPECT_TRUE(near(px(26, 36), kRed));
    EXPECT_TRUE(near(px(34, 44), kRed));
    EXPECT_TRUE(near(px(23, 40), kBlack));
    EXPECT_TRUE(near(px(37, 40), kBlack));
    EXPECT_TRUE(near(px(30, 47), kBlack));
  }
}

TEST_F(SdlRender, RotatedAndStretchedGroupPutsPixelsWhereItsTransformSays) {
  auto g = engine::newGroup(root_);
  g->x = 60, g->y = 50, g->rotation = 90, g->xScale = 2;
  auto img = engine::newImage(*g, "quad.png", 20, 20, 10, 0);
  // Expected places come from the engine's transform, so the test asks whether the painter agrees
  // with it. By hand: the local point (-5, -5) is (5, -5) in the group, (10, -5) once stretched,
  // (5, 10) once turned, and (65, 60) on screen.
  const engine::Affine m = img->worldTransform();
  const Picture p = shoot(120, 100);
  ASSERT_TRUE(p.ok());
  // The middle of each quadrant of the picture, in the image's own units.
  const struct {
    engine::Point local;
    Rgb colour;
  } cases[] = {{{-5, -5}, kRed}, {{5, -5}, kGreen}, {{-5, 5}, kBlue}, {{5, 5}, kWhite}};
  for (const auto& c : cases) {
    const engine::Point at = m.apply(c.local);
    EXPECT_TRUE(near(p.at(int(at.x), int(at.y)), c.colour)) << at.x << "," << at.y;
  }
  // Stretched along the group's x, which the turn lays along the screen's y.
  const engine::Point top = m.apply({-10, 0}), bottom = m.apply({10, 0});
  // These two pin the transform itself, so that engine and painter cannot be wrong together: 20
  // units stretched by 2 run from y = 50 to y = 90.
  EXPECT_NEAR(top.y, 50, 1e-9);
  EXPECT_NEAR(bottom.y, 90, 1e-9);
  // The image's upper half (red, green) lies right of the turned axis.
  EXPECT_TRUE(near(p.at(int(top.x) + 5, 52), kRed));
  EXPECT_TRUE(near(p.at(int(top.x) + 5, 47), kBlack));
  EXPECT_TRUE(near(p.at(int(top.x) - 5, 88), kWhite));
  EXPECT_TRUE(near(p.at(int(top.x) - 5, 92), kBlack));
}

TEST_F(SdlRender, TurnsAndMirrorsFollowTheTransform) {
  const struct {
    // Mirrors on either axis, half and quarter turns, a slanted turn with a stretch, and a turn
    // combined with a mirror. In the first case the local point (-5, -5) lands at (65, 45), so red
    // has to show at the right.
    double rotation, xScale, yScale;
  } cases[] = {{0, -1, 1}, {0, 1, -1}, {180, 1, 1}, {270, 1, 2}, {30, 1.5, 1}, {-90, -1, 1}};
  for (const auto& c : cases) {
    // Without this the groups of earlier cases would still be drawn under the new one.
    root_.clear();
    auto g = engine::newGroup(root_);
    g->x = 60, g->y = 50, g->rotation = c.rotation, g->xScale = c.xScale, g->yScale = c.yScale;
    auto img = engine::newImage(*g, "quad.png", 20, 20, 0, 0);
    const engine::Affine m = img->worldTransform();
    const Picture p = shoot(120, 100);
    ASSERT_TRUE(p.ok());
    const struct {
      engine::Point local;
      Rgb colour;
    } probes[] = {{{-5, -5}, kRed}, {{5, -5}, kGreen}, {{-5, 5}, kBlue}, {{5, 5}, kWhite}};
    for (const auto& probe : probes) {
      const engine::Point at = m.apply(probe.local);
      EXPECT_TRUE(near(p.at(int(at.x), int(at.y)), probe.colour))
          << "rotation " << c.rotation << " scale " << c.xScale << "," << c.yScale;
    }
  }
}

TEST_F(SdlRender, ShearedTransformIsDrawnExactly) {
  // A stretched parent around a turned child is no rotation of a scale.
  auto outer = engine::newGroup(root_);
  outer->x = 60, outer->y = 50, outer->xScale = 2;
  auto inner = engine::newGroup(*outer);
  // The child turns first and the parent stretches afterwards: the local point (5, -5) turns to
  // about (7.07, 0) and lands near (74, 50), while (5, 5) lands near (60, 57). The square becomes
  // a wide diamond.
  inner->rotation = 45;
  auto img = engine::newImage(*inner, "quad.png", 20, 20, 0, 0);
  const engine::Affine m = img->worldTransform();
  const Picture p = shoot(120, 100);
  ASSERT_TRUE(p.ok());
  const struct {
    engine::Point local;
    Rgb colour;
  } cases[] = {{{-5, -5}, kRed}, {{5, -5}, kGreen}, {{-5, 5}, kBlue}, {{5, 5}, kWhite}};
  for (const auto& c : cases) {
    const engine::Point at = m.apply(c.local);
    EXPECT_TRUE(near(p.at(int(at.x), int(at.y)), c.colour)) << at.x << "," << at.y;
  }
  // The picture's top corner, local (-10, -10), lands near (60, 35.9) and this point near (60,
  // 33), so it catches a picture drawn only a few pixels too large.
  const engine::Point outside = m.apply({-12, -12});
  EXPECT_TRUE(near(p.at(int(outside.x), int(outside.y)), kBlack));
}

TEST_F(SdlRender, ALargeShearedPictureIsDrawnWhole) {
  // Big textured triangles crash SDL's software renderer; the painter cuts them.
  auto outer = engine::newGroup(root_);
  outer->x = 320, outer->y = 570, outer->xScale = 1.5;
  auto inner = engine::newGroup(*outer);
  inner->rotation = 30;
  // At this size the picture runs past the left and right edges of the frame, so the cutting also
  // has to cope with parts that lie outside. The two probes are well inside, the first near (237,
  // 365).
  auto img = engine::newImage(*inner, "quad.png", 700, 700, 0, 0);
  const engine::Affine m = img->worldTransform();
  const Picture p = shoot(640, 1140);
  ASSERT_TRUE(p.ok());
  for (const auto& [local, colour] :
       {std::pair{engine::Point{-150, -150}, kRed}, std::pair{engine::Point{150, 150}, kWhite}}) {
    const engine::Point at = m.apply(local);
    EXPECT_TRUE(near(p.at(int(at.x), int(at.y)), colour)) << at.x << "," << at.y;
  }
}

TEST_F(SdlRender, OpacityAndTintBlend) {
  engine::newRect(root_, 50, 50, 100, 100, engine::Color::hex(0x0000FF));
  auto half = engine::newRect(root_, 25, 25, 50, 50, {1, 1, 1, 1});
  half->alpha = 0.5;
  auto faded = engine::newImage(root_, "red.png", 20, 20, 75, 25);
  faded->alpha = 0.5;
  auto tinted = engine::newImage(root_, "quad.png", 20, 20, 25, 75);
  // A tint multiplies channel by channel: red (1, 0, 0) times green (0, 1, 0) gives black, while
  // green and white both come out green.
  tinted->tint = engine::Color{0, 1, 0, 1};
  // A group's opacity multiplies into its children's.
  auto group = engine::newGroup(root_);
  group->alpha = 0.5;
  // 0.5 from the group times 0.5 of its own leaves a quarter of white over blue: 0.25 * 255 is
  // about 64 in red and green, and blue stays full.
  engine::newRect(*group, 75, 75, 20, 20, {1, 1, 1, 1})->alpha = 0.5;
  const Picture p = shoot(100, 100);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(near(p.at(25, 25), {128, 128, 255}));
  EXPECT_TRUE(near(p.at(75, 25), {128, 0, 128}));
  EXPECT_TRUE(near(p.at(20, 70), kBlack));  // red quadrant under a green tint
  EXPECT_TRUE(near(p.at(30, 70), kGreen));  // green stays green
  EXPECT_TRUE(near(p.at(30, 80), kGreen));  // white takes the tint
  EXPECT_TRUE(near(p.at(75, 75), {64, 64, 255}));
}

TEST_F(SdlRender, ClipHidesWhatLiesOutside) {
  auto view = engine::newGroup(root_);
  view->x = 10, view->y = 10;
  // The clip is in the group's own units, so on screen it spans x 10 to 40 and y 10 to 30. The
  // rectangle reaches to 50 both ways, so (42, 20) and (20, 32) are black only because of the
  // clip.
  view->clip = engine::RectF{0, 0, 30, 20};
  engine::newRect(*view, 20, 20, 40, 40, {1, 1, 1, 1});
  // Triangles and turned pictures are held to a clip too.
  auto second = engine::newGroup(root_);
  second->x = 50, second->y = 50;
  second->clip = engine::RectF{0, 0, 20, 20};
  // This clip spans 50 to 70 both ways on screen. The rounded rectangle runs from x = 60 to 80,
  // which makes (65, 60) blue and (73, 60) black.
  engine::newRect(*second, 20, 10, 20, 20, {0, 0, 1, 1})->cornerRadius = 4;
  // Centred at (60, 75) on screen, the turned square has its top corner near y = 65. Both (60, 68)
  // and (60, 73) lie within it, but the second is below the clip's edge at 70.
  engine::newImage(*second, "red.png", 14, 14, 10, 25)->rotation = 45;
  // Added after the clipped groups, it also shows that a clip ends with its group.
  engine::newRect(root_, 80, 80, 10, 10, {0, 1, 0, 1});  // outside the view, not clipped
  const Picture p = shoot(100, 100);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(near(p.at(15, 15), kWhite));
  EXPECT_TRUE(near(p.at(38, 28), kWhite));
  EXPECT_TRUE(near(p.at(42, 20), kBlack));
  EXPECT_TRUE(near(p.at(20, 32), kBlack));
  EXPECT_TRUE(near(p.at(80, 80), kGreen));
  EXPECT_TRUE(near(p.at(65, 60), kBlue));
  EXPECT_TRUE(near(p.at(73, 60), kBlack));
  EXPECT_TRUE(near(p.at(60, 68), kRed));
  EXPECT_TRUE(near(p.at(60, 73), kBlack));
}

TEST_F(SdlRender, SidewaysOutputIsLandscapeWithContentTurnedClockwise) {
  engine::newImage(root_, "red.png", 10, 10, 15, 25);
  // A sideways element: turned -90 on the content, it reads upright when shown.
  auto turned = engine::newImage(root_, "quad.png", 20, 20, 40, 70);
  // The turn of the output by 90 degrees undoes this one, so the quadrants come out in their usual
  // order.
  turned->rotation = -90;
  const Picture p = shoot(60, 100, true);
  ASSERT_TRUE(p.ok());
  // Width and height are given for the upright content, and the file has them swapped.
  ASSERT_EQ(p.w(), 100);
  ASSERT_EQ(p.h(), 60);
  // Content (x, y) shows at (H - y, x).
  EXPECT_TRUE(near(p.at(100 - 25, 15), kRed));
  // This spot would be red if x and y were merely swapped without the turn.
  EXPECT_TRUE(near(p.at(25, 15), kBlack));
  const int cx = 100 - 70, cy = 40;
  EXPECT_TRUE(near(p.at(cx - 5, cy - 5), kRed));
  EXPECT_TRUE(near(p.at(cx + 5, cy - 5), kGreen));
  EXPECT_TRUE(near(p.at(cx - 5, cy + 5), kBlue));
  EXPECT_TRUE(near(p.at(cx + 5, cy + 5), kWhite));
}

TEST_F(SdlRender, MissingPictureDrawsPlaceholderAndIsListed) {
  engine::newImage(root_, "no/such.png", 40, 40, 50, 50);
  const Picture p = shoot(100, 100);
  ASSERT_TRUE(p.ok());
  // 4 x 4 cells of 10 units from (30, 30); the first is magenta.
  EXPECT_TRUE(near(p.at(36, 33), kMagenta));
  EXPECT_TRUE(near(p.at(46, 33), kBlack));
  EXPECT_TRUE(near(p.at(36, 43), kBlack));
  EXPECT_TRUE(near(p.at(31, 31), kWhite));  // on the cross
  EXPECT_TRUE(near(p.at(25, 25), kBlack));  // outside the box
  // The name is listed as the image was given it, not as a full path.
  EXPECT_EQ(res_.missing(), std::set<std::string>{"no/such.png"});
}

TEST_F(SdlRender, VariantFollowsContentScaleWithTheSamePainter) {
  // The renderer draws into this surface, so the surface is declared first and destroyed last. The
  // painter is declared after both and goes before its renderer does.
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(r);
  engine::newImage(root_, "pic.png", 20, 20, 10, 10);
  const auto centre = [&] {
    const auto* px = static_cast<const Uint32*>(target->pixels);
    // The pitch is in bytes, so a quarter of it is the row length in pixels; this reads pixel (10,
    // 10) and masks its alpha away.
    return px[10 * target->pitch / 4 + 10] & 0xFFFFFF;
  };
  backend::sdl::Painter painter(r.get(), fonts_, res_);
  painter.draw(root_, {}, 1);
  EXPECT_EQ(centre(), 0xFF0000u);
  res_.setContentScale(2);
  // The draw scale stays 1, so the content scale in the resources alone picks the variant.
  painter.draw(root_, {}, 1);
  EXPECT_EQ(centre(), 0x00FF00u);
  // Each variant has its own cache entry, and switching to green did not throw the red one out.
  EXPECT_EQ(painter.images().size(), 2u);
}

TEST_F(SdlRender, APictureReplacedOnDiskIsReadAgainOnceReported) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(r);
  // Outside the resource root and named by its full path, as a file fetched while running would
  // be.
  const fs::path banner = dir_ / "docs/banner.png";
  writePng(banner, 8, 8, false, 0xFFFF0000);
  engine::newImage(root_, banner.string(), 20, 20, 10, 10);
  const auto centre = [&] {
    const auto* px = static_cast<const Uint32*>(target->pixels);
    return px[10 * target->pitch / 4 + 10] & 0xFFFFFF;
  };
  backend::sdl::Painter painter(r.get(), fonts_, res_);
  painter.draw(root_, {}, 1);
  EXPECT_EQ(centre(), 0xFF0000u);
  writePng(banner, 8, 8, false, 0xFF00FF00);  // a new download under the same name
  painter.draw(root_, {}, 1);
  EXPECT_EQ(centre(), 0xFF0000u);  // cached until someone says the file changed
  // The report has to use the same name as the image does. It takes effect at the next draw, and
  // the image object needs no change.
  res_.changed(banner.string());
  painter.draw(root_, {}, 1);
  EXPECT_EQ(centre(), 0x00FF00u);
}

TEST_F(SdlRender, RoundedRectWithStroke) {
  auto r = engine::newRect(root_, 50, 50, 60, 40, {0, 0, 1, 1});
  r->cornerRadius = 10;
  r->stroke = engine::Color{1, 1, 1, 1};
  // Half of the width falls on each side of the outline, so the left stroke covers x 18 to 22 and
  // the top one y 28 to 32; (50, 25) is just above it.
  r->strokeWidth = 4;
  const Picture p = shoot(100, 100);
  ASSERT_TRUE(p.ok());
  // Box from (20, 30) to (80, 70); the stroke is centred on its outline.
  EXPECT_TRUE(near(p.at(50, 50), kBlue));
  EXPECT_TRUE(near(p.at(50, 30), kWhite));
  EXPECT_TRUE(near(p.at(20, 50), kWhite));
  EXPECT_TRUE(near(p.at(79, 50), kWhite));
  // A square corner would cover this pixel with stroke. The corner's arc has its centre at (30,
  // 40) and the stroke reaches 12 units from it, whereas this point is over 15 away.
  EXPECT_TRUE(near(p.at(19, 29), kBlack));  // the rounded corner leaves this out
  // About 9 to 10 units from the arc's centre, within the stroke's 8 to 12.
  EXPECT_TRUE(near(p.at(23, 33), kWhite));  // on the stroke's arc
  EXPECT_TRUE(near(p.at(50, 25), kBlack));
}

TEST_F(SdlRender, TextIsDrawnInItsColourInsideItsBox) {
  // The measurer is a global setting and has to be in place before width() and height() are asked
  // for.
  engine::setTextMeasurer(&fonts_);
  auto t = engine::newText(root_, "HHHH", 50, 50, {"system-bold", 30, {1, 0, 0, 1}});
  const engine::RectF box{50 - t->width() / 2, 50 - t->height() / 2, t->width(), t->height()};
  const Picture p = shoot(100, 100);
  // Reset before the first ASSERT, which could leave the test early, because fonts_ dies with the
  // fixture and the global pointer would outlive it.
  engine::setTextMeasurer(nullptr);
  ASSERT_TRUE(p.ok());
  int red = 0, stray = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Rgb c = p.at(x, y);
      if (c.r == 0 && c.g == 0 && c.b == 0) continue;
      // Pixels are judged by their centres, hence the half. Smoothed edges of red text over black
      // change the red channel only, so they do not count as stray.
      const bool inside = box.contains({x + 0.5, y + 0.5});
      if (inside && c.g == 0 && c.b == 0) ++red;
      if (!inside || c.g != 0 || c.b != 0) ++stray;
    }
  }
  // A low bar, so the test does not depend on the exact shapes of the font in use.
  EXPECT_GT(red, 100);
  EXPECT_EQ(stray, 0);
}

TEST_F(SdlRender, FailuresAreReportedNotWritten) {
  std::string error;
  EXPECT_FALSE(backend::sdl::renderToPng(
      root_, 10, 10, false, 1, (dir_ / "no/such/dir/x.png").string(), fonts_, res_, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // Cleared each time, so that a message left from the case before cannot satisfy the next check.
  error.clear();
  // Scale 0 leaves no pixels to draw: the call has to fail with some message and leave no file
  // behind.
  EXPECT_FALSE(backend::sdl::renderToPng(root_, 10, 10, false, 0, (dir_ / "x.png").string(), fonts_,
                                         res_, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir_ / "x.png"));
  // A full device takes the file and refuses the bytes.
  if (fs::exists("/dev/full")) {
    error.clear();
    EXPECT_FALSE(
        backend::sdl::renderToPng(root_, 10, 10, false, 1, "/dev/full", fonts_, res_, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  }
}

}  // namespace

namespace {

// A 200 x 200 picture: a red frame 40 wide, a clear middle and, across the
// middle, a half-clear white band: empty, opaque and mixed cells.
void writeFramePng(const fs::path& file) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(s);
  SDL_FillRect(s.get(), nullptr, 0xFFFF0000);
  // The band lies within the hole, so it has to be filled after it.
  const SDL_Rect hole{40, 40, 120, 120}, band{40, 90, 120, 20};
  // SDL_FillRect stores the value as it is and does not blend, which is how clear and half-clear
  // pixels get into the surface.
  SDL_FillRect(s.get(), &hole, 0x00000000);
  SDL_FillRect(s.get(), &band, 0x80FFFFFF);
  ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
}

TEST_F(SdlRender, LargePicturesShowTheirClearPartsAndFadeWhole) {
  writeFramePng(dir_ / "res/frame.png");
  engine::newRect(root_, 150, 150, 300, 300, engine::Color::hex(0x0000FF));
  // The picture's top left is at (50, 50), so the probe at (60, 60) reads its pixel (10, 10) in
  // the red frame, (150, 120) reads (100, 70) in the hole and (150, 150) reads (100, 100) on the
  // band.
  auto frame = engine::newImage(root_, "frame.png", 200, 200, 150, 150);
  // Pixel for pixel (drawn by cells), then scaled, then fading.
  for (double scale : {1.0, 2.0}) {
    const Picture p = shoot(300, 300, false, scale);
    ASSERT_TRUE(p.ok());
    const auto px = [&](int x, int y) { return p.at(int(x * scale), int(y * scale)); };
    EXPECT_TRUE(near(px(60, 60), kRed)) << scale;
    EXPECT_TRUE(near(px(150, 120), kBlue)) << scale;               // through the hole
    EXPECT_TRUE(near(px(150, 150), {128, 128, 255}, 4)) << scale;  // the band over blue
  }
  // Fading applies on top of the picture's own alpha: the solid frame becomes half red over blue,
  // and the hole stays clear.
  frame->alpha = 0.5;
  const Picture p = shoot(300, 300);
  EXPECT_TRUE(near(p.at(60, 60), {128, 0, 128}, 4));  // red half over blue
  EXPECT_TRUE(near(p.at(150, 120), kBlue));
}

TEST_F(SdlRender, TranslucentFillsBlendOverWhatLiesBelow) {
  engine::newRect(root_, 50, 50, 100, 100, engine::Color::hex(0xFFFFFF));
  engine::newRect(root_, 50, 50, 1000, 1000, engine::Color{0, 0, 0, 0.5});  // a veil past the edges
  // The layers add up in order: white under the half-black veil is 128, and half green over that
  // gives 64 in red and blue and (255 + 128) / 2 = 191 in green.
  auto panel = engine::newRect(root_, 50, 50, 60, 40, engine::Color::hex(0x00FF00, 0.5));
  panel->cornerRadius = 10;
  const Picture p = shoot(100, 100);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(near(p.at(5, 5), {128, 128, 128}, 2));
  EXPECT_TRUE(near(p.at(50, 50), {64, 191, 64}, 3));
  // The panel's box contains this pixel, but it is about 12 units from the arc's centre at (30,
  // 40), beyond the radius of 10.
  EXPECT_TRUE(near(p.at(21, 31), {128, 128, 128}, 2));  // outside the rounded corner
}

}  // namespace

namespace {

TEST_F(SdlRender, APictureAtAnyAngleLandsWhereItsTransformSays) {
  for (double angle : {30.0, -17.5, 135.0}) {
    // A root of its own for each angle, so the pictures do not pile up.
    engine::Group root;
    // The 20 x 20 file is shown at twice its size, so the middles of its quadrants are 10 units
    // from the centre.
    auto img = engine::newImage(root, "quad.png", 40, 40, 60, 50);
    img->rotation = angle;
    img->alpha = 0.999;  // still drawn opaque enough to read
    const engine::Affine m = img->worldTransform();
    const fs::path out = dir_ / "turned.png";
    std::string error;
    ASSERT_TRUE(
        backend::sdl::renderToPng(root, 120, 100, false, 1, out.string(), fonts_, res_, &error))
        << error;
    const Picture p(out);
    const struct {
      engine::Point local;
      Rgb colour;
    } cases[] = {{{-10, -10}, kRed}, {{10, -10}, kGreen}, {{-10, 10}, kBlue}, {{10, 10}, kWhite}};
    for (const auto& c : cases) {
      const engine::Point at = m.apply(c.local);
      EXPECT_TRUE(near(p.at(int(at.x), int(at.y)), c.colour, 4)) << angle;
    }
    // The turned square reaches at most about 28 units from (60, 50), so the frame's corner has to
    // stay empty.
    EXPECT_TRUE(near(p.at(2, 2), kBlack)) << angle;
  }
}

}  // namespace

namespace {

TEST_F(SdlRender, WhatLiesUnderAnOpaquePictureCoveringTheFrameIsNotDrawn) {
  // A picture is listed as missing once the painter tries to get it, so the list tells whether
  // this one was drawn or skipped, which pixels could not show as it is covered either way.
  engine::newImage(root_, "under.png", 50, 50, 50, 40);  // missing: it would show a placeholder
  engine::newImage(root_, "red.png", 100, 80, 50, 40);   // opaque, the whole frame
  auto over = engine::newImage(root_, "quad.png", 20, 20, 50, 40);
  const Picture p = shoot(100, 80);
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(res_.missing().count("under.png"), 0u);
  EXPECT_TRUE(near(p.at(10, 10), kRed));
  EXPECT_TRUE(near(p.at(55, 45), kWhite));  // the picture above still shows
  // A covering picture that fades, or leaves an edge uncovered, hides nothing.
  root_.children()[1]->alpha = 0.5;
  // Drawn only for its effect on the list of missing pictures.
  shoot(100, 80);
  EXPECT_EQ(res_.missing().count("under.png"), 1u);
  (void)over;
}

}  // namespace

namespace {

// A picture with detail in every pixel: stripes over a gradient, half see-through.
void writePattern(const fs::path& file, int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      // Red grows with x and blue with y, and green switches every 3 columns, so a shift or a
      // different filter changes some channel. The lower half has alpha 0x80 to bring blending
      // into the comparison.
      const Uint32 a = y < h / 2 ? 0xFF : 0x80, r = (x * 255) / w, g = (x / 3) % 2 ? 0xFF : 0;
      row[x] = a << 24 | r << 16 | g << 8 | ((y * 255) / h);
    }
  }
  ASSERT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
}

// Returns the largest gap in any colour channel, so 0 means the same colours in every pixel. It
// walks over a's size, so b must be at least as large.
int largestDifference(const Picture& a, const Picture& b) {
  int most = 0;
  for (int y = 0; y < a.h(); ++y) {
    for (int x = 0; x < a.w(); ++x) {
      const Rgb p = a.at(x, y), q = b.at(x, y);
      most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  return most;
}

}  // namespace

TEST_F(SdlRender, APictureDecodedAtASmallScaleLooksAsTheWholeOneScaledDown) {
  writePattern(dir_ / "res/pattern.png", 300, 200);
  engine::newImage(root_, "pattern.png", 300, 200, 160, 110);
  const double scale = 0.57;
  // Content scale 1: the whole picture, scaled when drawn.
  const Picture whole = shoot(320, 220, false, scale);
  // Copied now, because the next shoot() overwrites out.png.
  if (getenv("KEEP_SHOTS")) fs::copy_file(dir_ / "out.png", dir_ / "whole.png");
  // A frame has whole pixels: 320 * 0.57 = 182.4 becomes 182, so the scale really in use is 182 /
  // 320 = 0.56875. Reading the picture at 0.57 would shrink it by a slightly different amount.
  res_.setContentScale(std::round(320 * scale) / 320);  // the scale the frame is drawn at
  const Picture shrunk = shoot(320, 220, false, scale);
  ASSERT_TRUE(whole.ok() && shrunk.ok());
  ASSERT_EQ(whole.w(), shrunk.w());
  EXPECT_EQ(largestDifference(whole, shrunk), 0);
}

TEST_F(SdlRender, AScreenLeftLetsGoOfItsPictures) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
  backend::sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(r);
  backend::sdl::Painter painter(r.get(), fonts_, res_);
  auto layer = engine::newGroup(root_);
  auto first = engine::newGroup(*layer);
  engine::newImage(*first, "red.png", 10, 10, 10, 10);
  engine::newImage(*first, "quad.png", 20, 20, 20, 20);
  painter.draw(root_, {}, 1);
  EXPECT_EQ(painter.images().size(), 2u);
  // The next screen comes in beside it (a slide): both keep their pictures.
  auto next = engine::newGroup(*layer);
  engine::newImage(*next, "pic.png", 8, 8, 30, 30);
  painter.draw(root_, {}, 1);
  EXPECT_EQ(painter.images().size(), 3u);
  // The first one goes; a hidden picture of the next one stays.
  layer->remove(first.get());
  engine::newImage(*next, "red.png", 10, 10, 10, 10)->visible = false;
  painter.draw(root_, {}, 1);
  EXPECT_EQ(painter.images().size(), 1u + 1u);
  // pic.png at 8 x 8 and red.png at 10 x 10, four bytes a pixel: 656 bytes.
  EXPECT_EQ(painter.images().bytes(), std::size_t{(8 * 8 + 10 * 10) * 4});
}

// Pictures read ahead on the cache's own thread look exactly as read when
// shown, made textures then or before (and kept until shown, whatever
// screens come and go); one read at a content scale left since then is read
// again at the scale in use.
TEST_F(SdlRender, APictureReadAheadLooksAsOneReadWhenShown) {
  writePattern(dir_ / "res/pattern.png", 300, 200);
  engine::newImage(root_, "pattern.png", 300, 200, 160, 110);
  // The scale that 320 units across 182 pixels give, as in the target's size below.
  const double scale = std::round(320 * 0.57) / 320;
  // Draws the pattern with a fresh painter, so nothing is cached from an earlier call. readAt is
  // the content scale while reading ahead, ahead turns that reading on, and adopt makes the
  // textures before the picture is first shown.
  const auto drawn = [&](const char* file, double readAt, bool ahead, bool adopt = false) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 182, 125, 32, SDL_PIXELFORMAT_ARGB8888));
    backend::sdl::RendererPtr r(SDL_CreateSoftwareRenderer(target.get()));
    backend::sdl::Painter painter(r.get(), fonts_, res_);
    res_.setContentScale(readAt);
    if (ahead) painter.prefetch({"pattern.png", "gone.png"});
    // Reading ahead alone adds nothing to the cache, whether or not the read has finished.
    EXPECT_EQ(painter.images().size(), 0u);
    res_.setContentScale(scale);
    if (adopt) {
      painter.adoptReadAhead(true);
      // Only pattern.png counts, since gone.png does not exist.
      EXPECT_EQ(painter.images().size(), 1u);
      engine::Group elsewhere;
      engine::newImage(*engine::newGroup(elsewhere), "red.png", 10, 10, 5, 5);
      painter.draw(elsewhere, engine::Affine::scale(scale, scale), scale);
      engine::newGroup(elsewhere);  // the stage's screens change: what none names goes
      painter.draw(elsewhere, engine::Affine::scale(scale, scale), scale);
      // red.png and the pattern: the pattern survives although no screen has named it yet.
      EXPECT_EQ(painter.images().size(), 2u);
      // The other screen's red square shows in the corner that the pattern leaves free, and would
      // count as a difference from the plain drawing.
      SDL_FillRect(target.get(), nullptr, 0);
    }
    painter.draw(root_, engine::Affine::scale(scale, scale), scale);
    EXPECT_EQ(IMG_SavePNG(target.get(), (dir_ / file).c_str()), 0);
    return Picture(dir_ / file);
  };
  const Picture plain = drawn("plain.png", scale, false);
  const Picture ahead = drawn("ahead.png", scale, true);
  const Picture stale = drawn("stale.png", 1, true);
  const Picture adopted = drawn("adopted.png", scale, true, true);
  const Picture staleAdopted = drawn("stale_adopted.png", 1, true, true);
  ASSERT_TRUE(plain.ok() && ahead.ok() && stale.ok() && adopted.ok() && staleAdopted.ok());
  EXPECT_EQ(largestDifference(plain, ahead), 0);
  EXPECT_EQ(largestDifference(plain, stale), 0);
  EXPECT_EQ(largestDifference(plain, adopted), 0);
  EXPECT_EQ(largestDifference(plain, staleAdopted), 0);
}
