#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace backend::sdl {

// A string-keyed cache that drops its least recently used entries past a
// bound: a number of entries and, when given, a number of bytes (each put()
// says what its entry holds). The entry just put stays, whatever its size.
// find() takes the key by reference so a caller can reuse one key buffer and
// look up without allocating.
template <class V>
class Lru {
 public:
  explicit Lru(std::size_t capacity, std::size_t budget = 0)
      : capacity_(capacity ? capacity : 1), budget_(budget) {}

  V* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->value;
  }

  V& put(const std::string& key, V value, std::size_t bytes = 0) {
    if (find(key)) {
      Entry& e = entries_.front();
      e.value = std::move(value);
      bytes_ = bytes_ - e.bytes + bytes;
      e.bytes = bytes;
    } else {
      entries_.push_front(Entry{key, std::move(value), bytes});
      index_.emplace(key, entries_.begin());
      bytes_ += bytes;
    }
    while (entries_.size() > capacity_ || (budget_ && bytes_ > budget_ && entries_.size() > 1)) {
      bytes_ -= entries_.back().bytes;
      index_.erase(entries_.back().key);
      entries_.pop_back();
    }
    return entries_.front().value;
  }

  void clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    V value;
    std::size_t bytes;
  };
  std::size_t capacity_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace backend::sdl
