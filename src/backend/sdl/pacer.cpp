#include "backend/sdl/pacer.h"

#include <algorithm>

namespace backend::sdl {

double FramePacer::waitAfterFrame(double nowUs) {
  next_ = started_ ? next_ + kFrameUs : nowUs + kFrameUs;
  started_ = true;
  if (next_ < nowUs - kFrameUs) next_ = nowUs;  // more than a frame late
  return std::max(0.0, next_ - nowUs);
}

}  // namespace backend::sdl
