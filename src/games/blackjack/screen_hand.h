#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "games/blackjack/rules_hand.h"

namespace engine {
class Scope;
}

namespace games::blackjack {

// The pictures of one hand on the table: its cards, left to right and
// overlapping, its total in a box, and the bust mark.
class HandView {
 public:
  // name prefixes the objects: "dealer" gives dealerCard1, dealerTotal, ...
  HandView(engine::Group& cards, engine::Group& marks, std::string name, engine::Point first,
           engine::Point totalAt, std::string font);

  // Where card i (0-based) lies.
  engine::Point place(std::size_t i) const;
  // Takes over a card picture already on the table (dealt from the shoe) as
  // card number count() + 1.
  void adopt(const std::shared_ptr<engine::Image>& card);
  // Shows the cards of `hand` not shown yet, face up, straight in place.
  void catchUp(const Hand& hand);
  // Turns card i face up.
  void turnUp(std::size_t i, const Hand& hand);
  std::size_t count() const { return cards_.size(); }
  const std::shared_ptr<engine::Image>& card(std::size_t i) const { return cards_.at(i); }

  // Moves the hand (and its total box) so its first card lies at `first`.
  void moveTo(engine::Point first, engine::Point totalAt, engine::Scope& scope, int ms);

  void showTotal(int total);
  bool totalShown() const { return static_cast<bool>(totalText_); }
  void hideTotal();
  // The bust mark over the second card; shown once.
  void markBust();

 private:
  engine::Group* cardLayer_;
  engine::Group* markLayer_;
  std::string name_;
  engine::Point first_, totalAt_;
  std::string font_;
  std::vector<std::shared_ptr<engine::Image>> cards_;
  std::shared_ptr<engine::Image> totalBox_, bust_;
  std::shared_ptr<engine::Text> totalText_;
};

}  // namespace games::blackjack
