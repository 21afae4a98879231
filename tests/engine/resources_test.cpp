/*
 * Checks how a resource name and a content scale lead to a file. The first test fixes the list of
 * names to try and its order, without touching the disk; the second lets resolve pick from files
 * that exist.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(Resources, CandidatesGoFromTheScalesVariantDownToThePlainName) {
  struct Case {
    const char* name;
    double scale;
    std::vector<std::string> files;
  };
  // Scales between variants round up, 1.5 to "@2x" and 3.4 to "@4x", and then step down. Only the
  // relative .png names get a .webp candidate.
  const Case cases[] = {
      {"a/b.png", 1, {"a/b.webp", "a/b.png"}},
      {"a/b.png", 1.5, {"a/b@2x.webp", "a/b@2x.png", "a/b.webp", "a/b.png"}},
      {"a/b.png",
       3.4,
       {"a/b@4x.webp", "a/b@4x.png", "a/b@2x.webp", "a/b@2x.png", "a/b.webp", "a/b.png"}},
      {"a/b.jpg", 2, {"a/b@2x.jpg", "a/b.jpg"}},
      {"sounds/click.mp3", 4, {"sounds/click@4x.mp3", "sounds/click@2x.mp3", "sounds/click.mp3"}},
      // A downloaded picture is stored as it came.
      {"/data/Documents/icon.png", 2, {"/data/Documents/icon@2x.png", "/data/Documents/icon.png"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Resources::candidatesFor(c.name, c.scale), c.files)
        << c.name << " at " << c.scale;
  }
}

TEST(Resources, ResolvesTheStoredFormAndTheBestVariantThereIs) {
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("resources_" + std::to_string(getpid()));
  fs::create_directories(root / "a");
  // Empty files will do, as only the chosen path is checked.
  for (const char* f : {"a/b.webp", "a/b@2x.webp", "a/c.png", "a/c@2x.webp"})
    std::ofstream(root / f);
  engine::Resources res(root);
  EXPECT_EQ(res.resolve("a/b.png"), (root / "a/b.webp").string());
  res.setContentScale(2);
  EXPECT_EQ(res.resolve("a/c.png"), (root / "a/c@2x.webp").string());
  // No "@4x" in this build: the "@2x" stands in, not the plain picture.
  res.setContentScale(3.4);
  EXPECT_EQ(res.resolve("a/b.png"), (root / "a/b@2x.webp").string());
  res.setContentScale(1);
  EXPECT_EQ(res.resolve("a/c.png"), (root / "a/c.png").string());
  EXPECT_EQ(res.resolve("a/none.png"), "");
  // Falling back to a lesser variant doesn't count as missing; only a name without any file does.
  EXPECT_EQ(res.missing(), std::set<std::string>{"a/none.png"});
  fs::remove_all(root);
}

}  // namespace
