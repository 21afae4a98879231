#include "app/fit_text.h"

namespace app {

void fitWidth(engine::Text& t, double width) {
  const double s = t.width() > width ? width / t.width() : 1.0;
  t.xScale = t.yScale = s;
}

// By reference: GCC 12 at -O3 takes a moved-in copy here for uninitialized
// (a false alarm that breaks the release build).
void setFitted(engine::Text& t, const std::string& words, double width) {
  t.setText(words);
  fitWidth(t, width);
}

}  // namespace app
