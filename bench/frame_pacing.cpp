// Measures frame pacing and CPU use of the real window on Qt's offscreen
// platform: for each frame wait, the frame period of a Start run and the CPU
// time per wall second during the run and during ten idle seconds after it.
//
//   frame_pacing [idle-seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "display/qt_platform.h"
#include "ui/form1.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void Idle(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int idleMs = argc > 1 ? std::atoi(argv[1]) * 1000 : 10000;

  fourbar::QtPlatform platform;
  fourbar::Form1 window(platform);
  window.ShowCentred();
  Idle(200);

  std::printf("| frame wait asked (ms) | frames | measured frame period (ms) | CPU during run (s per s) | CPU idle after (s per s) |\n");
  std::printf("|---|---|---|---|---|\n");
  // A step of 10 degrees: 37 frames a run.
  window.Text8->setText(QStringLiteral("10"));
  const struct {
    int bar;
    int waitMs;
  } speeds[] = {{10, 10}, {110, 110}, {200, 200}, {210, 500}};
  for (const auto& speed : speeds) {
    window.VScroll1->setValue(speed.bar);
    const int frames = 37;

    QElapsedTimer wall;
    double cpu = CpuSeconds();
    wall.start();
    window.Command1_Click();
    const double runSeconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    const double runCpu = CpuSeconds() - cpu;

    cpu = CpuSeconds();
    wall.restart();
    Idle(idleMs);
    const double idleSeconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    const double idleCpu = CpuSeconds() - cpu;

    std::printf("| %d | %d | %.1f | %.3f | %.4f |\n", speed.waitMs, frames, runSeconds * 1000 / frames,
                runCpu / runSeconds, idleCpu / idleSeconds);
    std::fflush(stdout);
  }
  return 0;
}
