// Every picture and sound the code names must be produced by the asset
// generator; a missing one would show as a placeholder or stay silent.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/app_harness.h"

namespace {

std::set<std::string> manifest() {
  std::ifstream in(std::filesystem::path(CASINO_RES_DIR) / "manifest.txt");
  std::set<std::string> names;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) names.insert(line);
  }
  return names;
}

// The line up to a // comment that is not inside a string literal.
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    if (!quoted && line[i] == '/' && line[i + 1] == '/') return line.substr(0, i);
  }
  return line;
}

TEST(Manifest, EveryResourceNamedInTheCodeIsGenerated) {
  const auto produced = manifest();
  ASSERT_FALSE(produced.empty()) << "no manifest in " << CASINO_RES_DIR;
  const std::regex literal(R"re("([A-Za-z0-9_ /\[\]@.-]+\.(png|jpg|mp3))")re");
  std::vector<std::string> missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(CASINO_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::string s;
    for (std::string line; std::getline(in, line);) s += withoutComment(line) + "\n";
    for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) {
      const std::string name = (*it)[1];
      // The tail of a name put together in code ("Slot/theme" + n + "/frame.png")
      // is checked when the screens run, not here.
      auto before = static_cast<std::size_t>(it->position(0));
      while (before > 0 && std::isspace(static_cast<unsigned char>(s[before - 1]))) --before;
      if (before > 0 && s[before - 1] == '+') continue;
      // Downloaded pictures live in the documents folder, not in the resources.
      if (name == "icon.png" || name == "banner.png" || name.find('/') == 0) continue;
      if (!produced.count(name)) missing.push_back(entry.path().filename().string() + ": " + name);
    }
  }
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string all;
    for (auto& m : missing) all += m + "\n";
    return all;
  }();
}

TEST(Manifest, NoScreenAsksForAPictureThatIsMissing) {
  testing_support::AppHarness h;
  // What a frame would draw: every picture in the tree right now.
  auto resolveShown = [&h] {
    const auto tree = h.cmd("tree");
    for (const auto& o : tree["objects"]) {
      if (o.contains("image")) h.rt.resources.resolve(o["image"]);
    }
  };
  h.application->start();
  h.advance(300);
  resolveShown();
  h.advance(1300);
  for (int tile = 1; tile <= 9; ++tile) {
    resolveShown();
    h.openTile(tile);
    h.advance(600);
    resolveShown();
    h.rt.scenes.gotoScene("homescreen");
    h.advance(100);
    h.rt.stage.system().clear();  // an advert every third arrival
  }
  const auto missing = h.rt.resources.missing();
  EXPECT_TRUE(missing.empty()) << (missing.empty() ? "" : *missing.begin());
}

}  // namespace
