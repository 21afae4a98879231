#include "engine/runtime.h"

#include <iostream>

namespace engine {

Runtime::Runtime(std::unique_ptr<SaveStore> store, Audio& audio, Platform& platform, double w,
                 double h)
    : alerts(*this),
      scenes(*this),
      w(w),
      h(h),
      store_(std::move(store)),
      random_(&sharedRandom),
      audio_(&audio),
      platform_(&platform),
      worker_(std::make_unique<FrameSlicedWorker>(loop)) {
  // Sprite sequences follow the loop's time while they are on screen.
  loop.onFrame([this](Ms now) {
    if (Sprite::live() > 0) advanceSprites(stage.root(), now);
  });
}

void Runtime::advanceSprites(DisplayObject& o, Ms now) {
  if (!o.visible) return;
  if (o.kind() == Kind::Sprite) {
    static_cast<Sprite&>(o).advanceTo(static_cast<double>(now));
  } else if (o.kind() == Kind::Group) {
    // A sprite's end callback may change the group; walk a copy.
    const auto kids = static_cast<Group&>(o).children();
    for (const auto& c : kids) advanceSprites(*c, now);
  }
}

Runtime::~Runtime() {
  // Scenes close their alerts and cancel their timers as they go, so they
  // go while alerts, keys and the loop still stand.
  scenes.clear();
}

bool Runtime::key(const std::string& name, KeyPhase phase) {
  if (!backAndMenuKeys && (name == "back" || name == "menu")) return false;
  return keys.dispatch(KeyEvent{name, phase});
}

void Runtime::reportFailure(const std::exception& e) {
  std::cerr << "casino: " << e.what() << '\n';
  const auto* open = alerts.top();
  if (open && open->title == kFailureTitle && open->text == kFailureText) return;
  alerts.show(kFailureTitle, kFailureText, {"OK"});
}

}  // namespace engine
