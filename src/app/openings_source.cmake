# Turns Blackjack's table of openings (IN, written by oddsgen) into a C++
# source (OUT) the app is linked with: a row per line, the hex floats as
# literals, so they are the analysis' figures to the bit. OUT is left alone
# when the table has not changed.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${IN} lines)
set(rows "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    continue()
  endif()
  string(REPLACE "\t" "," row "${line}")
  # The seventh field, the move, as a character.
  string(REGEX REPLACE "^([^,]*,[^,]*,[^,]*,[^,]*,[^,]*,[^,]*,)([A-Z]),"
         "\\1'\\2'," row "${row}")
  string(APPEND rows "      {${row}},\n")
endforeach()
if(rows STREQUAL "")
  set(body "  return {};")
else()
  set(body "  static const OpeningRow rows[] = {\n${rows}  };\n  return rows;")
endif()
file(CONFIGURE OUTPUT ${OUT} @ONLY CONTENT
"// Generated from the table of openings by openings_source.cmake at build time.
#include \"games/blackjack/odds_openings.h\"

namespace games::blackjack {

std::span<const OpeningRow> builtOpenings() {
@body@
}

}  // namespace games::blackjack
")
