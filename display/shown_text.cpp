#include "display/shown_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "kinematics/window_text.h"

namespace fourbar {

QString ShownLine(const QString& line) {
  return QCoreApplication::translate(CoreTextContext, line.toUtf8().constData());
}

QString ShownText(const std::string& coreText) {
  QStringList lines = QString::fromStdString(coreText).split(QLatin1Char('\n'));
  for (QString& line : lines) line = ShownLine(line);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace fourbar
