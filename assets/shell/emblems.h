#pragma once

// The emblem and accent colour of each game on its home tile, by tile id
// (1 Bingo ... 9 Keno).

#include "common/style.h"

#include <cairo.h>

#include <string>

namespace assets::shell {

struct GameLook {
  std::string name;
  Colour accent;
  void (*emblem)(cairo_t* cr, const Box& area);
};

constexpr int kGameCount = 9;
// id 1..9.
const GameLook& gameLook(int id);

}  // namespace assets::shell
