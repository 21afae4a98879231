#pragma once

// Pictures the game tables share.

#include <string>

namespace assets::common {

// The round blue home button with the cream house, in both looks.
void homeButton(const std::string& off, const std::string& on, double size);

}  // namespace assets::common
