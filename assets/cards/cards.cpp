// The 52 card faces and the back, under the names the card tables use:
// "images/" + suit letter + rank (1 ace .. 13 king), and the back as
// "images/card_front.png". Other tables write the same faces under their
// own folders through writeFaces().

#include <string>

#include "cards/cards.h"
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

void writeFaces(const std::string& folder) {
  for (const SuitName& s : kSuits) {
    for (int rank = 1; rank <= 13; ++rank) {
      const std::string path = folder + s.letter + std::to_string(rank) + ".png";
      picture(path, kCardW, kCardH,
              [&](cairo_t* cr, double, double) { drawFace(cr, s.suit, rank); });
    }
  }
}

void writeBack(const std::string& path, const BackColours& colours) {
  picture(path, kCardW, kCardH, [&colours](cairo_t* cr, double, double) { drawBack(cr, colours); });
}

ASSET_GENERATOR(cardFaces) {
  writeFaces("images/");
}

ASSET_GENERATOR(cardBack) {
  writeBack("images/card_front.png", kHouseBack);
}

}  // namespace assets::cards
