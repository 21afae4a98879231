/*
 * Keeps running sums instead of the samples; the mean and interval divide by the count, so add a
 * return first.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace testing_support {

// The mean of a seeded simulation's returns and its 99% interval.
struct Tally {
  std::int64_t n = 0;
  double sum = 0;
  double squares = 0;

  void add(double x) {
    ++n;
    sum += x;
    squares += x * x;
  }
  double mean() const { return sum / static_cast<double>(n); }
  double halfWidth99() const {
    const double m = mean();
    // Mean square less squared mean: returns 0 and 2 give 2 - 1 = 1.
    const double variance = (squares / static_cast<double>(n) - m * m);
    return 2.576 * std::sqrt(variance / static_cast<double>(n));
  }
  bool covers(double exact) const { return std::abs(mean() - exact) <= halfWidth99(); }
};

}  // namespace testing_support
