#pragma once

// The art of a poker machine's sideways table, drawn for either machine in
// its own colours: the felt, the table print, the meters, the hold mark,
// the buttons, the double-up offer and the pay table sheet. All pictures
// are landscape, as the turned phone shows them.

#include <string>
#include <vector>

#include "common/style.h"

namespace assets::videopoker {

struct MachineStyle {
  std::string folder;  // "VideoPoker/" ...; buttons lie under folder + "buttons/"
  std::string title;   // the machine's name, printed on the table and the sheet
  Colour feltLight, feltDark;
  Colour panel;  // the dark glass of meters, banners and the sheet
};

// The landscape size every table picture covers (the largest content area).
constexpr double kTableW = 1140, kTableH = 720;

// The felt under everything.
void drawFelt(cairo_t* cr, double w, double h, const MachineStyle& style);
// The print over the felt: the bed of the card row (cards of cardW x cardH,
// step apart, centred cardsY below the middle) and the rails.
void drawTablePrint(cairo_t* cr, const MachineStyle& style, double cardW, double cardH, double step,
                    double cardsY);
void writeTitle(const std::string& path, const MachineStyle& style);
void writeMeters(const MachineStyle& style);
void writeLabel(const std::string& path, double w, double h, const std::string& words,
                Colour colour);
// The coach's mark over a card of the best hold: a glowing teal frame a
// margin wider than the card all round, a "BEST" tab on its top edge and a
// clear middle, unlike the hold mark in look and place.
void writeCoachFrame(const std::string& path, double cardW, double cardH, double margin);
void writeButtons(const MachineStyle& style);
void writeOffer(const MachineStyle& style);

// One row of a pay table sheet.
struct SheetRow {
  std::string hand;
  int multiplier;
};
// The pay table sheet: the rows with what each pays at three stakes, and
// the notes under them.
void drawSheet(cairo_t* cr, double w, double h, const MachineStyle& style,
               const std::vector<SheetRow>& rows, const std::vector<std::string>& notes);
// The sheet's lines of the return a poker machine gives, as the build worked
// it out from its rules ("videopoker", "deuceswild"), added to `notes`: the
// figures, and what a double-up above 100% means, so it reads as no misprint.
std::vector<std::string> withHouseNumbers(std::vector<std::string> notes, const std::string& game);

}  // namespace assets::videopoker
