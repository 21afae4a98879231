/*
 * Plays the part of a game network on the machine itself: scores go into the ScoreStore with the
 * clock's time, and the leaderboard is drawn from that store as an overlay. Callbacks passed to
 * start, login and setHighScore are put on scope_ with no delay, so callers see them after the
 * call has returned, as with a real network. showLeaderboards builds the overlay and registers a
 * "back" handler; closeLeaderboard undoes both, and the close button, the handler and the
 * destructor all go through it.
 */
#include "services/local_game_network.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/button.h"
#include "engine/runtime.h"
#include "services/house_games.h"

namespace services {

using namespace engine;

namespace {

std::string formatDate(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

}  // namespace

// Tries one significant digit more at a time until the text reads back as the same double; 17
// digits are enough for any finite one. 62.5 fails as "6e+01" and "62" and stops at "62.5". 5000
// stops at once as "5e+03", which the step below rewrites as "5000".
std::string formatAmount(double v) {
  char buf[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  std::string s = buf;
  // %g turns large whole numbers into exponents; show those whole.
  if (s.find('e') != std::string::npos && std::abs(v) < 1e15 && std::trunc(v) == v) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
    s = buf;
  }
  return s;
}

LocalGameNetwork::LocalGameNetwork(Runtime& rt, std::unique_ptr<ScoreStore> scores)
    : rt_(rt), scores_(std::move(scores)), scope_(rt.loop) {}

LocalGameNetwork::~LocalGameNetwork() {
  closeLeaderboard();
}

void LocalGameNetwork::start(const std::string&, std::function<void()> onReady) {
  // Networks answer later, never inside the call.
  if (onReady) scope_.after(0, std::move(onReady));
}

void LocalGameNetwork::login(bool, std::function<void()> listener) {
  if (listener) scope_.after(0, std::move(listener));
}

void LocalGameNetwork::setHighScore(const std::string& category, double value,
                                    std::function<void()> posted) {
  scores_->add(category, ScoreEntry{value, rt_.clock.seconds()});
  if (posted) scope_.after(0, std::move(posted));
}

// May be called at any time, shown or not: the key handler is removed once because backKey_ is
// reset, and an expired view_ is skipped.
void LocalGameNetwork::closeLeaderboard() {
  if (backKey_) rt_.keys.remove(*backKey_);
  backKey_.reset();
  if (auto v = view_.lock()) v->removeSelf();
}

void LocalGameNetwork::showLeaderboards(const std::string& category, const std::string&) {
  // A second overlay would overwrite backKey_, and the first handler could then no longer be
  // removed.
  if (leaderboardShown()) return;
  auto root = newGroup(rt_.stage.system());
  root->name = "leaderboard";
  view_ = root;
  // Like the network's own screen, "back" closes it and goes no further.
  backKey_ = rt_.keys.add([this](const KeyEvent& e) {
    // Both press and release are consumed, but only the release closes. Closing on the press would
    // remove this handler and leave the release to whatever handles keys next.
    if (e.name != "back" || !leaderboardShown()) return false;
    if (e.phase == KeyPhase::Up) closeLeaderboard();
    return true;
  });
  const double cx = rt_.w / 2, cy = rt_.h / 2;
  constexpr double kPanelW = 560, kRowH = 58, kHead = 190;
  const auto rows = scores_->best(category, kRows);
  // The panel fits the scores it lists, with room for a few when there are none.
  const double shown = static_cast<double>(std::max<std::size_t>(rows.size(), 3));
  // With no scores the height is 190 + 3 * 58 + 48 = 412; with the full ten rows it is 818.
  const double panelH = kHead + shown * kRowH + 48;

  auto veil = newRect(*root, cx, cy, rt_.w, rt_.h, Color{0, 0, 0, 0.6});
  veil->onTouch = [](TouchEvent&) { return true; };
  veil->onTap = [](TapEvent&) { return true; };
  auto panel = newRect(*root, cx, cy, kPanelW, panelH, house::kDark);
  panel->cornerRadius = 28;
  panel->stroke = house::kGold;
  panel->strokeWidth = 3;
  const double top = cy - panelH / 2;
  auto trophy = newImage(*root, "home/leaderboard_off.png", 84, 83, cx, top + 4);
  trophy->hitTestable = false;
  newText(*root, "LEADERBOARD", cx, top + 82, TextStyle{"system-bold", 40, house::kGold})->name =
      "leaderboard.title";
  newText(*root, "Your best balances", cx, top + 124,
          TextStyle{"system", 24, Color{house::kCream.r, house::kCream.g, house::kCream.b, 0.75}});

  const double left = cx - kPanelW / 2 + 40, right = cx + kPanelW / 2 - 40;
  const double headY = top + kHead - 22;
  const TextStyle head{"system-bold", 20, house::kGold};
  newText(*root, "RANK", left, headY, head)->anchorX = 0;
  newText(*root, "SCORE", cx + 30, headY, head)->anchorX = 1;
  newText(*root, "DATE", right, headY, head)->anchorX = 1;
  if (rows.empty()) {
    // Row 1.5 is the middle of the three-row space kept for an empty list.
    newText(*root, "No scores yet", cx, top + kHead + 1.5 * kRowH,
            TextStyle{"system", 30, house::kCream})
        ->name = "leaderboard.empty";
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The half row centres the text in its row: the first lies 190 + 29 = 219 below the panel's
    // top.
    const double y = top + kHead + (static_cast<double>(i) + 0.5) * kRowH;
    if (i % 2 == 0) {
      auto band = newRect(*root, cx, y, kPanelW - 40, kRowH - 6, Color{1, 1, 1, 0.06});
      band->cornerRadius = 12;
      band->hitTestable = false;
    }
    const TextStyle style{"system-bold", 30, i == 0 ? house::kGold : house::kCream};
    auto rank = newText(*root, std::to_string(i + 1) + ".", left, y, style);
    rank->anchorX = 0;
    auto score = newText(*root, formatAmount(rows[i].value), cx + 30, y, style);
    score->anchorX = 1;
    score->name = "leaderboard.score";
    auto date =
        newText(*root, formatDate(rows[i].time), right, y, TextStyle{"system", 26, house::kCream});
    date->anchorX = 1;
    date->name = "leaderboard.date";
  }
  auto close = newButton(*root, "ads/close_off.png", "ads/close_on.png", house::kCloseSize,
                         house::kCloseSize, cx + kPanelW / 2 - 20, top + 20,
                         [this](TouchEvent&) { closeLeaderboard(); });
  close->name = "leaderboard.close";
}

}  // namespace services
