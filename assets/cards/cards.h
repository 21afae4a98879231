#pragma once

// The card pictures as files: every table that shows cards writes them
// through here, so all decks come from the one painter.

#include <string>

#include "cards/back.h"
#include "cards/face.h"

namespace assets::cards {

// The 52 faces as folder + "s1.png" .. "d13.png" (suit letter, 1 ace .. 13 king).
void writeFaces(const std::string& folder);
void writeBack(const std::string& path, const BackColours& colours);

}  // namespace assets::cards
