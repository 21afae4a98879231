#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/save_store.h"

namespace games::poker {

// Writes several keys that only make sense together (a stake taken from the
// balance, a win credited and cleared). When one write fails, the keys
// already written are put back as they were and the failure is thrown, so
// credits are never lost or made twice.
void writeTogether(engine::SaveStore& store,
                   std::initializer_list<std::pair<std::string, engine::Value>> writes);

// A stored whole number of credits; a missing, negative or unreadable value
// counts as 0.
double storedCredits(const engine::SaveStore& store, const std::string& key);

}  // namespace games::poker
