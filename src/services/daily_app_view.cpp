/*
 * Puts the featured app's icon and banner overlay on screen and opens its store page. Once the
 * pictures are offered, a tap on the icon leads to the banner, whose download button leads to the
 * store. The icon and overlay are held by weak pointers, so whether one is shown follows from
 * whether its display object is still alive.
 */
#include <algorithm>
#include <iostream>

#include "engine/button.h"
#include "engine/runtime.h"
#include "services/call_log.h"
#include "services/daily_app_lib.h"
#include "services/overlay_frame.h"
#include "services/promotion_layer.h"

namespace services {

namespace fs = std::filesystem;
using namespace engine;

namespace {
// Room for the downloaded banner inside the panel, between its title and
// the download button.
constexpr double kBannerBoxW = 540, kBannerBoxH = 280;
constexpr double kCloseSize = 80, kDownloadW = 197, kDownloadH = 76;
}  // namespace

void DailyAppLib::offerPictures() {
  if (installed_) return;
  // Set before the icon checks, so showBanner can work even where the icon is hidden or its file
  // is absent.
  rt_.store().set("bannerAvailable", 1.0, true);
  const fs::path icon = docs_ / "icon.png";
  std::error_code ec;
  if (docs_.empty() || !iconAllowed_ || iconShown() || !fs::is_regular_file(icon, ec)) return;
  const auto size = checkPicture(icon);
  if (!size) return;
  const double w = size->width, h = size->height;
  // The centre sits a third of the icon's size inside the corner, so a sixth hangs over each edge:
  // at w = 90 the centre is 30 from rt_.w and 15 units stick out.
  auto img = newImage(promotionLayer(rt_.stage), icon.string(), w, h, rt_.w - w / 3, rt_.h - h / 3);
  img->name = "dailyAppIcon";
  // The handler belongs to the image, so it captures a plain pointer; a shared one would keep the
  // image alive and iconShown() true after removal.
  Image* raw = img.get();
  img->onTouch = [this, raw](TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        raw->alpha = 0.5;
        if (e.stage) e.stage->setFocus(raw);
        break;
      case TouchPhase::Moved:
        break;
      case TouchPhase::Ended:
        raw->alpha = 1;
        // A release away from the icon only restores its look.
        if (raw->hit(e.pos)) showBanner();
        break;
      case TouchPhase::Cancelled:
        raw->alpha = 1;
        break;
    }
    return true;
  };
  icon_ = img;
}

void DailyAppLib::showIcon() {
  iconAllowed_ = true;
  offerPictures();
}

void DailyAppLib::hideIcon() {
  log_.record("dailyAppLib.hideIcon");
  removeIcon();
  // Keeps later offerPictures calls from bringing the icon back until showIcon allows it again.
  iconAllowed_ = false;
}

void DailyAppLib::removeIcon() {
  if (auto i = icon_.lock()) i->removeSelf();
}

void DailyAppLib::showBanner() {
  log_.record("dailyAppLib.showBanner");
  if (!rt_.store().get("bannerAvailable") || installed_) {
    std::cerr << "No data to show\n";
    return;
  }
  const fs::path banner = docs_ / "banner.png";
  std::error_code ec;
  // An overlay that is still up ends the call here, so a second one is never stacked on it.
  if (docs_.empty() || !fs::is_regular_file(banner, ec) || bannerShown()) return;
  const auto size = checkPicture(banner);
  if (!size) return;

  auto root = newGroup(rt_.stage.system());
  root->name = "dailyAppBanner";
  overlay_ = root;
  // The veil covers the frame as the player sees it; on a sideways table the
  // panel stands up in the landscape frame at its own size.
  const OverlayFrame frame = placeOnFrame(*root, rt_);
  const double cx = frame.w / 2, cy = frame.h / 2;
  auto veil = newRect(*root, cx, cy, frame.w, frame.h, Color{0, 0, 0, 0.3});
  // Both handlers report the event as handled, which keeps touches beside the panel from reaching
  // the game below.
  veil->onTouch = [](TouchEvent&) { return true; };
  veil->onTap = [](TapEvent&) { return true; };
  newImage(*root, "dailyAppLib/banner_bg.png", kPanelW, kPanelH, cx, cy)->name =
      "dailyAppBanner.panel";
  // The smaller ratio keeps the proportions and fits both sides: 1080 x 1120 gives min(0.5, 0.25)
  // and is drawn 270 x 280. Small pictures are enlarged.
  const double k = std::min(kBannerBoxW / size->width, kBannerBoxH / size->height);
  newImage(*root, banner.string(), size->width * k, size->height * k, cx, cy - 30)->name =
      "dailyAppBanner.banner";

  const TextStyle textStyle{"system", 30, Color{1, 1, 1, 1}, Align::Center, kBannerBoxW};
  auto name =
      newText(*root, record_ ? record_->get("name").value_or("") : "", cx, cy - 200, textStyle);
  name->visible = false;
  auto description = newText(*root, record_ ? record_->get("description").value_or("") : "", cx,
                             cy + 140, textStyle);
  description->visible = false;

  const double panelRight = cx + kPanelW / 2, panelTop = cy - kPanelH / 2;
  auto close =
      newButton(*root, "dailyAppLib/close.png", "dailyAppLib/close_on.png", kCloseSize, kCloseSize,
                panelRight - kCloseSize / 2, panelTop + kCloseSize / 2, [this](TouchEvent&) {
                  if (auto o = overlay_.lock()) o->removeSelf();
                });
  close->name = "dailyAppBanner.close";
  // Leaves a third of the button's height, about 25 units, between it and the panel's lower edge.
  const double downloadBottom = cy + kPanelH / 2 - kDownloadH / 3;
  auto download = newButton(*root, "dailyAppLib/download.png", "dailyAppLib/download_on.png",
                            kDownloadW, kDownloadH, cx, downloadBottom - kDownloadH / 2,
                            [this](TouchEvent&) { openStorePage(); });
  download->name = "dailyAppBanner.download";
}

void DailyAppLib::openStorePage() {
  if (!record_) return;
  if (platformName_ == "Android") {
    const auto package = record_->get("Android");
    if (!package) return;
    // The name comes from the downloaded record, so its form is checked before it becomes part of
    // a URL.
    if (!isPackageName(*package)) {
      std::cerr << "dailyAppLib: not a package name: " << *package << "\n";
      return;
    }
    rt_.platform().openUrl(settings_.androidDetailsPage + *package);
    return;
  }
  // An opener that returns true ends the call; otherwise the store page needs a valid identifier
  // from the record.
  if (openLink_ && openLink_(settings_.fixedAppLink)) return;
  const auto id = record_->get("iPhone");
  if (!id || !isStoreId(*id)) {
    std::cerr << "dailyAppLib: no store identifier for the featured app\n";
    return;
  }
  rt_.platform().openUrl(settings_.iosAppPage + *id);
}

}  // namespace services
