// What the installed program tells about itself: its version is the
// project's, and its manual page (packaging/casino.6.in) covers every option
// it knows, so a new option cannot slip past the manual.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string run(const std::string& args) {
  std::string out;
  FILE* p = popen(("'" CASINO_BIN "' " + args).c_str(), "r");
  if (!p) return out;
  char buf[512];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(Install, VersionIsTheProjects) {
  EXPECT_EQ(run("--version"), "casino " CASINO_VERSION "\n");
}

TEST(Install, TheManualPageListsEveryOptionOfTheUsage) {
  std::ifstream in(CASINO_SOURCE_DIR "/packaging/casino.6.in");
  std::stringstream text;
  text << in.rdbuf();
  // roff writes a hyphen as "\-".
  const std::string manual = std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
  const std::string usage = run("--help");
  const std::regex option("--[a-z-]+");
  std::set<std::string> options;
  for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it)
    options.insert(it->str());
  EXPECT_GT(options.size(), 8u) << usage;
  for (const auto& o : options) EXPECT_NE(manual.find(o), std::string::npos) << o;
}

}  // namespace
