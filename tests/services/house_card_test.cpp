#include "services/house_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes.h"
#include "services/video_card.h"

namespace services {
namespace {

using testing::TestRuntime;

struct Box {
  double x0, y0, x1, y1;
};

// Every visible object of the card, as a box on the content area.
template <class Fn>
void eachBox(const engine::Group& root, Fn fn) {
  engine::walkVisible(root, root.parent()->worldTransform(), [&](const engine::Visit& v) {
    const engine::RectF b = v.obj.localBounds();
    Box out{1e9, 1e9, -1e9, -1e9};
    for (const engine::Point p :
         {engine::Point{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}}) {
      const engine::Point q = v.world.apply(p);
      out = {std::min(out.x0, q.x), std::min(out.y0, q.y), std::max(out.x1, q.x),
             std::max(out.y1, q.y)};
    }
    fn(v.obj, out);
  });
}

// On every content area, upright and on a sideways table, a house advert
// and a video card cover the whole area: the background drawn for that frame
// reaches every edge, nothing of the card is cut, and on a sideways table it
// reads the way the table does.
TEST(HouseCard, CoversEveryAreaUprightAndSideways) {
  struct Area {
    double w, h;
  };
  for (const Area a : {Area{720, 960}, {640, 960}, {640, 1136}, {640, 1140}, {640, 1024}}) {
    for (const bool sideways : {false, true}) {
      SCOPED_TRACE(std::to_string(a.w) + "x" + std::to_string(a.h) +
                   (sideways ? " sideways" : " upright"));
      TestRuntime t;
      t.rt.w = a.w, t.rt.h = a.h;
      t.rt.sideways = sideways;
      auto video = std::make_unique<VideoCard>(t.rt, "videoAd", 5000, false, [](bool) {});
      const HouseCard card =
          buildHouseCard(t.rt.stage.system(), t.rt, nextHouseGame(), "houseAd", [] {});
      EXPECT_EQ(card.frame.landscape(), sideways);
      for (const auto& root : t.rt.stage.system().children()) {
        const auto& g = static_cast<const engine::Group&>(*root);
        bool background = false;
        eachBox(g, [&](const engine::DisplayObject& o, const Box& b) {
          const auto* img = dynamic_cast<const engine::Image*>(&o);
          if (img && img->path.rfind("ads/house_bg_", 0) == 0) {
            background = true;
            EXPECT_LE(b.x0, 1e-6);
            EXPECT_LE(b.y0, 1e-6);
            EXPECT_GE(b.x1, a.w - 1e-6);
            EXPECT_GE(b.y1, a.h - 1e-6);
            // Drawn for the frame: at most a hair wider than it.
            EXPECT_LE(b.x1 - b.x0, a.w + 4);
            EXPECT_LE(b.y1 - b.y0, a.h + 4);
            return;
          }
          EXPECT_GE(b.x0, -1e-6) << o.name;
          EXPECT_GE(b.y0, -1e-6) << o.name;
          EXPECT_LE(b.x1, a.w + 1e-6) << o.name;
          EXPECT_LE(b.y1, a.h + 1e-6) << o.name;
        });
        EXPECT_TRUE(background) << root->name;
        EXPECT_EQ(root->rotation, sideways ? -90 : 0) << root->name;
      }
    }
  }
}

// What a loaded advert has read ahead is what its card then shows, on every
// area and either way up.
TEST(HouseCard, ThePicturesReadAheadAreTheOnesItShows) {
  for (const double w : {720.0, 640.0}) {
    for (const bool sideways : {false, true}) {
      TestRuntime t;
      t.rt.w = w, t.rt.h = w == 720 ? 960 : 1140;
      t.rt.sideways = sideways;
      const std::vector<std::string> ahead = houseCardPictures(t.rt, upcomingHouseGame());
      const HouseCard card =
          buildHouseCard(t.rt.stage.system(), t.rt, nextHouseGame(), "houseAd", [] {});
      int shown = 0;
      eachBox(*card.root, [&](const engine::DisplayObject& o, const Box&) {
        const auto* img = dynamic_cast<const engine::Image*>(&o);
        if (!img || img->path.empty()) return;
        ++shown;
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), img->path), ahead.end())
            << img->path << (sideways ? " sideways" : " upright");
      });
      EXPECT_GE(shown, 3);
    }
  }
}

}  // namespace
}  // namespace services
