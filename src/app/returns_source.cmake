# Turns the table of returns (IN, written by oddsgen) into a C++ source (OUT)
# that the app is linked with, so its screens' texts state the same figures
# as the help pictures. OUT is left alone when the table has not changed.
cmake_minimum_required(VERSION 3.25)
file(READ ${IN} table)
file(CONFIGURE OUTPUT ${OUT} @ONLY CONTENT
"// Generated from returns.tsv by returns_source.cmake at build time.
#include \"games/odds.h\"

std::string_view games::odds::builtReturns() {
  return R\"tsv(@table@)tsv\";
}
")
