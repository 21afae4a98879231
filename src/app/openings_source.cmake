# Turns Blackjack's table of openings (IN, written by oddsgen) into a C++
# source (OUT) the app is linked with, a literal per line (one literal of the
# whole table is longer than compilers must take). OUT is left alone when
# the table has not changed.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${IN} lines)
set(body "")
foreach(line IN LISTS lines)
  string(APPEND body "      \"${line}\\n\",\n")
endforeach()
file(CONFIGURE OUTPUT ${OUT} @ONLY CONTENT
"// Generated from the table of openings by openings_source.cmake at build time.
#include \"games/blackjack/odds_openings.h\"

std::string games::blackjack::builtOpenings() {
  static const char* const lines[] = {
@body@      nullptr};
  std::string out;
  for (const char* const* line = lines; *line != nullptr; ++line) out += *line;
  return out;
}
")
