#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/save_store.h"

namespace engine {

// The rows of the store's table read straight off the pages of a damaged
// database file and of its journal, where SQLite itself stops at the first
// bad page. A row of key, type ("number", "string" or "boolean") and value
// is taken wherever a page holds one whole; for a key found more than once
// the journal's latest copy wins, then the highest row number.
std::vector<std::pair<std::string, Value>> storeRowsOnPages(const std::filesystem::path& file);

}  // namespace engine
