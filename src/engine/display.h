#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Group;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  Point pos;    // content units
  Point start;  // where this touch began
  class DisplayObject* target = nullptr;
  class Stage* stage = nullptr;  // for setFocus
};

struct TapEvent {
  Point pos;
  class DisplayObject* target = nullptr;
};

enum class Kind { Group, Image, Text, Rect, Sprite };
const char* kindName(Kind k);

// A node of the display tree. Objects are owned by their parent group
// (shared_ptr); timers and tweens only ever hold weak references, so a
// removed object is never touched again.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject() = default;
  virtual Kind kind() const = 0;

  // Size of the object's own box before scale (groups: their children's box).
  virtual double width() const { return 0; }
  virtual double height() const { return 0; }
  virtual void setWidth(double) {}
  virtual void setHeight(double) {}

  double x = 0, y = 0;
  double anchorX = 0.5, anchorY = 0.5;  // ignored by groups
  double alpha = 1, rotation = 0, xScale = 1, yScale = 1;
  bool visible = true;
  // Objects that never take touches (a scroll view's backdrop, decoration).
  bool hitTestable = true;
  std::string name;
  std::string id;  // the builders' optional id

  // Listeners return true when they handled the event, which stops it.
  std::function<bool(TouchEvent&)> onTouch;
  std::function<bool(TapEvent&)> onTap;

  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // Takes the object out of its group; its tweens stop and its listeners
  // are never called again.
  void removeSelf();
  void toFront();
  void toBack();

  // Transform from this object's local frame to its parent's.
  Affine localTransform() const;
  // Transform from this object's local frame to content units.
  Affine worldTransform() const;
  bool visibleInTree() const;
  // Local box: for a leaf, the anchored box around (0, 0).
  virtual RectF localBounds() const;
  // Whether a content-unit point falls on this object (through rotation and scale).
  virtual bool hit(Point content) const;

 protected:
  friend class Group;
  Group* parent_ = nullptr;
  bool removed_ = false;
  virtual void markRemoved();

 private:
  void moveInParent(bool front);
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
 public:
  Kind kind() const override { return Kind::Group; }
  double width() const override { return localBounds().w; }
  double height() const override { return localBounds().h; }
  RectF localBounds() const override;
  bool hit(Point content) const override;

  // Adds (or moves) an object to the front of this group.
  template <class T>
  std::shared_ptr<T> insert(std::shared_ptr<T> obj) {
    insertObject(obj);
    return obj;
  }
  void insertObject(const ObjectPtr& obj);
  void insertAt(std::size_t index, const ObjectPtr& obj);
  void remove(DisplayObject* obj);
  void clear();
  const std::vector<ObjectPtr>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }

  // Content clip (local units) for scroll views; none by default.
  std::optional<RectF> clip;

 protected:
  void markRemoved() override;

 private:
  friend class DisplayObject;
  std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject {
 public:
  Image(std::string path, double w, double h) : path(std::move(path)), w_(w), h_(h) {}
  Kind kind() const override { return Kind::Image; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double v) override { w_ = v; }
  void setHeight(double v) override { h_ = v; }
  std::string path;
  std::optional<Color> tint;

 private:
  double w_, h_;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  std::string font;  // documented font name; the backend maps it
  double size = 24;
  Color color{1, 1, 1, 1};
  Align align = Align::Center;
  double wrapWidth = 0;  // 0: one line
};

// Measures texts for layout and hit testing; the backend provides it.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Size measure(const TextStyle& style, const std::string& text) = 0;
};
// The process-wide measurer (set by the backend; a rough estimate without one).
void setTextMeasurer(TextMeasurer* m);
Size measureText(const TextStyle& style, const std::string& text);
// A rough average advance, for layout without any font.
Size estimateText(const TextStyle& style, const std::string& text);

class Text : public DisplayObject {
 public:
  Text(std::string text, TextStyle style) : style_(std::move(style)), text_(std::move(text)) {}
  Kind kind() const override { return Kind::Text; }
  double width() const override { return size().w; }
  double height() const override { return size().h; }
  const std::string& text() const { return text_; }
  void setText(std::string t) {
    if (t != text_) text_ = std::move(t), measured_.reset();
  }
  const TextStyle& style() const { return style_; }
  void setColor(Color c) { style_.color = c; }
  void setSize(double s) { style_.size = s, measured_.reset(); }

 private:
  Size size() const;
  TextStyle style_;
  std::string text_;
  mutable std::optional<Size> measured_;
};

class Rect : public DisplayObject {
 public:
  Rect(double w, double h, Color fill = {1, 1, 1, 1}) : fill(fill), w_(w), h_(h) {}
  Kind kind() const override { return Kind::Rect; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double v) override { w_ = v; }
  void setHeight(double v) override { h_ = v; }
  Color fill;
  std::optional<Color> stroke;
  double strokeWidth = 0;
  double cornerRadius = 0;

 private:
  double w_, h_;
};

// A frame-picture animation. Time comes from the loop via advanceTo().
class Sprite : public DisplayObject {
 public:
  Sprite(std::vector<std::string> frames, double w, double h, double frameMs, bool loop)
      : frames(std::move(frames)), frameMs(frameMs), loop(loop), w_(w), h_(h) {
    ++live_;
  }
  ~Sprite() override { --live_; }
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  // How many sprites exist: the loop looks for them only when there are any.
  static int live() { return live_; }
  Kind kind() const override { return Kind::Sprite; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setWidth(double v) override { w_ = v; }
  void setHeight(double v) override { h_ = v; }

  void play() { playing_ = true, started_ = -1; }
  void pause() { playing_ = false; }
  void setFrame(std::size_t i) { frame_ = i < frames.size() ? i : 0; }
  std::size_t frame() const { return frame_; }
  bool playing() const { return playing_; }
  const std::string& currentPath() const;
  void advanceTo(double nowMs);
  std::function<void()> onEnded;  // a non-looping sequence reached its last frame

  std::vector<std::string> frames;
  double frameMs;
  bool loop;

 private:
  double w_, h_;
  static inline int live_ = 0;
  bool playing_ = false;
  double started_ = -1;
  std::size_t frame_ = 0;
};

// Factories that place the object in a group at (x, y).
std::shared_ptr<Image> newImage(Group& parent, const std::string& path, double w, double h,
                                double x, double y);
std::shared_ptr<Text> newText(Group& parent, const std::string& text, double x, double y,
                              TextStyle style);
std::shared_ptr<Rect> newRect(Group& parent, double x, double y, double w, double h,
                              Color fill = {1, 1, 1, 1});
std::shared_ptr<Group> newGroup(Group& parent);

// One visible object as drawn: its transform to content units (or to the
// presenter's frame when a base is given), its effective alpha, and the
// axis-aligned clip of the scroll views around it, in the same units.
struct Visit {
  const DisplayObject& obj;
  Affine world;
  double alpha;
  std::optional<RectF> clip;
};
// Calls fn for every visible object, back-most first.
void walkVisible(const DisplayObject& root, const Affine& base,
                 const std::function<void(const Visit&)>& fn);

}  // namespace engine
