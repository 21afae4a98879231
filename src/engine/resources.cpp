/*
 * Turns a resource name into a path under the root by trying candidate files in order until one
 * exists. Names that fail are remembered until changed() clears them. The same mutex guards the
 * awaited and expected lists, which pass picture names on to whoever reads them ahead.
 */
#include "engine/resources.h"

#include <iostream>
#include <utility>

namespace engine {

std::string Resources::variantFor(const std::string& name, double scale) {
  const char* suffix = scale >= 3 ? "@4x" : scale >= 1.5 ? "@2x" : nullptr;
  if (!suffix) return name;
  const auto dot = name.rfind('.');
  const auto slash = name.rfind('/');
  // A dot before the last slash belongs to a folder, so "a.b/c" gets no suffix.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

bool Resources::exists(const std::string& name) const {
  std::error_code ec;
  for (const auto& file : candidatesFor(name, 1)) {
    if (std::filesystem::is_regular_file(root_ / file, ec)) return true;
  }
  return false;
}

std::vector<std::string> Resources::candidatesFor(const std::string& name, double scale) {
  std::vector<std::string> names;
  // Scale 3 yields "@4x", "@2x", plain; at 2 the repeated "@2x" is dropped; at 1.5 the 2.0 step is
  // skipped, yet 1.5 itself already gives "@2x".
  for (double s : {scale, 2.0, 1.0}) {
    if (s > scale) continue;
    std::string n = variantFor(name, s);
    if (names.empty() || n != names.back()) names.push_back(std::move(n));
  }
  const bool picture = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
  // An empty name is no picture, so front() is not reached for it.
  if (!picture || name.front() == '/') return names;
  std::vector<std::string> stored;
  for (auto& n : names) {
    stored.push_back(n.substr(0, n.size() - 4) + ".webp");
    stored.push_back(std::move(n));
  }
  return stored;
}

std::string Resources::resolve(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  for (const auto& file : candidatesFor(name, scale_)) {
    if (std::filesystem::is_regular_file(root_ / file, ec)) return (root_ / file).string();
  }
  std::lock_guard lock(mutex_);
  // insert() reports true only for a new name, which keeps repeated lookups from logging again.
  if (missing_.insert(name).second) std::cerr << "missing resource: " << name << "\n";
  return {};
}

void Resources::await(std::vector<std::string> names) {
  std::lock_guard lock(mutex_);
  awaited_ = std::move(names);
  ++awaitedVersion_;
}

std::vector<std::string> Resources::awaited() const {
  std::lock_guard lock(mutex_);
  return awaited_;
}

void Resources::changed(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    missing_.erase(name);
  }
  ++version_;
}

void Resources::expect(const std::vector<std::string>& names) {
  std::lock_guard lock(mutex_);
  expected_.insert(expected_.end(), names.begin(), names.end());
}

std::vector<std::string> Resources::takeExpected() const {
  std::lock_guard lock(mutex_);
  // Leaves the list empty, so each expected batch is handed out once.
  return std::exchange(expected_, {});
}

std::set<std::string> Resources::missing() const {
  std::lock_guard lock(mutex_);
  return missing_;
}

}  // namespace engine
