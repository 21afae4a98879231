// The 52 card faces and the one back design, under the names the card tables
// use: "images/" + suit letter + rank (1 ace .. 13 king), and the back as
// "images/card_front.png".

#include <string>

#include "cards/back.h"
#include "cards/face.h"
#include "common/gen.h"

namespace assets::cards {

namespace {

struct SuitName {
  Suit suit;
  char letter;
};
constexpr SuitName kSuits[] = {
    {Suit::Spade, 's'}, {Suit::Heart, 'h'}, {Suit::Club, 'c'}, {Suit::Diamond, 'd'}};

}  // namespace

ASSET_GENERATOR(cardFaces) {
  for (const SuitName& s : kSuits) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string path = std::string("images/") + s.letter + std::to_string(rank) + ".png";
      picture(path, kCardW, kCardH,
              [&](cairo_t* cr, double, double) { drawFace(cr, s.suit, rank); });
    }
  }
}

ASSET_GENERATOR(cardBack) {
  picture("images/card_front.png", kCardW, kCardH,
          [](cairo_t* cr, double, double) { drawBack(cr); });
}

}  // namespace assets::cards
