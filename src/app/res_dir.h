#pragma once

// Where the generated art and sound are, found from the program's own place:
// beside it in the build tree (build/PRESET/res), or in the games' data folder
// of the tree it is installed in (/usr/games/casino and
// /usr/share/games/casino), wherever that tree was unpacked.

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

// The folders looked in, in order, for a program in folder exeDir.
std::vector<std::filesystem::path> resDirCandidates(const std::filesystem::path& exeDir);

// The first of them that holds the generated files (their manifest.txt).
std::optional<std::filesystem::path> findResDir(const std::filesystem::path& exeDir);

// The running program's own folder (argv0 when the system cannot say).
std::filesystem::path programDir(const char* argv0);

}  // namespace app
