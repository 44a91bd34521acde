// fourbar: design a crank-rocker four-bar linkage and watch it move.
#include <QApplication>
#include <QStyleFactory>

#include "display/qt_platform.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  fourbar::QtPlatform platform;
  fourbar::Form1 window(platform);
  window.ShowCentred();
  return QApplication::exec();
}
