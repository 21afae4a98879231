/*
 * Draws modal alerts on the stage's alert layer and keeps the open ones in a list whose last entry
 * is the front-most. show() gives the alert an id, builds its view and returns at once. A button's
 * touch handler, press() and cancel() all end in close(), which drops the entry, removes the view
 * and then tells the listener. The handlers find their alert by id, so they do not depend on where
 * its entry sits in the list.
 */
#include "engine/alerts.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

namespace {
constexpr double kPanelWidth = 500;
constexpr double kButtonHeight = 76;
const Color kPanel = Color::hex(0x1F2428, 0.97);
const Color kGold = Color::hex(0xE3B341);
const Color kCream = Color::hex(0xFFF6E0);
}  // namespace

int Alerts::show(const std::string& title, const std::string& text,
                 const std::vector<std::string>& buttons, std::function<void(int)> listener) {
  // Ids count up from 1 and are not handed out again when an alert closes. An empty button list
  // becomes a single "OK", so the player can always dismiss the alert.
  Entry e{{next_++, title, text, buttons.empty() ? std::vector<std::string>{"OK"} : buttons},
          std::move(listener),
          nullptr};
  build(e);
  open_.push_back(std::move(e));
  return open_.back().info.id;
}

void Alerts::build(Entry& e) {
  auto root = std::make_shared<Group>();
  root->name = "alert";
  // The group's origin is the middle of the screen, so everything below is placed around 0, 0 and
  // the rotation turns the alert about its centre.
  root->x = rt_.w / 2, root->y = rt_.h / 2;
  root->rotation = rotation_;
  rt_.stage.alerts().insert(root);
  e.view = root;

  // A dim veil that swallows every touch below the alert.
  auto veil = newRect(*root, 0, 0, std::max(rt_.w, rt_.h) * 2, std::max(rt_.w, rt_.h) * 2,
                      Color{0, 0, 0, 0.55});
  veil->onTouch = [](TouchEvent&) { return true; };
  veil->onTap = [](TapEvent&) { return true; };

  TextStyle titleStyle{"system-bold", 34, kGold, Align::Center, kPanelWidth - 60};
  TextStyle bodyStyle{"system", 27, kCream, Align::Center, kPanelWidth - 60};
  const Size ts = measureText(titleStyle, e.info.title);
  const Size bs = measureText(bodyStyle, e.info.text);
  const std::size_t n = e.info.buttons.size();
  const bool stacked = n > 2;
  // More than two buttons are stacked, each taking 76 plus a gap of 12: three need 264. One or two
  // share a single row of 76.
  const double buttonsH = stacked ? static_cast<double>(n) * (kButtonHeight + 12) : kButtonHeight;
  const double panelH = 40 + ts.h + 18 + bs.h + 34 + buttonsH + 28;

  auto panel = newRect(*root, 0, 0, kPanelWidth, panelH, kPanel);
  panel->cornerRadius = 22;
  panel->stroke = kGold;
  panel->strokeWidth = 3;
  panel->name = "alert.panel";
  // y runs down from the top edge of the panel. Its steps of 40, 18 and 34 are the same ones
  // summed in panelH, so a change to one needs the other.
  double y = -panelH / 2 + 40;
  auto title = newText(*root, e.info.title, 0, y + ts.h / 2, titleStyle);
  title->name = "alert.title";
  y += ts.h + 18;
  auto body = newText(*root, e.info.text, 0, y + bs.h / 2, bodyStyle);
  body->name = "alert.text";
  y += bs.h + 34;

  // Two buttons are 200 wide with centres at -110 and 110, which leaves 20 between them and 40 at
  // each side. A single or stacked button is 420 wide.
  const double bw = stacked || n == 1 ? kPanelWidth - 80 : (kPanelWidth - 100) / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double bx = stacked || n == 1 ? 0 : (i == 0 ? -(bw / 2 + 10) : bw / 2 + 10);
    const double by = stacked
                          ? y + kButtonHeight / 2 + static_cast<double>(i) * (kButtonHeight + 12)
                          : y + kButtonHeight / 2;
    auto face = newRect(*root, bx, by, bw, kButtonHeight,
                        i + 1 == n ? Color::hex(0xC62828) : Color::hex(0x3A4148));
    face->cornerRadius = kButtonHeight / 2;
    face->stroke = Color::hex(0x000000, 0.35);
    face->strokeWidth = 1;
    face->name = "alert.button";
    auto label = newText(*root, e.info.buttons[i], bx, by,
                         TextStyle{"system-bold", 28, kCream, Align::Center, bw - 20});
    // The label lies over the face; without this it could take the touch meant for the button.
    label->hitTestable = false;
    const int id = e.info.id;
    // Buttons count from 1 because close() takes 0 to mean that none was pressed.
    const int index = static_cast<int>(i) + 1;
    // A raw pointer, because a shared one held by the face's own handler would keep the face alive
    // in a cycle.
    Rect* faceRaw = face.get();
    const Color idle = face->fill;
    face->onTouch = [this, id, index, faceRaw, idle](TouchEvent& ev) {
      // Only a touch that began on this button presses it.
      if (ev.phase != TouchPhase::Began && !(ev.stage && ev.stage->focus() == faceRaw)) {
        return true;
      }
      if (ev.phase == TouchPhase::Began) {
        if (ev.stage) ev.stage->setFocus(faceRaw);
        faceRaw->fill = Color{idle.r * 0.75, idle.g * 0.75, idle.b * 0.75, idle.a};
      } else if (ev.phase == TouchPhase::Moved) {
        faceRaw->fill = faceRaw->hit(ev.pos)
                            ? Color{idle.r * 0.75, idle.g * 0.75, idle.b * 0.75, idle.a}
                            : idle;
      } else if (ev.phase == TouchPhase::Ended) {
        faceRaw->fill = idle;
        // Lifting the finger off the button only restores its colour; the alert stays open.
        if (faceRaw->hit(ev.pos)) close(id, index);
      } else {
        faceRaw->fill = idle;
      }
      return true;
    };
  }
}

void Alerts::close(int id, int index) {
  auto it =
      std::find_if(open_.begin(), open_.end(), [id](const Entry& e) { return e.info.id == id; });
  // An id that is unknown or already closed is ignored, so a late cancel() does no harm.
  if (it == open_.end()) return;
  // The entry leaves the list before the listener runs, so the listener can show or close other
  // alerts without disturbing this one.
  Entry e = std::move(*it);
  open_.erase(it);
  e.view->removeSelf();
  if (index > 0 && e.listener) e.listener(index);
}

void Alerts::cancel(int id) {
  // Index 0 closes the alert without calling the listener.
  close(id, 0);
}

bool Alerts::press(const std::string& label) {
  if (open_.empty()) return false;
  const auto& b = open_.back().info.buttons;
  auto it = std::find(b.begin(), b.end(), label);
  if (it == b.end()) return false;
  // Of two buttons with the same label, the first is pressed.
  close(open_.back().info.id, static_cast<int>(it - b.begin()) + 1);
  return true;
}

void Alerts::setRotation(double degrees) {
  rotation_ = degrees;
  // Open alerts turn at once; later ones pick the angle up from rotation_ in build().
  for (auto& e : open_) e.view->rotation = degrees;
}

}  // namespace engine
