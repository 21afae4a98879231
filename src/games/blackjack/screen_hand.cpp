/*
 * Draws one hand from the cards the rules report and keeps the pictures in step with them. Cards
 * enter either by adopt(), for pictures already on the table, or by catchUp(), which creates the
 * missing ones; both append to cards_, whose index matches the index in the rules' hand. All
 * positions derive from first_ and totalAt_, so moving the hand means changing these and tweening
 * what exists. The two layers are borrowed pointers and must outlive the view.
 */
#include "games/blackjack/screen_hand.h"

#include "engine/scope.h"
#include "games/blackjack/screen_layout.h"

namespace games::blackjack {

namespace {
const engine::Color kCream = engine::Color::hex(0xFFF6E0);
constexpr double kBoxW = 92, kBoxH = 62;
}  // namespace

HandView::HandView(engine::Group& cards, engine::Group& marks, std::string name,
                   engine::Point first, engine::Point totalAt, std::string font)
    : cardLayer_(&cards),
      markLayer_(&marks),
      name_(std::move(name)),
      first_(first),
      totalAt_(totalAt),
      font_(std::move(font)) {}

// With a step of 35, card 2 lies 70 to the right of the first.
engine::Point HandView::place(std::size_t i) const {
  return {first_.x + Layout::kCardStep * static_cast<double>(i), first_.y};
}

void HandView::adopt(const std::shared_ptr<engine::Image>& card) {
  cards_.push_back(card);
  // Numbered after the push, so names start at 1. A card adopted by another hand takes that hand's
  // name.
  card->name = name_ + "Card" + std::to_string(cards_.size());
}

// Relies on hands that only grow: nothing is removed or redrawn, and a repeated call with the same
// hand changes nothing.
void HandView::catchUp(const Hand& hand) {
  while (cards_.size() < hand.size()) {
    const engine::Point p = place(cards_.size());
    const Card& c = hand[cards_.size()];
    adopt(engine::newImage(*cardLayer_, std::string(c.image), Layout::kCardW, Layout::kCardH, p.x,
                           p.y));
  }
}

void HandView::turnUp(std::size_t i, const Hand& hand) {
  if (i < cards_.size() && i < hand.size()) cards_[i]->path = std::string(hand[i].image);
}

void HandView::moveTo(engine::Point first, engine::Point totalAt, engine::Scope& scope, int ms) {
  const double dx = first.x - first_.x, dy = first.y - first_.y;
  // Set before place() is used below, and at once rather than when the tween ends, so a card added
  // during the move appears at its final spot.
  first_ = first;
  auto move = [&](const std::shared_ptr<engine::DisplayObject>& o, double x, double y) {
    if (!o) return;
    engine::TweenSpec s;
    s.time = ms, s.x = x, s.y = y, s.easing = engine::Easing::OutQuad;
    scope.tween(o, s);
  };
  for (std::size_t i = 0; i < cards_.size(); ++i) move(cards_[i], place(i).x, place(i).y);
  // The mark shifts by the same distance as the cards instead of being placed anew.
  if (bust_) move(bust_, bust_->x + dx, bust_->y + dy);
  totalAt_ = totalAt;
  move(totalBox_, totalAt.x, totalAt.y);
  move(totalText_, totalAt.x, totalAt.y);
}

// The box and text are made on first use at the current totalAt_; later calls only change the
// number.
void HandView::showTotal(int total) {
  if (!totalText_) {
    totalBox_ = engine::newImage(*markLayer_, "Blackjack/bjbuttons/greenbox.png", kBoxW, kBoxH,
                                 totalAt_.x, totalAt_.y);
    totalBox_->name = name_ + "TotalBox";
    totalText_ = engine::newText(*markLayer_, "", totalAt_.x, totalAt_.y,
                                 engine::TextStyle{font_, 36, kCream});
    totalText_->name = name_ + "Total";
  }
  totalText_->setText(std::to_string(total));
}

void HandView::hideTotal() {
  if (totalBox_) totalBox_->removeSelf();
  if (totalText_) totalText_->removeSelf();
  // Dropping the pointers makes totalShown() false and lets showTotal() build a new pair.
  totalBox_.reset();
  totalText_.reset();
}

// The mark is centred on the second card's place, so it needs two cards; the bust_ check makes
// repeated calls harmless.
void HandView::markBust() {
  if (bust_ || cards_.size() < 2) return;
  const engine::Point p = place(1);
  bust_ = engine::newImage(*markLayer_, "Blackjack/bjbuttons/bust.png", 136, 66, p.x, p.y);
  bust_->name = name_ + "Bust";
}

}  // namespace games::blackjack
