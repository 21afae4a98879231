#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace games::blackjack {

// The analysis's memo of values by a 64-bit key: open addressing in one
// array, since a split round looks up millions of small entries and a node
// per entry costs more than the values. The all-ones key is never used.
//
// Given a limit, a key lies within kProbes slots of its home slot, the table
// has that size from the start and a new key that finds no free slot takes
// its home slot from whatever was in it: the coach's memory stays bounded,
// and a value lost is only worked out again, the same. The table is zeroed
// memory (an empty slot holds 0, keys are stored plus one), which the
// system hands out page by page as it is touched: a bounded table costs no
// step a long clearing, nor growing.
template <typename V>
class Memo {
  static_assert(std::is_trivially_copyable_v<V>);

 public:
  // Without a limit the table grows as it fills; the limit is a power of 2.
  // Huge: a large table is mapped in huge pages where the system has them,
  // for work on many threads, where touching it page by page stops every
  // thread at each fault; a page's first touch then clears 2 MB at once.
  // Cleared later: a bounded table starts uncleared where the system hands
  // out no zeroed pages (the browser, whose calloc clears it all at once,
  // holding up a frame); clearSome() clears it a piece at a time, and it
  // must be cleared() before any other use.
  explicit Memo(std::size_t slotLimit = 0, bool huge = false, bool clearLater = false)
      : limit_(slotLimit), huge_(huge) {
    if (limit_ != 0) allocate(limit_, clearLater);
  }

  bool cleared() const { return clearedTo_ == size_; }
  // Clears up to `slots` more slots; whether the table is now cleared.
  bool clearSome(std::size_t slots) {
    const std::size_t n = std::min(slots, size_ - clearedTo_);
    if (n != 0) std::memset(static_cast<void*>(&slots_[clearedTo_]), 0, n * sizeof(Slot));
    clearedTo_ += n;
    return cleared();
  }

  // The value stored under key, or nullptr.
  const V* find(std::uint64_t key) const {
    if (size_ == 0) return nullptr;
    const std::uint64_t stored = key + 1;
    std::size_t i = index(key);
    for (std::size_t p = 0; p < probes(); ++p, i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (s.key == stored) return &s.value;
      if (s.key == 0) return nullptr;
    }
    return nullptr;
  }

  // Stores value under a key not stored now; returns the stored copy.
  const V& add(std::uint64_t key, const V& value) {
    if (size_ == 0 || (limit_ == 0 && (count_ + 1) * 4 > size_ * 3)) grow();
    for (;;) {
      std::size_t i = index(key);
      for (std::size_t p = 0; p < probes(); ++p, i = (i + 1) & mask()) {
        if (slots_[i].key == 0) {
          slots_[i] = {key + 1, value};
          ++count_;
          return slots_[i].value;
        }
      }
      if (limit_ != 0) break;
      grow();
    }
    Slot& home = slots_[index(key)];
    home = {key + 1, value};
    return home.value;
  }

  // Starts fetching the slot of key, for a find() soon after.
  void prefetch(std::uint64_t key) const {
    if (size_ != 0) __builtin_prefetch(&slots_[index(key)]);
  }

  // Entries stored (a bounded table counts those pushed out too).
  std::size_t size() const { return count_; }
  std::size_t bytes() const { return size_ * sizeof(Slot); }

 private:
  static constexpr std::size_t kProbes = 8;
  struct Slot {
    std::uint64_t key;  // 0: empty
    V value;
  };
  static constexpr std::size_t kMapFrom = std::size_t{1} << 21;
  struct Free {
    std::size_t bytes = 0;  // mapped; 0 from calloc
    void operator()(Slot* p) const {
#ifdef MADV_HUGEPAGE
      if (bytes != 0) {
        munmap(p, bytes);
        return;
      }
#endif
      std::free(p);
    }
  };

  std::size_t mask() const {
    return size_ - 1;
  }
  // A growing table is never full, so a search ends on an empty slot.
  std::size_t probes() const {
    return limit_ != 0 ? kProbes : size_;
  }
  std::size_t index(std::uint64_t key) const {
    // Fibonacci hashing: the keys are packed counts with few bits changing.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask();
  }
  void allocate(std::size_t slots, bool clearLater = false) {
    void* p = nullptr;
    std::size_t mapped = 0;
#ifdef MADV_HUGEPAGE
    const std::size_t bytes = slots * sizeof(Slot);
    if (huge_ && bytes >= kMapFrom) {
      p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      madvise(p, bytes, MADV_HUGEPAGE);
      mapped = bytes;
    }
#endif
#ifdef __EMSCRIPTEN__
    const bool later = clearLater && p == nullptr;
#else
    // Elsewhere a large calloc comes from zeroed pages, touched one by one.
    const bool later = false;
    (void)clearLater;
#endif
    if (p == nullptr)
      p = later ? std::malloc(slots * sizeof(Slot)) : std::calloc(slots, sizeof(Slot));
    if (p == nullptr) throw std::bad_alloc();
    slots_ = std::unique_ptr<Slot[], Free>(static_cast<Slot*>(p), Free{mapped});
    size_ = slots;
    clearedTo_ = later ? 0 : slots;
    count_ = 0;
  }
  void grow() {
    std::unique_ptr<Slot[], Free> old = std::move(slots_);
    const std::size_t oldSize = size_;
    allocate(oldSize == 0 ? 1024 : oldSize * 2);
    for (std::size_t i = 0; i < oldSize; ++i) {
      if (old[i].key != 0) add(old[i].key - 1, old[i].value);
    }
  }

  std::size_t limit_;
  bool huge_;
  std::unique_ptr<Slot[], Free> slots_;
  std::size_t size_ = 0;
  std::size_t clearedTo_ = 0;
  std::size_t count_ = 0;
};

}  // namespace games::blackjack
