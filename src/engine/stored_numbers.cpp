#include "engine/stored_numbers.h"

#include <algorithm>
#include <cmath>

namespace engine {

double saneCredits(double v) {
  if (!(v > 0)) return 0;  // NaN too
  if (v >= kMaxCredits) return kMaxCredits;
  return std::round(v * 100) / 100;
}

long long saneWhole(double v, long long lo, long long hi, long long fallback) {
  if (std::isnan(v)) return std::clamp(fallback, lo, hi);
  // Compared as doubles first, so that no out-of-range value is ever cast.
  if (v <= static_cast<double>(lo)) return lo;
  if (v >= static_cast<double>(hi)) return hi;
  return static_cast<long long>(std::floor(v));
}

}  // namespace engine
