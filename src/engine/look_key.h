#pragma once

// What both painters draw anew each frame: how each object looks and where,
// as a key, and the areas where this frame's objects differ from the last's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/display.h"

namespace engine {

// How an object looks and where, folded into one number: two frames whose
// objects have the same keys in the same order look the same.
std::uint64_t lookKey(const Visit& v);

// An area of whole pixels.
struct PixelArea {
  int x = 0, y = 0, w = 0, h = 0;
};

// Adds a pixel area to a short list, joining it with those it overlaps
// much; past maxAreas the two nearest are joined, so a frame is drawn in a
// few areas. The areas may overlap.
void addArea(std::vector<PixelArea>& areas, const PixelArea& r, std::size_t maxAreas);

// The objects of the last frame drawn and of this one, each with where it
// may paint, and where the two differ.
class ChangedAreas {
 public:
  static constexpr std::size_t kMaxAreas = 32;
  explicit ChangedAreas(std::size_t maxAreas = kMaxAreas) : maxAreas_(maxAreas) {}

  // This frame's objects start; the last frame's are kept to compare with.
  void begin();
  void add(std::uint64_t key, const PixelArea& box) { now_.push_back({key, box}); }
  // Where this frame differs from the last: objects that came, went or
  // changed, at their old and new places. One drawn in another order among
  // the others (a card brought to the front) changes only where it paints.
  std::vector<PixelArea> changed() const;
  // Whether this frame is the last one with objects added and nothing else
  // changed, and nothing kept lies in front of them where they paint (an
  // alert or an advert put up over a still screen): then they alone, drawn
  // over the last frame, make this one. [first, end) are the added ones.
  bool addedInFront(std::size_t& first, std::size_t& end) const;

 private:
  struct Item {
    std::uint64_t key;
    PixelArea box;
  };
  std::size_t maxAreas_;
  std::vector<Item> now_, last_;
};

}  // namespace engine
