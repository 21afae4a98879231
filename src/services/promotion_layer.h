#pragma once

namespace engine {
class Group;
class Stage;
}  // namespace engine

namespace services {

// A layer just below the system layer for small promotions (the bottom
// banner, the corner icon) that must leave the screen under them usable: a
// non-empty system layer takes every touch. Made on first use.
engine::Group& promotionLayer(engine::Stage& stage);

}  // namespace services
