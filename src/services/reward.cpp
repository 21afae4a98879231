/*
 * Adds a reward and whatever is still owed to `cs` in one write. The debt lives in this object's
 * memory only.
 */
#include "services/reward.h"

#include <exception>
#include <iostream>

#include "engine/runtime.h"
#include "engine/stored_numbers.h"

namespace services {

bool RewardCredit::credit(double amount, const std::string& title,
                          const std::string& congratulation) {
  const double due = owed_ + amount;
  try {
    rt_.store().set("cs", engine::getCredits(rt_.store(), "cs") + due, true);
  } catch (const std::exception& e) {
    std::cerr << "reward: could not store " << due << " credits: " << e.what() << "\n";
    owed_ = due;
    rt_.alerts.show(title, "Your credits could not be saved. Please try again.", {"OK"});
    return false;
  }
  // Cleared only once the write went through: 100 owed and 100 new store 200 together.
  owed_ = 0;
  if (onCredited) onCredited(due);
  rt_.alerts.show(title, congratulation, {"OK"});
  return true;
}

}  // namespace services
