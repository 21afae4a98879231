/*
 * Finds the group named "promotions" among the root's children, or makes it at the system layer's
 * own index, which puts it just below that layer; if the root has no system layer, it goes last.
 */
#include "services/promotion_layer.h"

#include <memory>

#include "engine/stage.h"

namespace services {

using namespace engine;

Group& promotionLayer(Stage& stage) {
  static constexpr const char* kName = "promotions";
  Group& root = stage.root();
  for (const auto& c : root.children()) {
    if (c->name == kName && c->kind() == Kind::Group) return static_cast<Group&>(*c);
  }
  auto layer = std::make_shared<Group>();
  layer->name = kName;
  const auto& kids = root.children();
  std::size_t at = kids.size();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (kids[i].get() == &stage.system()) at = i;
  }
  root.insertAt(at, layer);
  return *layer;
}

}  // namespace services
