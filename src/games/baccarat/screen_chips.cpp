#include <array>

#include "engine/stage.h"
#include "games/baccarat/screen.h"

namespace games::baccarat {

namespace {

// The stack pictures, in the order of the chips' values (5, 25, 50).
constexpr std::array<const char*, 3> kChipImages{
    "Baccarat/gameImages/10.png", "Baccarat/gameImages/con-25.png", "Baccarat/gameImages/50.png"};
// Chips under the movable one show the stack's depth.
constexpr int kStackDepth = 3;
constexpr double kStackStep = 5;
// Staked chips pile up on their spot, up to a height that keeps them inside.
constexpr double kPileStep = 4;
constexpr int kPileMaxRise = 5;
constexpr double kStakedScale = 0.8;
// Chips that cannot be picked up are shaded, not faded, so the stack
// beneath does not show through.
const engine::Color kShaded{0.5, 0.5, 0.5, 1};

// The first drop square holding p, tested player, banker, tie.
std::optional<Spot> spotAt(const Layout& L, engine::Point p) {
  for (Spot s : {Spot::Player, Spot::Banker, Spot::Tie}) {
    const engine::Point c = L.square(s);
    const double half = Layout::kDropSquare / 2;
    if (p.x >= c.x - half && p.x <= c.x + half && p.y >= c.y - half && p.y <= c.y + half) return s;
  }
  return std::nullopt;
}

}  // namespace

void BaccaratScreen::callingcoin() {
  // The stacks are drawn once; the chips lying on them are laid afresh.
  if (stacks_->numChildren() == 0) {
    for (std::size_t i = 0; i < kChipImages.size(); ++i) {
      const engine::Point at = layout_.stack(static_cast<int>(i));
      for (int d = kStackDepth; d >= 1; --d) {
        auto under = engine::newImage(*stacks_, kChipImages[i], Layout::kChip, Layout::kChip, at.x,
                                      at.y + kStackStep * d);
        under->name = "stack";
        under->hitTestable = false;
        // Deeper chips lie in the shadow of those above.
        const double shade = 1.0 - 0.12 * d;
        under->tint = engine::Color{shade, shade, shade, 1};
      }
    }
  }
  for (const auto& c : chips_) {
    if (c != dragging_ && c->image->parent() != staked_.get()) c->image->removeSelf();
  }
  chips_.clear();
  const double balance = table_->balance();
  for (std::size_t i = 0; i < kChipImages.size(); ++i) {
    const engine::Point at = layout_.stack(static_cast<int>(i));
    auto chip = std::make_shared<Chip>();
    chip->value = chipValues[i];
    chip->stack = static_cast<int>(i);
    chip->movable = table_->phase() == Phase::Betting && balance >= chip->value;
    chip->image =
        engine::newImage(*stacks_, kChipImages[i], Layout::kChip, Layout::kChip, at.x, at.y);
    chip->image->name = "chip" + std::to_string(chip->value);
    if (!chip->movable) chip->image->tint = kShaded;
    std::weak_ptr<Chip> weak = chip;
    chip->image->onTouch = [this, weak](engine::TouchEvent& e) {
      auto c = weak.lock();
      return c ? chipTouched(c, e) : false;
    };
    chips_.push_back(chip);
  }
  if (balance < smallestChip && !lowCreditOpen_) {
    lowCreditOpen_ = true;
    alert("Casino", "You have Insufficient credits to play this.", {"OK"},
          [this](int) { lowCreditOpen_ = false; });
  }
}

void BaccaratScreen::freezeStacks() {
  for (const auto& c : chips_) {
    c->movable = false;
    c->image->tint = kShaded;
  }
}

bool BaccaratScreen::chipTouched(const std::shared_ptr<Chip>& chip, engine::TouchEvent& e) {
  if (e.phase == engine::TouchPhase::Began) {
    // A second finger: whatever the first was dragging goes home.
    dropDrag();
    if (!chip->movable || table_->phase() != Phase::Betting) return true;
    // A chip on its way home may be caught again.
    chip->slide.cancel();
    dragging_ = chip;
    grab_ = {e.pos.x - chip->image->x, e.pos.y - chip->image->y};
    // Over everything while it follows the finger.
    dragLayer_->insert(chip->image);
    if (e.stage) e.stage->setFocus(chip->image.get());
    return true;
  }
  if (dragging_ != chip) return true;
  switch (e.phase) {
    case engine::TouchPhase::Moved:
      chip->image->x = e.pos.x - grab_.x;
      chip->image->y = e.pos.y - grab_.y;
      break;
    case engine::TouchPhase::Ended:
      chip->image->x = e.pos.x - grab_.x;
      chip->image->y = e.pos.y - grab_.y;
      dragging_.reset();
      dropChip(chip);
      break;
    case engine::TouchPhase::Cancelled:
    case engine::TouchPhase::Began:
      dragging_.reset();
      returnChip(chip);
      break;
  }
  return true;
}

void BaccaratScreen::dropChip(const std::shared_ptr<Chip>& chip) {
  const auto spot = spotAt(layout_, {chip->image->x, chip->image->y});
  constexpr std::array<bool (Table::*)(Spot), 3> kCoinFns{&Table::coinfn1, &Table::coinfn2,
                                                          &Table::coinfn3};
  const auto coinfn = kCoinFns[static_cast<std::size_t>(chip->stack)];
  if (!spot || !(table_.get()->*coinfn)(*spot)) {
    returnChip(chip);
    return;
  }
  playCue(chipSound_);
  // The chip leaves its stack for the spot and stays there.
  auto image = chip->image;
  image->onTouch = nullptr;
  image->name = "stakedChip";
  image->hitTestable = false;
  staked_->insert(image);
  int& onSpot = chipsOnSpot_[static_cast<std::size_t>(*spot)];
  const engine::Point to = layout_.settle(*spot);
  engine::TweenSpec s;
  s.time = 150, s.x = to.x, s.y = to.y - kPileStep * std::min(onSpot, kPileMaxRise);
  s.xScale = s.yScale = kStakedScale, s.easing = engine::Easing::OutQuad;
  scope().tween(image, s);
  ++onSpot;
  enable(*reset_, true);
  callingcoin();
  updateTexts();
}

void BaccaratScreen::returnChip(const std::shared_ptr<Chip>& chip) {
  if (chip->image->parent() == dragLayer_.get()) stacks_->insert(chip->image);
  const engine::Point home = layout_.stack(chip->stack);
  engine::TweenSpec s;
  s.time = kChipReturnMs, s.x = home.x, s.y = home.y, s.easing = engine::Easing::OutQuad;
  chip->slide = scope().tween(chip->image, s);
}

void BaccaratScreen::dropDrag() {
  if (!dragging_) return;
  auto chip = std::move(dragging_);
  dragging_.reset();
  if (rt().stage.focus() == chip->image.get()) rt().stage.setFocus(nullptr);
  returnChip(chip);
}

void BaccaratScreen::resetTapped() {
  if (table_->phase() != Phase::Betting) return;
  dropDrag();
  app().sounds.clickfn();
  if (!table_->reset()) return;
  clearStakedChips();
  enable(*reset_, false);
  callingcoin();
  updateTexts();
}

void BaccaratScreen::clearStakedChips() {
  staked_->clear();
  chipsOnSpot_ = {};
}

}  // namespace games::baccarat
