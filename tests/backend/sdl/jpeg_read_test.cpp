// The splash's JPEG is read by libjpeg directly so that SDL_image can open
// after the first frame: it must give exactly SDL_image's pixels.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "backend/sdl/jpeg_read.h"

namespace {

namespace fs = std::filesystem;
using backend::sdl::readJpeg;
using backend::sdl::SurfacePtr;

// Gives each test a temporary directory for its pictures and removes it afterwards. The process id
// in the name keeps test processes running at once from sharing files.
class JpegRead : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("jpeg_read_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Smooth colour with a sharp pattern, so every decoding step shows.
  std::string writeJpeg(const std::string& name, int w, int h, int quality) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < w; ++x) {
        row[x * 3] = static_cast<Uint8>(x * 255 / w);
        // Blocks 7 wide and 5 high alternate between 20 and 230: at (0, 0) the sum is 0, giving
        // 20, and at (7, 0) it is 1, giving 230.
        row[x * 3 + 1] = static_cast<Uint8>((x / 7 + y / 5) % 2 ? 230 : 20);
        row[x * 3 + 2] = static_cast<Uint8>(y * 255 / h);
      }
    }
    const std::string file = (dir_ / name).string();
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a string.
    EXPECT_EQ(IMG_SaveJPG(s.get(), file.c_str(), quality), 0) << IMG_GetError();
    return file;
  }

  fs::path dir_;
};

// The ASSERT checks leave only this helper, so a caller goes on to its next file after a failure.
void expectSamePixels(const std::string& file) {
  SurfacePtr ours = readJpeg(file);
  SurfacePtr theirs(IMG_Load(file.c_str()));
  ASSERT_TRUE(ours) << file;
  ASSERT_TRUE(theirs) << IMG_GetError();
  // Format and size are compared first, since the byte comparison below only means something when
  // both agree.
  ASSERT_EQ(ours->format->format, theirs->format->format);
  ASSERT_EQ(ours->w, theirs->w);
  ASSERT_EQ(ours->h, theirs->h);
  for (int y = 0; y < ours->h; ++y) {
    // Compares 3 bytes a pixel, row by row, because each surface may have its own pitch and the
    // padding after a row has no defined content.
    ASSERT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                          static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch,
                          static_cast<std::size_t>(ours->w) * 3),
              0)
        << file << " row " << y;
  }
}

TEST_F(JpegRead, GivesSdlImagesPixels) {
  // Odd sizes test the chroma subsampling's edges.
  expectSamePixels(writeJpeg("a.jpg", 64, 48, 90));
  expectSamePixels(writeJpeg("b.jpg", 333, 127, 60));
  // The build's own splash, when its art has been made.
  for (const char* name : {"splash_screen.jpg", "splash_screen@2x.jpg"}) {
    const fs::path splash = fs::path(CASINO_RES_DIR) / name;
    // A splash that has not been built is skipped, not counted as a failure.
    if (fs::exists(splash)) expectSamePixels(splash.string());
  }
}

TEST_F(JpegRead, DamagedOrMissingFileIsNull) {
  const std::string whole = writeJpeg("whole.jpg", 64, 48, 90);
  const std::string cut = (dir_ / "cut.jpg").string();
  {
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The first 40 bytes keep the start of a real JPEG but none of its picture data. The unnamed
    // stream closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 40);
  }
  std::ofstream(dir_ / "text.jpg") << "not a picture";
  EXPECT_FALSE(readJpeg(cut));
  EXPECT_FALSE(readJpeg((dir_ / "text.jpg").string()));
  EXPECT_FALSE(readJpeg((dir_ / "none.jpg").string()));
}

}  // namespace
