#pragma once

#include <string>

#include "engine/display.h"

namespace app {

// Shrinks a text evenly until it is no wider than `width` content units
// (and grows it back to its own size when it fits again), so that a long
// balance or stake stays inside its box instead of running past it.
void fitWidth(engine::Text& t, double width);
// A new text for a box of that width, fitted to it.
void setFitted(engine::Text& t, const std::string& words, double width);

}  // namespace app
