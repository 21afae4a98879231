// One spin on screen: the reels run to the model's targets, the window is
// read and evaluated, and a win is shown, blinked and counted up.

#include <algorithm>

#include "app/amount.h"
#include "app/fit_text.h"
#include "games/slot/screen.h"
#include "games/slot/screen_layout.h"

namespace games::slot {

namespace {
constexpr double kBlinkAlpha = 0.3;
constexpr engine::Ms kBlinkHalfMs = 100;
constexpr int kBlinkHalves = 20;  // ten blinks, two seconds
constexpr int kInstalments = 10;
constexpr double kSpinVolume = 0.75;
constexpr int kSpinChannel = 2;
}  // namespace

void SlotScreen::beginSpin() {
  if (lastWin_->text() != "0") lastWin_->setText("0");
  showLines(0);
  stopBlinking();
  const Targets& targets = model_->targets();
  for (std::size_t r = 0; r < reels_.size(); ++r) reels_[r]->start(targets[r]);
  if (app().sounds.on()) {
    rt().audio().play(g().spinsound, 0, -1);
    rt().audio().setVolume(kSpinChannel, kSpinVolume);
  }
  for (std::size_t r = 0; r < reels_.size(); ++r) {
    scope().after(kStopPermitMs[r], [this, r] { reels_[r]->permitStop(); });
  }
}

void SlotScreen::reelStopped() {
  if (std::any_of(reels_.begin(), reels_.end(), [](const auto& r) { return r->running(); })) return;
  const Evaluation e = model_->evaluate();
  if (e.win > 0) showWin(e);
  if (model_->nextSpinIsFree()) {
    if (!freeSpinBadge_->visible) {
      freeSpinBadge_->visible = true;
      freeSpinBadge_->play();
    }
    scope().after(kFreeSpinDelayMs, [this] { nextFreeSpin(); });
  } else {
    freeSpinBadge_->visible = false;
    freeSpinBadge_->pause();
    spinning_ = false;
    showPressedLooks(false);
  }
  app().svc().adsLib.showBannerAd("bottom");
  if (g().turns == 5) app().svc().dailyAppLib.showBanner();
}

void SlotScreen::showWin(const Evaluation& e) {
  play(g().winsound);
  app::setFitted(*lastWin_, app::formatAmount(e.win), layout::kLastWinBox.width);
  blinking_.clear();
  for (int line : e.wonLines) {
    const auto k = static_cast<std::size_t>(line - 1);
    lines_[k]->visible = true;
    // The won cells, diagonals included, blink together.
    for (std::size_t reel = 0; reel < reels_.size(); ++reel) {
      auto symbol = reels_[reel]->symbolInRow(static_cast<int>(kLineRows[k][reel]));
      if (symbol && std::find(blinking_.begin(), blinking_.end(), symbol) == blinking_.end()) {
        blinking_.push_back(symbol);
      }
    }
  }
  blink(0);
  scope().after(
      kInstalmentMs, [this] { payInstalment(); }, kInstalments);
}

void SlotScreen::blink(int half) {
  if (half >= kBlinkHalves) return;
  const double to = half % 2 == 0 ? kBlinkAlpha : 1.0;
  for (std::size_t i = 0; i < blinking_.size(); ++i) {
    engine::TweenSpec s;
    s.time = kBlinkHalfMs;
    s.alpha = to;
    // One of them leads; they all end in the same frame.
    if (i == 0) s.onComplete = [this, half] { blink(half + 1); };
    blinkTweens_.push_back(scope().tween(blinking_[i], s));
  }
}

void SlotScreen::stopBlinking() {
  for (auto& t : blinkTweens_) t.cancel();
  blinkTweens_.clear();
  blinking_.clear();
  for (const auto& reel : reels_) {
    for (const auto& s : reel->symbols()) s->alpha = 1;
  }
}

void SlotScreen::payInstalment() {
  saved([this] { model_->payInstalment(); });
  showBalance();
}

void SlotScreen::nextFreeSpin() {
  SpinResult r = SpinResult::Busy;
  if (!saved([&] { r = model_->freeSpin(); })) {
    // The free spin is still owed; try again rather than leave the machine stuck.
    scope().after(kFreeSpinDelayMs, [this] { nextFreeSpin(); });
    return;
  }
  if (r != SpinResult::Started) return;
  showBalance();
  beginSpin();
}

}  // namespace games::slot
