// The program finds its art from its own folder, in the build tree and in an
// installed (or merely unpacked) tree alike.
#include "app/res_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Tree {
  fs::path root = [] {
    char tmpl[] = "/tmp/casino-resdir-XXXXXX";
    return fs::path(mkdtemp(tmpl));
  }();
  ~Tree() { fs::remove_all(root); }
  void res(const fs::path& dir) const {
    fs::create_directories(root / dir);
    std::ofstream(root / dir / "manifest.txt") << "shell/splash.png\n";
  }
};

TEST(ResDir, FoundBesideTheProgramOrInTheGamesDataFolderOfItsTree) {
  struct Case {
    const char* what;
    std::vector<const char*> resFolders;
    const char* exeDir;
    const char* expected;  // nullptr: none
  };
  const Case cases[] = {
      {"build tree", {"build/release/res"}, "build/release", "build/release/res"},
      {"installed", {"usr/share/games/casino"}, "usr/games", "usr/share/games/casino"},
      {"both: the build's own first", {"x/res", "share/games/casino"}, "x", "x/res"},
      {"a folder without the manifest is not it", {}, "usr/games", nullptr},
  };
  for (const auto& c : cases) {
    Tree t;
    for (const char* r : c.resFolders) t.res(r);
    // A res folder with no manifest (a half-made build) is passed over.
    fs::create_directories(t.root / "usr/games/res");
    fs::create_directories(t.root / c.exeDir);
    const auto found = app::findResDir(t.root / c.exeDir);
    if (!c.expected) {
      EXPECT_FALSE(found) << c.what;
    } else {
      ASSERT_TRUE(found) << c.what;
      EXPECT_TRUE(fs::equivalent(*found, t.root / c.expected)) << c.what << ": " << *found;
    }
  }
}

}  // namespace
