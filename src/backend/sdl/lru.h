#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace backend::sdl {

// A string-keyed cache that drops its least recently used entries past a
// bound. find() takes the key by reference so a caller can reuse one key
// buffer and look up without allocating.
template <class V>
class Lru {
 public:
  explicit Lru(std::size_t capacity) : capacity_(capacity ? capacity : 1) {}

  V* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->second;
  }

  V& put(const std::string& key, V value) {
    if (auto* v = find(key)) {
      *v = std::move(value);
      return *v;
    }
    entries_.emplace_front(key, std::move(value));
    index_.emplace(key, entries_.begin());
    while (entries_.size() > capacity_) {
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
    return entries_.front().second;
  }

  void clear() {
    index_.clear();
    entries_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  using Entry = std::pair<std::string, V>;
  std::size_t capacity_;
  std::list<Entry> entries_;
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace backend::sdl
