// A roll of the dice, timed from the tap: the throw at 200 ms, the steps of
// the resolution at their fixed moments after it, the unlock and the win
// announcement at 1200 ms.
#include <array>
#include <exception>
#include <iostream>
#include <utility>

#include "app/amount.h"
#include "engine/stored_numbers.h"
#include "games/craps/layout.h"
#include "games/craps/screen.h"

namespace games::craps {

namespace {

namespace L = layout;

// When each step runs, from the tap (the throw comes 200 ms after it).
constexpr std::array<std::pair<Step, engine::Ms>, 8> kStepTimes{{
    {Step::Field, 550},
    {Step::DontCome, 580},
    {Step::Come, 600},
    {Step::DontPass, 650},
    {Step::PassPlaceLay, 700},
    {Step::Propositions, 800},
    {Step::Big, 900},
    {Step::PhaseChange, 1000},
}};

}  // namespace

void CrapsScreen::tapDice() {
  if (rolling_) return;
  rolling_ = true;
  for (auto& die : dice_) die->visible = false;
  if (++g().turns == 5) app().svc().dailyAppLib.showBanner();
  // The high score as it stands before this roll.
  if (engine::getCredits(store(), "highscore") < game_->balance()) {
    try {
      store().set("highscore", game_->balance(), true);
    } catch (const std::exception& e) {
      // The home screen raises it again from `cs` on the way back.
      std::clog << "Craps: could not store the high score: " << e.what() << '\n';
    }
  }
  scope().after(kThrowMs, [this] { throwDice(); });
  for (auto [step, at] : kStepTimes) scope().after(at, [this, step = step] { runStep(step); });
  scope().after(kUnlockMs, [this] { finishRoll(); });
}

void CrapsScreen::throwDice() {
  balanceAtThrow_ = game_->balance();
  const Dice d = game_->rollDice();
  const std::array<int, 2> faces{d.d1, d.d2};
  const std::array<double, 2> drop{100, 150}, spin{720, 1080};
  for (std::size_t i = 0; i < dice_.size(); ++i) {
    auto& die = dice_[i];
    const auto& images = die->children();
    for (std::size_t f = 0; f < images.size(); ++f)
      images[f]->visible = static_cast<int>(f) + 1 == faces[i];
    // Each die slides into place from nearer the top of the table, turning.
    const double y = L::kDiceY;
    die->y = y - drop[i];
    die->rotation = 0;
    die->visible = true;
    engine::TweenSpec slide;
    slide.time = kSlideMs;
    slide.y = y;
    slide.rotation = spin[i];
    slide.easing = engine::Easing::OutQuad;
    slide.onComplete = [w = std::weak_ptr<engine::Group>(die)] {
      if (auto die = w.lock()) die->rotation = 0;
    };
    scope().tween(die, slide);
  }
}

void CrapsScreen::runStep(Step step) {
  const StepResult r = game_->runStep(step);
  showSettlements(r);
  syncTexts();
  syncChips();
  if (step == Step::PhaseChange) movePuck();
}

void CrapsScreen::showSettlements(const StepResult& r) {
  using Where = Settlement::Where;
  for (const Settlement& s : r.settlements) {
    if (s.outcome == Outcome::Travelled) {
      travel(s.bet, s.number, s.amount);
    } else if (s.where != Where::Position && s.outcome == Outcome::Won) {
      // A paid point stays on view a moment before its chip goes.
      holdPoint(s.where == Where::ComePoint, s.number, s.amount, kPaidShownMs);
    }
  }
}

void CrapsScreen::holdPoint(bool come, int number, int amount, engine::Ms ms) {
  PointView& view =
      (come ? comePoints_ : dontComePoints_)[static_cast<std::size_t>(L::boxIndex(number))];
  view.held = true;
  view.heldAmount = amount;
  const int generation = ++view.generation;
  scope().after(ms, [this, come, number, generation] {
    PointView& v =
        (come ? comePoints_ : dontComePoints_)[static_cast<std::size_t>(L::boxIndex(number))];
    if (v.generation != generation) return;
    v.held = false;
    syncPointChip(come, number);
  });
}

void CrapsScreen::travel(Bet box, int number, int amount) {
  const bool come = box == Bet::Come;
  PointView& view =
      (come ? comePoints_ : dontComePoints_)[static_cast<std::size_t>(L::boxIndex(number))];
  // Until the bet lands, its number shows what it showed before: a come point
  // paid on the way keeps its chip, a lost one is gone.
  const int shown = view.held ? view.heldAmount : 0;
  holdPoint(come, number, shown, kLandMs);

  // The box chip flies to the number; the box itself is free at once.
  const L::Spot from = L::chipSpot(box);
  const L::Area to = L::numberBox(L::boxIndex(number));
  ChipView flying = newChip(*travelling_, from.x, from.y, from.size, "travelling");
  flying.group->visible = true;
  flying.group->hitTestable = false;
  flying.label->setText(std::to_string(amount));
  engine::TweenSpec slide;
  slide.time = kTravelSlideMs;
  slide.x = to.cx();
  slide.y = to.cy();
  slide.easing = engine::Easing::InOutQuad;
  scope().tween(flying.group, slide);
  scope().after(kLandMs, [w = std::weak_ptr<engine::Group>(flying.group)] {
    if (auto chip = w.lock()) chip->removeSelf();
  });
}

void CrapsScreen::movePuck() {
  const TableState& t = game_->table();
  puck_->visible = t.phase == Phase::Point;
  if (!puck_->visible) return;
  const L::Spot at = L::puckSpot(t.point);
  puck_->x = at.x;
  puck_->y = at.y;
}

void CrapsScreen::finishRoll() {
  rolling_ = false;
  const double gain = game_->balance() - balanceAtThrow_;
  if (gain <= 1) return;  // a gain of exactly 1 is not announced
  wonAmount_->setText(app::formatAmount(gain));
  wonLabel_->visible = wonAmount_->visible = true;
  const int generation = ++wonGeneration_;
  scope().after(kWonShownMs, [this, generation] {
    if (generation != wonGeneration_) return;
    wonLabel_->visible = wonAmount_->visible = false;
  });
}

}  // namespace games::craps
