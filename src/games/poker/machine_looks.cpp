/*
 * Builds the picture paths for a machine's screens by appending fixed file names to its folder.
 * The folder is joined as it stands, so it must end in a slash: "x/" gives "x/title.png", but "x"
 * gives "xtitle.png". The scene names that registerMachine reads are not set here.
 */
#include "games/poker/machine_looks.h"

namespace games::poker {

TableLook tableLookIn(const std::string& folder, const std::string& background,
                      const std::string& table) {
  TableLook t;
  // Used whole, without the folder in front.
  t.background = background;
  t.table = table;
  t.title = folder + "title.png";
  t.meterCredits = folder + "meter_credits.png";
  t.meterBet = folder + "meter_bet.png";
  t.meterWin = folder + "meter_win.png";
  return t;
}

OfferLook offerLookIn(const std::string& folder, double drop) {
  // Filled by position, so the order must match OfferLook's members.
  return {folder + "buttons/doubleyourwin.png", folder + "buttons/text", folder + "buttons/", drop};
}

DealLook dealLookIn(const std::string& folder, const TableLook& table) {
  DealLook l;
  l.table = table;
  // Leaves the drop at 0.
  l.offer = offerLookIn(folder);
  l.hold = folder + "hold.png";
  l.coachMark = folder + "coach.png";
  l.buttons = folder + "buttons/";
  return l;
}

DoubleUpLook doubleUpLookIn(const std::string& folder, const TableLook& table) {
  DoubleUpLook l;
  l.table = table;
  l.offer = offerLookIn(folder);
  l.hold = folder + "hold.png";
  const std::string buttons = folder + "buttons/";
  l.drawIdle = buttons + "drawbutton.png";
  l.drawPressed = buttons + "drawbutton_on.png";
  // The inert buttons share the "_on" ending with the pressed draw button.
  l.inertPayTable = buttons + "paytablebutton_on.png";
  l.inertBet = buttons + "bet_on.png";
  l.inertBetMax = buttons + "betmax_on.png";
  l.dealerLabel = folder + "dealer.png";
  return l;
}

}  // namespace games::poker
