/*
 * Finds display objects by name and taps them through the stage, so tests need no coordinates.
 */
#include "fakes.h"

#include <gtest/gtest.h>

namespace services::testing {

engine::DisplayObject* find(const engine::DisplayObject& root, const std::string& name) {
  if (root.name == name) return const_cast<engine::DisplayObject*>(&root);
  if (root.kind() != engine::Kind::Group) return nullptr;
  for (const auto& c : static_cast<const engine::Group&>(root).children()) {
    if (auto* f = find(*c, name)) return f;
  }
  return nullptr;
}

void tapNamed(engine::Runtime& rt, const std::string& name) {
  auto* o = find(rt.stage.root(), name);
  ASSERT_NE(o, nullptr) << name;
  const auto b = o->localBounds();
  // The centre is worked out in the object's own space and then carried through its world
  // transform, so moved or scaled parents are allowed for.
  const auto p = o->worldTransform().apply({b.x + b.w / 2, b.y + b.h / 2});
  rt.stage.tap(p);
}

}  // namespace services::testing
