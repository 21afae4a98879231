/*
 * Handles the betting stage of a round, from the chips on offer to the tap that starts the deal. A
 * press on a chip goes to the rules first, and only when they take the stake are the figures, the
 * pile and the deal button updated. dealTapped() then clears the betting pictures away and hands
 * over to startDeal().
 */
#include <algorithm>
#include <array>

#include "app/amount.h"
#include "app/fit_text.h"
#include "engine/stage.h"
#include "games/blackjack/screen.h"

namespace games::blackjack {

namespace {

struct ChipArt {
  int value;
  const char* image;
};
// The values repeat betAmount in rules.h, and the smallest must agree with minimumChip there.
// betHandler() takes whatever positive amount the balance covers, so it would not catch a
// mismatch.
constexpr std::array<ChipArt, 3> kChips{{{10, "Blackjack/bjbuttons/money10.png"},
                                         {25, "Blackjack/bjbuttons/money25.png"},
                                         {50, "Blackjack/bjbuttons/money50.png"}}};
constexpr double kChipSize = 110, kPileChipSize = 96;
// The pile grows upwards this much per chip, up to a height that keeps it
// clear of the dealer's cards.
constexpr double kPileStep = 5;
constexpr int kPileMaxRise = 24;

}  // namespace

void BlackjackScreen::drawChips() {
  for (std::size_t i = 0; i < kChips.size(); ++i) {
    const ChipArt& art = kChips[i];
    // Offsets of -150, 0 and 150 centre the three chips on w1, with gaps of 40 between pictures
    // 110 wide.
    const double x = layout_.w1 + (static_cast<double>(i) - 1) * 150;
    auto chip =
        engine::newImage(*r_.controls, art.image, kChipSize, kChipSize, x, layout_.chipsY());
    chip->name = "chip" + std::to_string(art.value);
    const int value = art.value;
    chip->onTouch = [this, value](engine::TouchEvent& e) { return chipTouched(value, e); };
    r_.chips.push_back(chip);
  }
}

bool BlackjackScreen::chipTouched(int value, engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Cancelled) return true;
  // Taking the focus keeps the later moves and the release coming to this chip even when the
  // finger slides off it.
  if (e.phase == engine::TouchPhase::Began && e.stage) e.stage->setFocus(e.target);
  app().sounds.clickfn();
  r_.prompt->visible = false;
  // Checked before the press takes its chip, so a press that leaves less
  // than a chip warns on the release.
  if (!table_->canAffordChip()) lowCreditAlert();
  if (e.phase != engine::TouchPhase::Began) return true;
  // With a balance of 30, a press on the 50 passes the check above but is refused here without a
  // low-credit alert. A stake the store refuses also ends here, so no chip is drawn for it.
  if (!table_->betHandler(value)) return true;
  updateTexts();
  app::setFitted(*r_.bet, "$" + app::formatAmount(table_->currentBet()), Layout::kRailFigureRoom);
  addToPile(value);
  r_.deal->visible = true;
  return true;
}

void BlackjackScreen::lowCreditAlert() {
  // A press, the moves and the release each warn; one open alert is enough.
  if (lowCreditOpen_) return;
  lowCreditOpen_ = true;
  alert("Blackjack", "You dont have enough credits.Get some credits first.", {"ok"},
        [this](int) { lowCreditOpen_ = false; });
}

void BlackjackScreen::addToPile(int value) {
  const auto it = std::find_if(kChips.begin(), kChips.end(),
                               [value](const ChipArt& c) { return c.value == value; });
  if (it == kChips.end()) return;
  const int shift = rt().random().range(1, 20);
  const engine::Point base = layout_.pile();
  // The count is read before it grows: the first chip lies at the base, the third 10 higher, and
  // from the 25th on the rise stays at 120.
  const double rise = kPileStep * std::min(r_.pileCount, kPileMaxRise);
  auto chip = engine::newImage(*r_.pile, it->image, kPileChipSize, kPileChipSize,
                               base.x - 10 + shift, base.y - rise);
  chip->name = "pileChip";
  chip->hitTestable = false;
  ++r_.pileCount;
}

void BlackjackScreen::dealTapped() {
  // The rules remain in Betting until the third card turns up, so the phase alone would let a
  // second tap through while cards slide; an existing dealer view stops it.
  if (table_->phase() != Phase::Betting || table_->currentBet() <= 0 || r_.dealer) return;
  app().sounds.clickfn();
  r_.help->setEnabled(false);
  r_.help->alpha = 0.45;
  // The chips have to go now, because betHandler() would still add to the stake during the slide.
  for (const auto& chip : r_.chips) chip->visible = false;
  r_.pile->visible = false;
  r_.deal->visible = false;
  r_.prompt->visible = false;
  startDeal();
}

}  // namespace games::blackjack
