#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What became of a saved game that could not be opened, for the player.
struct Salvaged {
  std::string why;                // "it is damaged", ...
  std::size_t kept = 0;           // values read from it into the fresh store
  std::optional<double> balance;  // the balance among them, when it was read
  std::string where;              // a sentence saying where the old data lies
};

// The text told once, on screen, at the start after a fresh store was made.
std::string salvageNotice(const Salvaged& s);

}  // namespace engine
