#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Maps the resource names the screens use to files, choosing the "@2x" or
// "@4x" variant of a picture by content scale. A picture named "a/b.png" may
// be stored as "a/b.webp" (lossless, a third of the size); the name stays the
// one the screens use.
class Resources {
 public:
  explicit Resources(std::filesystem::path root = {}) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path r) { root_ = std::move(r); }
  void setContentScale(double s) { scale_ = s; }
  double contentScale() const { return scale_; }

  // "" when neither the variant nor the plain file exists (logged once).
  std::string resolve(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Picks the variant name for a scale: "a/b.png" -> "a/b@2x.png" from 1.5, "@4x" from 3.
  static std::string variantFor(const std::string& name, double scale);
  // The files that may hold a name at a scale, best first: its variant, the
  // next smaller ones (a build may leave out "@4x"), then the plain name; a
  // relative ".png" as its ".webp" before itself.
  static std::vector<std::string> candidatesFor(const std::string& name, double scale);
  // Names that were asked for and not found (the placeholder list).
  std::set<std::string> missing() const;
  // A file was replaced on disk (a downloaded picture): whatever was read
  // from it before is stale. Caches compare version() to notice.
  void changed(const std::string& name);
  std::uint64_t version() const { return version_.load(); }
  // Pictures about to be shown (an advert that has loaded): a painter may
  // read them ahead, so that the frame that shows them need not, and keeps
  // them while they are awaited. Replaces the last list.
  void await(std::vector<std::string> names);
  std::vector<std::string> awaited() const;
  // Changes with every await.
  std::uint64_t awaitedVersion() const { return awaitedVersion_.load(); }
  // Pictures the next screen shows first, named while the one before it is
  // still up (the splash names the home screen's): a presenter may read them
  // on a thread of its own meanwhile, unlike awaited ones, which it reads at
  // its next frame and keeps. Each call adds to the list not yet taken.
  void expect(const std::vector<std::string>& names);
  // The names expected since the last call (the presenter's, once a frame).
  std::vector<std::string> takeExpected() const;

 private:
  std::filesystem::path root_;
  double scale_ = 1;
  mutable std::mutex mutex_;
  mutable std::set<std::string> missing_;
  mutable std::vector<std::string> expected_;
  std::atomic<std::uint64_t> version_{0};
  std::vector<std::string> awaited_;  // under mutex_
  std::atomic<std::uint64_t> awaitedVersion_{0};
};

}  // namespace engine
