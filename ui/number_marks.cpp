#include "ui/number_marks.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>

#include "kinematics/number_reading.h"
#include "kinematics/number_text.h"

namespace fourbar {

void MarkNumberField(QLineEdit& field) {
  const std::string text = field.text().toStdString();
  QString toolTip;
  switch (ClassifyNumberText(text)) {
    case NumberTextKind::NotANumber:
      toolTip = QCoreApplication::translate("NumberMarks", NotANumberToolTip);
      break;
    case NumberTextKind::Partial:
      // Say what the rule read, so that "12abc" is not taken for 0.
      toolTip = QCoreApplication::translate("NumberMarks", "不是數字，只讀作 ") +
                QString::fromStdString(FieldText(ReadNumber(text)));
      break;
    case NumberTextKind::Number:
    case NumberTextKind::Empty:
      break;
  }
  const bool marked = !toolTip.isEmpty();
  if (marked == field.property("notANumber").toBool() && field.toolTip() == toolTip) return;
  // The frame only: the field keeps its colours, taken before any sheet.
  if (!field.property("faceColour").isValid()) {
    field.setProperty("faceColour", field.palette().color(QPalette::Base).name());
    field.setProperty("textColour", field.palette().color(QPalette::Text).name());
  }
  field.setProperty("notANumber", marked);
  field.setToolTip(toolTip);
  field.setStyleSheet(marked
                          ? QStringLiteral("QLineEdit { border: 2px solid #FF0000; background-color: %1; color: %2; }")
                                .arg(field.property("faceColour").toString(), field.property("textColour").toString())
                          : QString());
}

}  // namespace fourbar
