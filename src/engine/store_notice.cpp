/*
 * Builds the message from what was salvaged, with separate wording for nothing, for values without
 * a balance and for values with one.
 */
#include "engine/store_notice.h"

#include "engine/number_text.h"
#include "engine/stored_numbers.h"

namespace engine {

std::string salvageNotice(const Salvaged& s) {
  std::string text =
      "Your saved game could not be opened (" + s.why + "), so a fresh one was started. ";
  if (s.kept == 0) {
    text += "Nothing could be read from it: you start again with 5000 credits.";
  } else {
    // With kept 1 and no balance: "Kept from it: 1 saved value; your balance could not be
    // read...".
    text += "Kept from it: " + std::to_string(s.kept) +
            (s.kept == 1 ? " saved value" : " saved values");
    if (s.balance) {
      text +=
          ", your balance of " + shortestFixed(saneCredits(*s.balance)) + " credits among them.";
    } else {
      text += "; your balance could not be read and starts again at 5000 credits.";
    }
  }
  if (!s.where.empty()) text += " " + s.where;
  return text;
}

}  // namespace engine
