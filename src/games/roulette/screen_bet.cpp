#include <algorithm>

#include "app/amount.h"
#include "app/fit_text.h"
#include "games/roulette/payout.h"
#include "games/roulette/screen.h"

namespace games::roulette {

namespace {

std::size_t chipSlot(int value) {
  const auto it = std::find(kChipValues.begin(), kChipValues.end(), value);
  return static_cast<std::size_t>(it - kChipValues.begin());
}

// Each further chip on a spot sits this much higher, up to a few.
constexpr double kStackStep = 4;
constexpr int kStackMax = 6;

}  // namespace

void RouletteScreen::assigncoin(int value) {
  if (resultbool_ != 0) return;
  if (!table_->canAfford(value)) {
    if (noCreditsOpen_) return;
    noCreditsOpen_ = true;
    alert("Roulette", "Bring some crdits and play the game.", {"Ok"},
          [this](int) { noCreditsOpen_ = false; });
    return;
  }
  setArming(Arming::Armed, value);
}

void RouletteScreen::spotTapped(int spot) {
  if (resultbool_ != 0 || arming_ == Arming::None) return;
  if (arming_ == Arming::Armed) {
    const int value = armedChip_;
    if (!table_->canAfford(value)) {
      // The balance fell below the armed chip since it was picked.
      setArming(Arming::None, 0);
      assigncoin(value);
      return;
    }
    // A write the store refused places nothing; the chip stays armed.
    if (!table_->placeChip(value, spot)) return;
    showChip(value, spot);
    enabledfn();
    showStake();
    setArming(Arming::Placed, value);
  }
  setEnabled(*spinButton_, true);
  setEnabled(*undoButton_, true);
}

void RouletteScreen::showChip(int value, int spot) {
  const engine::Point at = layout_.spot(spots()[static_cast<std::size_t>(spot)]);
  const int below = std::min(chipsOnSpot_[static_cast<std::size_t>(spot)]++, kStackMax);
  const std::string image = "Roulette/rltimg/pokerchip " + std::to_string(value) + ".png";
  // In from below the screen, so a chip is seen to arrive.
  auto chip = engine::newImage(*chipLayer_, image, Layout::kChip, Layout::kChip, at.x, g().h + 60);
  chip->name = "chip";
  chip->hitTestable = false;
  engine::TweenSpec s;
  s.time = kChipSlideMs, s.x = at.x, s.y = at.y - kStackStep * below;
  scope().tween(chip, s);
  placed_[chipSlot(value)].push_back(chip);
}

void RouletteScreen::clearChips() {
  for (auto& list : placed_) {
    for (const auto& chip : list) chip->removeSelf();
    list.clear();
  }
  std::fill(chipsOnSpot_.begin(), chipsOnSpot_.end(), 0);
}

void RouletteScreen::undo() {
  if (resultbool_ != 0 || !table_->undoChips()) return;
  setEnabled(*spinButton_, false);
  app::setFitted(*balanceText_, "$" + app::formatAmount(table_->balance()), Layout::kAmountRoom);
  app::setFitted(*stakeText_, "$0", Layout::kAmountRoom);
  clearChips();
  // Credits back on the balance make chips affordable again; without this a
  // player who staked everything could not pick a chip until a spin.
  enableChipsFor(table_->available());
}

void RouletteScreen::showStake() {
  app::setFitted(*stakeText_, "$" + app::formatAmount(table_->stake()), Layout::kAmountRoom);
}

void RouletteScreen::enabledfn() {
  prompt_->visible = true;
  const double balance = table_->available();
  app::setFitted(*balanceText_, "$" + app::formatAmount(balance), Layout::kAmountRoom);
  enableChipsFor(balance);
}

void RouletteScreen::enableChipsFor(double balance) {
  // A chip the balance cannot cover stays as it was: its button answers
  // with the alert. Only a balance below the smallest chip disables all.
  for (std::size_t i = 0; i < kChipValues.size(); ++i) {
    if (balance >= kChipValues[i]) {
      setEnabled(*chipButtons_[i], true);
    } else if (balance < kChipValues[0]) {
      setEnabled(*chipButtons_[i], false);
    }
  }
}

}  // namespace games::roulette
