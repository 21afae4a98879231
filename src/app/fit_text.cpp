#include "app/fit_text.h"

namespace app {

void fitWidth(engine::Text& t, double width) {
  const double s = t.width() > width ? width / t.width() : 1.0;
  t.xScale = t.yScale = s;
}

void setFitted(engine::Text& t, std::string words, double width) {
  t.setText(std::move(words));
  fitWidth(t, width);
}

}  // namespace app
