/*
 * Maps resource names to files under the root, preferring the variant for the display scale, and
 * remembers names that were not found.
 */
#include "engine/resources.h"

#include <iostream>

namespace engine {

std::string Resources::variantFor(const std::string& name, double scale) {
  const char* suffix = scale >= 3 ? "@4x" : scale >= 1.5 ? "@2x" : nullptr;
  if (!suffix) return name;
  const auto dot = name.rfind('.');
  const auto slash = name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

bool Resources::exists(const std::string& name) const {
  // With an error code the check does not throw on a file system error; it counts as not existing.
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / name, ec);
}

std::string Resources::resolve(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  const std::string variant = variantFor(name, scale_);
  if (variant != name && std::filesystem::is_regular_file(root_ / variant, ec)) {
    return (root_ / variant).string();
  }
  if (std::filesystem::is_regular_file(root_ / name, ec)) return (root_ / name).string();
  std::lock_guard lock(mutex_);
  // insert() reports only the first miss, so a name is logged once until changed() forgets it.
  if (missing_.insert(name).second) std::cerr << "missing resource: " << name << "\n";
  return {};
}

void Resources::changed(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    missing_.erase(name);
  }
  ++version_;
}

std::set<std::string> Resources::missing() const {
  std::lock_guard lock(mutex_);
  return missing_;
}

}  // namespace engine
