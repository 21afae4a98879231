// Long balances, stakes and chip amounts shrink into their boxes instead of
// running past them onto the table's print.
#include <gtest/gtest.h>

#include <string>

#include "engine/display.h"
#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

const engine::DisplayObject* find(const engine::DisplayObject& o, const std::string& name) {
  if (!o.visible) return nullptr;
  if (o.name == name) return &o;
  if (o.kind() != engine::Kind::Group) return nullptr;
  for (const auto& c : static_cast<const engine::Group&>(o).children()) {
    if (const auto* found = find(*c, name)) return found;
  }
  return nullptr;
}

// A text's width as drawn, in its own (unturned) direction.
double drawnWidth(const engine::DisplayObject& o) {
  return o.width() * o.xScale;
}

struct Figure {
  int tile;
  const char* text;
  double boxWidth;  // the width of the well or plate the figure sits in
};

// The boxes as the tables draw them: their wells, or for a figure without a
// well of its own, the room its neighbours leave it.
const Figure kFigures[] = {
    {1, "balance", 100}, {2, "balance", 170}, {3, "balance", 180},
    {4, "balance", 190}, {5, "balance", 137}, {6, "balance", 190},
    {7, "balance", 190}, {8, "balance", 128}, {9, "credits", 250},
};

TEST(FiguresFit, AnElevenDigitBalanceStaysInsideItsBoxOnEveryTable) {
  for (const double balance : {12345678901.0, 1234567890123.5}) {
    for (int tile = 1; tile <= 9; ++tile) {
      AppHarness::Setup setup;
      setup.store->set("cs", balance);
      setup.store->set("highscore", balance);
      AppHarness h(std::move(setup));
      h.startToHome();
      h.openTile(tile);
      h.advance(1000);
      ASSERT_EQ(h.scene(), app::sceneForTile(tile));
      for (const Figure& f : kFigures) {
        if (f.tile != tile) continue;
        SCOPED_TRACE(std::string(app::sceneForTile(tile)) + " " + f.text);
        const auto* t = dynamic_cast<const engine::Text*>(find(h.rt.stage.root(), f.text));
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->text().size(), 11u);
        EXPECT_LE(drawnWidth(*t), f.boxWidth);
        EXPECT_GT(t->xScale, 0.3) << "still readable";
      }
    }
  }
}

TEST(FiguresFit, ACrapsChipOfTwelveThousandKeepsItsAmountOnTheChip) {
  AppHarness::Setup setup;
  setup.store->set("cs", 50000.0);
  AppHarness h(std::move(setup));
  h.startToHome();
  h.openTile(8);
  h.advance(1000);
  ASSERT_TRUE(h.ok("tapname coin100"));
  for (int i = 0; i < 120; ++i) ASSERT_TRUE(h.ok("tapname bet_field"));
  h.advance(100);
  const auto* chip = find(h.rt.stage.root(), "chip_field");
  const auto* label =
      dynamic_cast<const engine::Text*>(find(h.rt.stage.root(), "chip_field.amount"));
  ASSERT_NE(chip, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "12000");
  const auto& kids = static_cast<const engine::Group&>(*chip).children();
  ASSERT_FALSE(kids.empty());
  EXPECT_LE(drawnWidth(*label), 0.8 * kids.front()->width());
}

}  // namespace
