# Turns a table written by oddsgen (IN) into a C++ source (OUT) that the app
# is linked with: by default the table of returns, so its screens' texts
# state the same figures as the help pictures; FN and HEADER name another
# table's function. OUT is left alone when the table has not changed.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED FN)
  set(FN games::odds::builtReturns)
  set(HEADER games/odds.h)
endif()
file(READ ${IN} table)
file(CONFIGURE OUTPUT ${OUT} @ONLY CONTENT
"// Generated from @IN@ by returns_source.cmake at build time.
#include \"@HEADER@\"

std::string_view @FN@() {
  return R\"tsv(@table@)tsv\";
}
")
