// The coach on the deal screen: with `coach` on, the best hold of the dealt
// hand is worked out off the loop; its cards are framed and the coach's line
// names it with its value. After the draw the line sets the best hold
// against the player's when they differ.
#include <memory>

#include "app/coach.h"
#include "games/poker/coach_advice.h"
#include "games/poker/deal_screen.h"
#include "games/poker/hold_analysis.h"

namespace games::poker {

namespace {
const engine::Color kTeal = engine::Color::hex(0x7FF2E2);
}  // namespace

void DealScreen::buildCoach() {
  const double scale = look_.cardScale;
  const double step = Layout::kCardStep * scale;
  for (int p = 0; p < kHandSize; ++p) {
    const engine::Point at = layout_.card(p, look_.rowDirection, step, look_.cardsY);
    coachMarks_[p] = engine::newImage(
        view(), look_.coachMark, (Layout::kCardW + 2 * Layout::kCoachMargin) * scale,
        (Layout::kCardH + 2 * Layout::kCoachMargin) * scale, at.x, at.y);
    coachMarks_[p]->name = "coachmark" + std::to_string(p + 1);
    coachMarks_[p]->hitTestable = false;
    coachMarks_[p]->visible = false;
    laySideways(*coachMarks_[p]);
  }
  // Over the cards, under the hold marks, which stay readable.
  for (int p = 0; p < kHandSize; ++p) marks_[p]->toFront();
  coach_ =
      tableText(view(), "coach", layout_.coach(look_.coachY), look_.coachSize, kTeal, g().textfont);
  coach_->visible = false;
}

void DealScreen::startCoach() {
  clearCoach();
  if (!app::coachOn(store()) || machine_->stage() != Stage::Holding) return;
  coachHand_ = machine_->hand();
  auto analysis = std::make_shared<HoldAnalysis>(*look_.rules, coachHand_);
  coachWork_ = rt().worker().start(
      scope(), [analysis] { return analysis->step(); },
      [this, analysis] {
        coachHolds_ = analysis->holds();
        showCoach();
      });
}

void DealScreen::showCoach() {
  if (coachHolds_.empty() || !app::coachOn(store())) return;
  const HoldValue& best = coachHolds_.front();
  if (!coachDrawn_) {
    for (int p = 0; p < kHandSize; ++p) coachMarks_[p]->visible = best.held[p];
    coach_->setText(holdAdvice(coachHand_, best, look_.rowDirection));
    coach_->visible = true;
    return;
  }
  // After the draw the hand shows its new cards: the line speaks of the
  // dealt ones, and only when the player held otherwise.
  for (auto& m : coachMarks_) m->visible = false;
  const auto& held = machine_->held();
  if (isBestPlay(coachHolds_, held)) {
    coach_->visible = false;
    return;
  }
  coach_->setText(drawVerdict(coachHand_, best, holdOf(coachHolds_, held), look_.rowDirection));
  coach_->visible = true;
}

void DealScreen::coachAtDraw() {
  coachDrawn_ = true;
  showCoach();
}

void DealScreen::clearCoach() {
  coachWork_.cancel();
  coachWork_ = {};
  coachHolds_.clear();
  coachDrawn_ = false;
  for (auto& m : coachMarks_) m->visible = false;
  coach_->setText("");
  coach_->visible = false;
}

void DealScreen::coachSwitched(bool on) {
  if (!on) {
    coachWork_.cancel();
    for (auto& m : coachMarks_) m->visible = false;
    coach_->visible = false;
    return;
  }
  if (!coachHolds_.empty()) {
    showCoach();
  } else if (machine_->stage() == Stage::Holding && !coachWork_.pending()) {
    startCoach();
  }
}

}  // namespace games::poker
