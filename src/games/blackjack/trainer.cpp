/*
 * Reads a blackjack position typed as text and prints what each open move is worth; it also
 * formats such values as the coach's one-line hint. printOptions passes the text to parsePosition,
 * which cuts it into words and turns each into a card through cardNumber while tracking the cards
 * already taken. Only a hand with a decision left reaches the Solver. A parse failure travels back
 * as an empty optional with its reason in error, and printOptions writes that to err.
 */
#include "games/blackjack/trainer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "games/odds.h"

namespace games::blackjack {

namespace {

constexpr std::string_view kExample = "\"9; 10 6\"";

// Splits at spaces, commas and tabs and drops empty pieces, so "h10,  6" gives "H10" and "6".
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  // Runs one step past the end with a made-up space, which flushes the last word.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char ch = i < text.size() ? text[i] : ' ';
    if (ch == ' ' || ch == ',' || ch == '\t') {
      if (!word.empty()) out.push_back(word), word.clear();
    } else {
      // toupper is undefined for negative values, which a plain char may hold, hence the cast.
      word += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
  }
  return out;
}

// The card a word names, or 0. Suited words name one card; a rank alone the
// first of its four not taken yet (-rank when all four are).
int cardNumber(std::string word, const std::array<bool, deckSize + 1>& taken) {
  // The order matches the numbering of the deck, since the position found here is multiplied by 13
  // below.
  constexpr std::string_view kSuits = "SHCD";
  int suit = -1;
  // A suit needs something after it, so a single letter is left whole and looked up as a rank.
  if (word.size() >= 2 && kSuits.find(word[0]) != std::string_view::npos && word != "10") {
    suit = static_cast<int>(kSuits.find(word[0]));
    word.erase(0, 1);
  }
  // Comes after the suit is cut off, so "HT" works as well as "T".
  if (word == "T") word = "10";
  const auto& table = cardTable();
  const auto it =
      std::find_if(table.begin(), table.end(), [&](const Card& c) { return c.name == word; });
  if (it == table.end()) return 0;
  const int rank = it->number;  // the spade of that rank: 1..13
  // H10 gives 1 * 13 + 10 = 23. A card already taken is returned all the same; the caller reports
  // the repeat.
  if (suit >= 0) return suit * 13 + rank;
  // With the 6 of spades taken, a plain "6" becomes 13 + 6 = 19, the 6 of hearts.
  for (int s = 0; s < 4; ++s) {
    if (!taken[static_cast<std::size_t>(s * 13 + rank)]) return s * 13 + rank;
  }
  return -rank;
}

}  // namespace

std::string_view moveWord(Move move) {
  switch (move) {
    case Move::Stand:
      return "STAND";
    case Move::Hit:
      return "HIT";
    case Move::Double:
      return "DOUBLE";
    case Move::Split:
      return "SPLIT";
  }
  return "STAND";
}

// Keeps the order it is given and does not sort; no options give an empty line.
std::string coachLine(const std::vector<Option>& options) {
  std::string line;
  for (const Option& o : options) {
    // A value that rounds to nothing reads +0.000, never -0.000.
    const double v = std::abs(o.value.ev) < 0.0005 ? 0 : o.value.ev;
    char figure[16];
    std::snprintf(figure, sizeof figure, "%+.3f", v);
    // The separator is a middle dot in UTF-8, put only between entries.
    if (!line.empty()) line += " \xC2\xB7 ";
    line += std::string(moveWord(o.move)) + " " + figure;
  }
  return line;
}

// Sets error on each failing path and leaves it alone on success. The checks run from form to
// cards to the state of the hand, so the first problem found is the one reported.
std::optional<Position> parsePosition(std::string_view text, std::string& error) {
  const std::size_t semicolon = text.find(';');
  if (semicolon == std::string_view::npos) {
    error = "a Blackjack position is the dealer's up card, a semicolon and your cards, such as " +
            std::string(kExample);
    return std::nullopt;
  }
  const std::vector<std::string> upWords = words(text.substr(0, semicolon));
  const std::vector<std::string> handWords = words(text.substr(semicolon + 1));
  if (upWords.size() != 1) {
    error = "the dealer shows one card before the semicolon, such as " + std::string(kExample);
    return std::nullopt;
  }
  if (handWords.size() < 2) {
    error = "a hand is two cards or more after the semicolon, such as " + std::string(kExample);
    return std::nullopt;
  }
  // Indexed by card number from 1 to 52; entry 0 is unused.
  std::array<bool, deckSize + 1> taken{};
  std::vector<Card> cards;
  // The up card goes first, so it claims its card before the hand does, and it ends up at the
  // front of cards.
  std::vector<std::string> all = upWords;
  all.insert(all.end(), handWords.begin(), handWords.end());
  for (const std::string& word : all) {
    const int number = cardNumber(word, taken);
    if (number == 0) {
      error = "\"" + word +
              "\" is no card: a rank A, 2 to 10 (or T), J, Q or K, a suit S, H, C or D before it "
              "if you like";
      return std::nullopt;
    }
    if (number < 0) {
      // The negated number is a rank from 1 to 13, itself a valid card number, so it can be looked
      // up for the name.
      error = "there are only four " + std::string(cardByNumber(-number).name) + "s in the deck";
      return std::nullopt;
    }
    // Only a word with a suit can get here, because a rank alone is given a free card.
    if (taken[static_cast<std::size_t>(number)]) {
      error = word + " is named twice";
      return std::nullopt;
    }
    taken[static_cast<std::size_t>(number)] = true;
    cards.push_back(cardByNumber(number));
  }
  Position p{cards.front(), Hand(cards.begin() + 1, cards.end())};
  const int total = getCardValue(p.hand);
  // Tested before the total of 21, which an ace and a king also make, so that a natural gets its
  // own message.
  if (p.hand.size() == 2 && isNatural(p.hand[0], p.hand[1])) {
    error = "a blackjack has nothing to decide: the round is settled at the deal";
  } else if (total > 21) {
    error = "the hand is bust (" + std::to_string(total) + "): nothing is left to decide";
  } else if (total == 21) {
    error = "the hand makes 21: its turn is over";
  } else {
    return p;
  }
  return std::nullopt;
}

// Nothing goes to out unless the position is valid. The heading's "best first" rests on the order
// in which the solver returns the moves.
bool printOptions(std::string_view text, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto position = parsePosition(text, error);
  if (!position) {
    err << "casino: " << error << "\n";
    return false;
  }
  Solver solver;
  const std::vector<Option> options = solver.options(position->hand, position->up);
  out << "Every move of";
  for (const Card& c : position->hand) out << " " << c.name;
  out << " against the dealer's " << position->up.name
      << ", best first (the mean result per credit of the opening stake, the dealer having no "
         "blackjack)\n";
  out << "  Move      Result  Pays\n";
  for (const Option& o : options) {
    char line[80];
    // The word is copied into a string because %s needs a terminating null, which a string_view
    // does not promise.
    std::snprintf(line, sizeof line, "  %-7s %+8.4f  %s\n", std::string(moveWord(o.move)).c_str(),
                  o.value.ev, odds::percent(o.value.hit).c_str());
    out << line;
  }
  if (position->up.isAce()) out << "  With the free insurance taken.\n";
  return true;
}

}  // namespace games::blackjack
