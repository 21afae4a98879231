#include "engine/runtime.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<SaveStore> store, Audio& audio, Platform& platform, double w,
                 double h)
    : scenes(*this),
      alerts(*this),
      w(w),
      h(h),
      store_(std::move(store)),
      random_(&sharedRandom),
      audio_(&audio),
      platform_(&platform) {}

Runtime::~Runtime() = default;

bool Runtime::key(const std::string& name, KeyPhase phase) {
  return keys.dispatch(KeyEvent{name, phase});
}

}  // namespace engine
