#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/web/web_text.h"
#include "engine/display.h"
#include "engine/look_key.h"
#include "engine/resources.h"

namespace backend::web {

// Draws a display tree onto the page's canvas with the 2D context: each
// picture through its full transform, rectangles as paths, texts with the
// web fonts. Only the parts of the canvas where something changed since the
// last frame are drawn again (a still screen costs next to nothing, spinning
// reels only their window): the browser may paint canvases without a GPU.
// While the front of a screen moves over a still back, the back is kept
// drawn on a canvas of its own and each frame starts from a copy of it.
class CanvasPainter {
 public:
  CanvasPainter(WebText& text, const engine::Resources& resources)
      : text_(text), resources_(resources) {}

  // contentToPixels maps content units to canvas pixels; frame is the
  // content area on the canvas (nothing is drawn outside it). Returns
  // whether the canvas was drawn.
  bool draw(const engine::DisplayObject& root, const engine::Affine& contentToPixels,
            double pixelScale, const engine::RectF& frame, int canvasW, int canvasH);

  // Forces the next frame to be drawn whole.
  void invalidate() { whole_ = true; }
  std::int64_t framesDrawn() const { return drawn_; }
  // The share of the canvas drawn in the last frame that drew (0..1).
  double lastDrawnShare() const { return share_; }
  // How many items the back canvas holds now (0: none).
  std::size_t backdropItems() const { return backKeys_.size(); }

 private:
  struct Item {
    std::uint64_t key;  // how it looks and where
    engine::RectF box;  // canvas pixels it may touch
  };
  // An object as this frame's walk met it, kept for the drawing after.
  struct Met {
    const engine::DisplayObject* obj;
    engine::Affine world;
    double alpha;
    std::optional<engine::RectF> clip;
    engine::Visit visit() const { return {*obj, world, alpha, clip}; }
  };
  engine::RectF boxOf(const engine::Visit& v, bool clipped = true);
  void prepare(const engine::Visit& v);
  void drawOne(const engine::Visit& v);
  void drawPicture(const engine::Visit& v, const std::string& name,
                   const std::optional<engine::Color>& tint);
  void drawPlaceholder(const engine::Visit& v);
  void drawText(const engine::Visit& v, const engine::Text& t);
  void applyClip(const std::optional<engine::RectF>& clip);
  void updateBackdrop(int canvasW, int canvasH);
  int imageFor(const std::string& name);
  int pictureOf(const engine::DisplayObject& obj);

  WebText& text_;
  const engine::Resources& resources_;
  std::unordered_map<std::string, int> handles_;  // resource name -> page picture
  std::unordered_set<int> prepared_;              // pictures asked for before they showed
  double handlesScale_ = 0;
  std::uint64_t handlesVersion_ = 0;
  double pixelScale_ = 1;
  engine::RectF frame_, clip_;
  bool clipSet_ = false;
  // A few areas: each is a clip of its own for the browser.
  static constexpr std::size_t kMaxAreas = 8;
  std::vector<Item> items_, last_;
  engine::ChangedAreas areas_{kMaxAreas};
  std::vector<Met> visits_;  // this frame's, one per item
  std::vector<engine::RectF> dirty_;
  bool whole_ = true;
  std::uint64_t setup_ = 0;  // canvas size, frame and picture scale of the last frame
  std::int64_t drawn_ = 0;
  double share_ = 0;
  // The back: the items it holds, in order (none: no back), and for each
  // item of this frame whether the back shows it.
  std::vector<std::uint64_t> backKeys_;
  std::vector<bool> inBack_;
  std::size_t backAge_ = 0;                        // frames the back has served
  std::size_t wait_ = 0;                           // frames before the next back may be drawn
  std::unordered_set<std::uint64_t> earlierKeys_;  // the items of the frame before the last
  // The items drawn without their picture (still on its way), and the count
  // of arrivals the page had reported at the last frame.
  std::unordered_set<std::uint64_t> missed_;
  std::uint64_t drawing_ = 0;
  int generation_ = 0;
};

}  // namespace backend::web
