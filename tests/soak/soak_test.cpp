// Hundreds of Starts in a row through the real window with random inputs,
// clicks and Saves: nothing crashes or hangs, and memory stays flat.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iostream>
#include <random>

#include "tests/gui/window_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define FOURBAR_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOURBAR_ADDRESS_SANITIZER
#endif
#endif

namespace fourbar::testing {
namespace {

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Soak : public WindowTest {
 protected:
  std::mt19937 random{20261220};

  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

  QString LengthText() {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
        return "0";
      case 1:
        return QString::number(-Uniform(0, 300));
      case 2:
        return "1E300";
      case 3:
        return "abc";
      case 4:
        return "";
      default:
        return QString::number(Uniform(1, 400));
    }
  }

  void RandomInputs() {
    if (Chance(0.6)) {
      // A crank-rocker like the default one, scaled: it passes the design check.
      const double scale = Uniform(0.2, 2.0);
      form->Text1->setText(QString::number(150 * scale));
      form->Text2->setText(QString::number(105 * scale));
      form->Text3->setText(QString::number(225 * scale));
      form->Text4->setText(QString::number(195 * scale));
      form->Text5->setText(LengthText());
    } else {
      for (QLineEdit* field : {form->Text1, form->Text2, form->Text3, form->Text4, form->Text5}) {
        field->setText(LengthText());
      }
    }
    form->Text6->setText(QString::number(Uniform(-90, 90)));
    form->Text7->setText(Chance(0.1) ? "&HFFFF" : QString::number(Uniform(-180, 180)));
    form->Text8->setText(Chance(0.05) ? "0" : QString::number(Uniform(0.5, 400)));
    form->Text11->setText(Chance(0.1) ? "xyz" : QString::number(Uniform(-30, 450)));
  }

  // One Start; a step of 0 repeats its first frame until an edit ends it.
  void Start() {
    platform.At(platform.now + 2.0, [this] {
      QTest::keyClicks(form->Text10, "5");
      form->Text10->setText("5");
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    platform.actions.clear();
  }

  void Round(int i) {
    RandomInputs();
    Start();
    if (Chance(0.3)) {
      PressCanvasPixel(std::uniform_int_distribution<int>(0, 728)(random),
                       std::uniform_int_distribution<int>(0, 639)(random),
                       Chance(0.8) ? Qt::LeftButton : Qt::RightButton);
    }
    if (Chance(0.3)) {
      platform.answers.push_back(QStringLiteral("soak-%1.scr").arg(i % 5));
      QTest::mouseClick(form->Command3, Qt::LeftButton);
    }
  }
};

TEST_F(Soak, HundredsOfStartsWithRandomInputs) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  const QSignalBlocker timerQuiet(form->Timer1);
  SetSpeedBar(10);

  constexpr int WarmUp = 300;
  const int Runs =
      qEnvironmentVariableIntValue("FOURBAR_SOAK_RUNS") > 0 ? qEnvironmentVariableIntValue("FOURBAR_SOAK_RUNS") : 700;
  for (int i = 0; i < WarmUp; ++i) Round(i);
  const long before = ResidentKilobytes();
  for (int i = WarmUp; i < Runs; ++i) Round(i);
  const long after = ResidentKilobytes();
  QDir::setCurrent(previous);

  std::cout << "soak: " << Runs << " Starts, " << platform.messages.size() << " messages; resident " << before
            << " kB after warm-up, " << after << " kB at the end\n";
  RecordProperty("resident_kb_before", static_cast<int>(before));
  RecordProperty("resident_kb_after", static_cast<int>(after));
  EXPECT_FALSE(platform.ended);
  for (const auto& m : platform.messages) {
    EXPECT_FALSE(m.text.contains("nan") || m.text.contains("inf")) << m.text.toStdString();
  }
  for (QLineEdit* field : {form->Text12, form->Text13, form->Text14}) {
    EXPECT_FALSE(field->text().contains("nan") || field->text().contains("inf"));
  }
  // AddressSanitizer holds freed memory back on purpose; LeakSanitizer
  // checks that build instead.
#ifndef FOURBAR_ADDRESS_SANITIZER
  EXPECT_LT(after - before, 16 * 1024) << "memory grew during the soak";
#endif
}

}  // namespace
}  // namespace fourbar::testing
