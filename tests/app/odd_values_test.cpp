// Stored values no game could have written (a hand-edited or damaged
// store): every game screen shows a sane balance.
#include <gtest/gtest.h>

#include <string>

#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

// Every text on screen that is an amount ("$62.5", "4999", "$-5").
std::vector<std::string> numberTexts(AppHarness& h) {
  std::vector<std::string> out;
  for (const auto& o : h.field("tree", "objects")) {
    const std::string text = o.value("text", "");
    const bool digits = text.find_first_of("0123456789") != std::string::npos;
    if (digits && text.find_first_not_of("$-+.,e0123456789") == std::string::npos) {
      out.push_back(text);
    }
  }
  return out;
}

TEST(OddBalances, EveryGameShowsTheNearestSaneBalance) {
  for (const double cs : {-5.0, 1e308, 4.9e-324}) {
    for (int tile = 1; tile <= 9; ++tile) {
      AppHarness::Setup setup;
      setup.store->set("cs", cs);
      setup.store->set("highscore", cs);
      AppHarness h(std::move(setup));
      h.startToHome();
      h.openTile(tile);
      h.advance(1000);
      ASSERT_EQ(h.scene(), app::sceneForTile(tile));
      for (const std::string& text : numberTexts(h)) {
        EXPECT_EQ(text.find('-'), std::string::npos) << tile << " " << cs << ": " << text;
        EXPECT_LE(text.size(), 20u) << tile << " " << cs << ": " << text;
      }
    }
  }
}

}  // namespace
