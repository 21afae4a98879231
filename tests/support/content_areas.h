#pragma once

// The five content areas the app is laid out for, by their device names.

namespace testing_support {

struct ContentArea {
  const char* device;
  double w, h;
};

inline constexpr ContentArea kContentAreas[] = {{"ipad", 720, 960},
                                                {"iphone", 640, 960},
                                                {"iphone-tall", 640, 1136},
                                                {"android-tall", 640, 1140},
                                                {"android", 640, 1024}};

}  // namespace testing_support
