// fourbar: design a crank-rocker four-bar linkage and watch it move.
#include <QApplication>
#include <QStyleFactory>

#include "app/command_line.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("fourbar"));
  QCoreApplication::setApplicationVersion(QStringLiteral(FOURBAR_VERSION));
  fourbar::CommandLine commandLine;
  {
    // The arguments are read before the window's toolkit starts, so that the
    // help, the version and usage errors need no display.
    const QCoreApplication reading(argc, argv);
    if (const auto done = commandLine.Parse(QCoreApplication::arguments())) return *done;
  }
  // A run without a window draws its pictures offscreen and needs no display.
  if (commandLine.WithoutWindow()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return commandLine.Run();
}
