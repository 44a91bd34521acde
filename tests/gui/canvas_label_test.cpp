// A canvas label measures a one-line text once per text and font: its sizes
// stay those of a plain label whatever texts came before.
#include <gtest/gtest.h>

#include <QLabel>

#include "display/canvas.h"

namespace fourbar::testing {
namespace {

TEST(CanvasLabelTest, KeepsThePlainLabelsSizeForEveryTextAndFont) {
  CanvasLabel caption;
  QLabel plain;
  QFont big = caption.font();
  big.setPointSizeF(20.25);
  big.setBold(true);
  const struct {
    const char* text;
    bool bigFont;
  } steps[] = {{"θ= 0", false},  {"θ= 360", false}, {"θ= 0", false}, {"θ= 1.11", true},  {"θ= 0", true},
               {"θ= 360", true}, {"θ= 360", false}, {"", false},     {"<b>5</b>", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.text) + (step.bigFont ? " (big)" : ""));
    for (QLabel* label : {static_cast<QLabel*>(&caption), &plain}) {
      label->setFont(step.bigFont ? big : QFont());
      label->setText(QString::fromUtf8(step.text));
      label->adjustSize();
    }
    EXPECT_EQ(caption.size(), plain.size());
  }
}

}  // namespace
}  // namespace fourbar::testing
