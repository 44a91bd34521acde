// Measures frame pacing and CPU use of the real window on Qt's offscreen
// platform: for each frame wait, the frame period of ten Start runs begun at
// different phases of the 100 ms timer (median and spread), and the CPU time
// per wall second during the runs and during ten idle seconds after them.
//
//   frame_pacing [idle-seconds]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/qt_platform.h"
#include "ui/form1.h"

namespace {

constexpr int Runs = 10;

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

  std::printf(
      "| frame wait asked (ms) | frames | frame period (ms), median of %d runs | period / asked | "
      "spread between runs (ms) | CPU during run (s per s) | CPU idle after (s per s) |\n",
      Runs);
  std::printf("|---|---|---|---|---|---|---|\n");
  // A step of 10 degrees: 37 frames a run.
  window.Text8->setText(QStringLiteral("10"));
  const struct {
    int bar;
    int waitMs;
  } speeds[] = {{10, 10}, {110, 110}, {200, 200}, {210, 500}};
  for (const auto& speed : speeds) {
    window.VScroll1->setValue(speed.bar);
    const int frames = 37;
    std::vector<double> periods;
    double runSeconds = 0, runCpu = 0;
    for (int run = 0; run < Runs; ++run) {
      // Each run starts at another phase of the 100 ms timer.
      Idle(10 + run * 100 / Runs);
      QElapsedTimer wall;
      const double cpu = CpuSeconds();
      wall.start();
      window.Command1_Click();
      const double seconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
      runSeconds += seconds;
      runCpu += CpuSeconds() - cpu;
      periods.push_back(seconds * 1000 / frames);
    }
    std::sort(periods.begin(), periods.end());

    const double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Idle(idleMs);
    const double idleSeconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    const double idleCpu = CpuSeconds() - cpu;

    const double median = periods[periods.size() / 2];
    std::printf("| %d | %d | %.1f | %.3f | %.1f | %.3f | %.4f |\n", speed.waitMs, frames, median, median / speed.waitMs,
                periods.back() - periods.front(), runCpu / runSeconds, idleCpu / idleSeconds);
    std::fflush(stdout);
  }
  return 0;
}
