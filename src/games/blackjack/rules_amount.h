#pragma once

#include "app/amount.h"

namespace games::blackjack {

using app::formatAmount;

}  // namespace games::blackjack
