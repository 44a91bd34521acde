// Save through the real window: when it refuses or stays silent, the prompt,
// the file it writes into the working folder, and what a failure leaves.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/export/file_helpers.h"
#include "tests/export/writer_output.h"
#include "tests/gui/window_fixture.h"
#include "tests/pdf_text.h"

namespace fourbar::testing {
namespace {

using Names = std::set<std::string>;

const QString BaseMovedText = QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!");

class SaveTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QuietTimer();
    SetSpeedBar(10);  // 10 ms frames
    inFolder.emplace(folder.Path());
  }

  // The messages shown since the test began, as (text, title) with no icon.
  void ExpectMessages(const std::vector<std::pair<QString, QString>>& expected) const {
    ASSERT_EQ(platform.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(platform.messages[i].text, expected[i].first) << i;
      EXPECT_EQ(platform.messages[i].title, expected[i].second) << i;
      EXPECT_EQ(platform.messages[i].icon, MessageIcon::None) << i;
    }
  }

  // The confirmation of a script written under `name` in the working folder.
  QString Saved(const std::string& name) const {
    return QStringLiteral("AutoCad的Script檔案已儲存好了!!\n") + QString::fromStdString(folder / name);
  }

  // The runs that every picture format is read back for: the default one,
  // one with the base moved, and a step that does not divide 360.
  struct PictureCase {
    const char* name;
    std::function<void()> prepare;
  };
  std::vector<PictureCase> PictureCases() {
    return {{"default", [] {}}, {"moved-base", [this] { PressCanvasPixel(200, 400); }}, {"step-7", [this] {
                                                                                           form->Text8->setText("7");
                                                                                         }}};
  }

  // Starts the run of a case and saves it as <case name>.<extension>: the
  // name of the file, after checking the confirmation.
  std::string StartAndSave(const PictureCase& c, const std::string& extension, const QString& confirmation) {
    c.prepare();
    ClickStart();
    platform.messages.clear();
    const std::string name = std::string(c.name) + "." + extension;
    platform.answers = {QString::fromStdString(name)};
    ClickSave();
    EXPECT_EQ(platform.messages.size(), 1u);
    if (!platform.messages.empty()) {
      EXPECT_EQ(platform.messages[0].text, confirmation + QLatin1Char('\n') + QString::fromStdString(folder / name));
    }
    return name;
  }

  static std::string DefaultScript() { return ReadFile(FOURBAR_TEST_DATA "/default.scr"); }

  TempFolder folder;
  std::optional<WorkingFolder> inFolder;
};

// The name comes first, since a design file (.fourbar) is written whatever
// the run; a drawing is then refused.
TEST_F(SaveTest, RefusedBeforeAnyStart) {
  ClickSave();
  ExpectMessages({{BaseMovedText, Notice}});
  EXPECT_EQ(platform.prompts.size(), 1u);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveTest, RefusedAfterAClickOnTheCanvasUntilTheNextStart) {
  ClickStart();
  PressCanvasPixel(100, 590);
  ClickSave();
  ExpectMessages({{BaseMovedText, Notice}});
  EXPECT_TRUE(folder.Entries().empty());

  ClickStart();
  ClickSave();
  ExpectMessages({{BaseMovedText, Notice}, {Saved("Mevoka.scr"), QStringLiteral("存檔")}});
  EXPECT_EQ(folder.Entries(), Names{"Mevoka.scr"});
}

TEST_F(SaveTest, SilentDuringARunWhichGoesOn) {
  bool clicked = false;
  platform.At(0.1, [&] {
    ASSERT_TRUE(form->State().RunActive);
    ClickSave();
    clicked = true;
  });
  ClickStart();
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(platform.prompts.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(form->State().RunActive);
  EXPECT_EQ(form->State().Theta, 60);
  EXPECT_EQ(form->Text12->text(), "55.73");
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveTest, ACancelWritesNothingButTakesTheStep) {
  ClickStart();
  form->Text8->setText("7");
  platform.answers = {""};
  ClickSave();
  ASSERT_EQ(platform.prompts.size(), 1u);
  EXPECT_EQ(platform.prompts[0].prompt, QStringLiteral("請輸入AutoCad Script的檔案名稱:"));
  EXPECT_EQ(platform.prompts[0].title, QStringLiteral("儲存Acad Script檔案"));
  EXPECT_EQ(platform.prompts[0].defaultText, QStringLiteral("Mevoka.scr"));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(form->State().Model.Params.StepT, 7);
  EXPECT_EQ(form->State().Theta, 60);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveTest, TheDefaultNameLandsInTheWorkingFolderAndReplacesAnOlderFile) {
  WriteFile(folder / "Mevoka.scr", "an older file\r\n");
  ClickStart();
  ClickSave();  // the prompt is answered with its default
  ExpectMessages({{Saved("Mevoka.scr"), QStringLiteral("存檔")}});
  EXPECT_EQ(ReadFile(folder / "Mevoka.scr"), DefaultScript());
  EXPECT_EQ(folder.Entries(), Names{"Mevoka.scr"});
  const WindowState& s = form->State();
  EXPECT_FALSE(s.RunActive);
  EXPECT_FALSE(s.BaseMoved);
  EXPECT_EQ(s.Theta, 60);
}

TEST_F(SaveTest, TheStepAndSetAngleAreReadAtSaveTime) {
  ClickStart();
  form->Text8->setText("10");
  form->Text11->setText("90.7");
  platform.answers = {"later.scr"};
  ClickSave();
  EXPECT_EQ(form->State().Theta, 90);
  EXPECT_EQ(form->State().Model.Params.StepT, 10);
  EXPECT_EQ(ReadFile(folder / "later.scr"), ScriptOf(form->State().Model, "90.7"));
  EXPECT_EQ(LinesOf(ReadFile(folder / "later.scr")).size(), 3u * 36 + 77);
}

TEST_F(SaveTest, TwoSavesInARowWriteIdenticalFiles) {
  ClickStart();
  platform.answers = {"first.scr", "second.scr"};
  ClickSave();
  ClickSave();
  EXPECT_EQ(platform.prompts.size(), 2u);
  ExpectMessages({{Saved("first.scr"), QStringLiteral("存檔")}, {Saved("second.scr"), QStringLiteral("存檔")}});
  EXPECT_EQ(ReadFile(folder / "first.scr"), DefaultScript());
  EXPECT_EQ(ReadFile(folder / "second.scr"), DefaultScript());
}

TEST_F(SaveTest, AfterAStartStoppedAtTheDesignCheckNothingIsComputedToSave) {
  form->Text1->setText("526");
  ClickStart();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, QStringLiteral("警告"));
  platform.messages.clear();

  ClickSave();
  EXPECT_EQ(platform.prompts.size(), 1u);
  ExpectMessages({{QStringLiteral("尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  EXPECT_TRUE(folder.Entries().empty());
}

// A slot solved by an earlier run with other lengths is not this run's: Save
// refuses rather than write its pose beside the new paths.
TEST_F(SaveTest, AFileNeverMixesTwoRuns) {
  form->Text11->setText("400");
  ClickStart();  // solves slot 400 with A = 105
  form->Text2->setText("100");
  form->Text11->setText("60");
  ClickStart();  // the paths with A = 100
  form->Text11->setText("400");
  platform.messages.clear();
  ClickSave();
  ExpectMessages({{QStringLiteral("尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  EXPECT_TRUE(folder.Entries().empty());

  // The slot of the final pose is the run's own: Save writes it.
  ClickStart();
  platform.messages.clear();
  platform.answers = {"whole.scr"};
  ClickSave();
  ExpectMessages({{Saved("whole.scr"), QStringLiteral("存檔")}});
  EXPECT_EQ(ReadFile(folder / "whole.scr"), ScriptOf(form->State().Model, "400"));
}

// A Start that fails its check clears the mark of a moved base, as a
// completed one does; what Save then writes is the earlier run, with the base
// where that run had it.
TEST_F(SaveTest, AfterABaseMoveAndAFailedCheckTheFileIsTheEarlierRunWhole) {
  ClickStart();
  PressCanvasPixel(100, 590);
  form->Text3->setText("");  // fails the check: A + D > B + C
  ClickStart();
  ASSERT_EQ(platform.messages.size(), 1u);
  platform.messages.clear();
  ClickSave();
  ExpectMessages({{Saved("Mevoka.scr"), QStringLiteral("存檔")}});
  EXPECT_EQ(ReadFile(folder / "Mevoka.scr"), DefaultScript());
}

TEST_F(SaveTest, AFolderThatDoesNotExistIsNamedInTheMessage) {
  ClickStart();
  platform.answers = {"missing/x.scr"};
  ClickSave();
  ExpectMessages({{QStringLiteral("無法寫入檔案 missing/x.scr: 資料夾不存在"), Notice}});
  EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFile) {
  const std::string old = "an older file\r\n";
  WriteFile(folder / "Mevoka.scr", old);
  ClickStart();
  {
    const FileSizeLimit fullDisk(1000);
    ClickSave();
  }
  ExpectMessages({{QStringLiteral("無法寫入檔案 Mevoka.scr: 檔案太大"), Notice}});
  EXPECT_EQ(ReadFile(folder / "Mevoka.scr"), old);
  EXPECT_EQ(folder.Entries(), Names{"Mevoka.scr"});
  EXPECT_EQ(form->State().Theta, 60);
}

TEST_F(SaveTest, APngIsTheCanvasAsShownCaptionsIncluded) {
  for (const PictureCase& c : PictureCases()) {
    SCOPED_TRACE(c.name);
    const std::string name = StartAndSave(c, "png", QStringLiteral("PNG圖片已儲存好了!!"));
    // ImageMagick reads it as a PNG of the canvas's size.
    const auto [identifyStatus, identity] = RunCommand("identify -format '%m %wx%h' " + folder / name + " 2>&1");
    EXPECT_EQ(identifyStatus, 0) << identity;
    EXPECT_EQ(identity, "PNG 729x640");
    const QImage saved(QString::fromStdString(folder / name));
    const QImage shown = form->Picture1->grab(form->Picture1->contentsRect()).toImage();
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    // The ring around O2, and the caption's green over the black canvas.
    const LinkageModel& m = form->State().Model;
    EXPECT_EQ(saved.pixel(form->Picture1->PixelOf(m.BaseX.Value() + 5, m.BaseY.Value() + 1)) | 0xFF000000u,
              Palette(15));
    const QRect caption = form->Label18->geometry().translated(-form->Picture1->contentsRect().topLeft());
    bool green = false;
    for (int x = caption.left(); x <= caption.right(); ++x) {
      for (int y = caption.top(); y <= caption.bottom(); ++y) green = green || saved.pixel(x, y) == 0xFF00FF00u;
    }
    EXPECT_TRUE(green);
  }
}

TEST_F(SaveTest, APdfIsAnA4ReportWithItsFontsEmbedded) {
  for (const PictureCase& c : PictureCases()) {
    SCOPED_TRACE(c.name);
    const std::string name = StartAndSave(c, "pdf", QStringLiteral("PDF報告已儲存好了!!"));
    const auto [infoStatus, info] = RunCommand("pdfinfo " + folder / name + " 2>&1");
    ASSERT_EQ(infoStatus, 0) << info;
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // Every font embedded.
    std::string names;
    for (const auto& [font, embedded] : FontsOf(folder / name)) {
      EXPECT_EQ(embedded, "yes") << font;
      names += font + "\n";
    }
    EXPECT_NE(names.find("NotoSansCJKtc-Regular"), std::string::npos) << names;
    EXPECT_NE(names.find("NotoSans-Regular"), std::string::npos) << names;
    const std::string words = PdfRows(folder / name);
    const std::string step = "計算間隔角度T= " + form->Text8->text().toStdString();
    for (const std::string& shown :
         {std::string("四連桿機構設計與動態模擬程式"), std::string("固定桿D = 150"), std::string("連桿 A = 105"), step,
          "C桿的角度β= " + form->Text14->text().toStdString(), std::string("時間比 2.35")}) {
      EXPECT_NE(words.find(shown), std::string::npos) << shown << " in\n" << words;
    }
    // The drawing in print colours on white: the bluish green of P1's path
    // (#009E73), no canvas black.
    const auto [drawnStatus, drawnOutput] =
        RunCommand("pdftoppm -r 100 -png " + folder / name + " " + folder / c.name + " 2>&1");
    ASSERT_EQ(drawnStatus, 0) << drawnOutput;
    const QImage page(QString::fromStdString(folder / (std::string(c.name) + "-1.png")));
    ASSERT_FALSE(page.isNull());
    int darkGreen = 0, white = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor colour = page.pixelColor(x, y);
        darkGreen += std::abs(colour.red() - 0x00) < 24 && std::abs(colour.green() - 0x9E) < 24 &&
                             std::abs(colour.blue() - 0x73) < 24
                         ? 1
                         : 0;
        white += colour.lightness() > 250 ? 1 : 0;
      }
    }
    EXPECT_GT(darkGreen, 100);
    EXPECT_GT(white, page.width() * page.height() * 8 / 10);

    // The second page: the plots of the motion for the crank drive, as
    // vectors and text, no picture.
    const auto [plotsStatus, plots] = RunCommand("pdftotext -f 2 -l 2 " + folder / name + " - 2>&1");
    ASSERT_EQ(plotsStatus, 0);
    for (const char* shown : {"運動分析", "曲柄轉速ω2= 60 rpm", "曲柄角加速度α2= 0 rad/s²", "搖桿角度 β (度)",
                              "傳動角 μ (度)", "搖桿角速度 ω4 (rad/s)", "E桿端點速度 |v(P3)| (長度/s)",
                              "搖桿極限位置", "θ = 60°", "μ = 40°", "曲柄角度 θ (度)"}) {
      EXPECT_NE(plots.find(shown), std::string::npos) << shown << " in\n" << plots;
    }
    const auto [imagesStatus, images] = RunCommand("pdfimages -list " + folder / name + " 2>&1");
    ASSERT_EQ(imagesStatus, 0);
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;  // the heading alone
  }
}

// A run that an edit or a dropped design ended leaves Save waiting for a new
// Start: it says so instead of doing nothing, and so does the table copy.
TEST_F(SaveTest, AfterARunThatAnEditEndedSaveAsksForANewStart) {
  const std::function<void()> endings[] = {[this] { form->Text1->setText("160"); },
                                           [this] { form->OpenDesign(Design{}); }};
  for (const auto& ending : endings) {
    platform.At(platform.Now() + 0.025, ending);
    ClickStart();
    ASSERT_TRUE(form->State().RunActive);
    platform.messages.clear();
    ClickSave();
    ExpectMessages({{QStringLiteral("尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!"), Notice}});
    platform.messages.clear();
    form->Picture1_CopyTable();
    ExpectMessages({{QStringLiteral("尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!"), Notice}});
    EXPECT_TRUE(folder.Entries().empty());
  }
}

// Fields edited after a run do not reach its report: the report gives the
// inputs, read-outs and analysis of the run the drawing was computed from,
// as every other format does.
TEST_F(SaveTest, APdfReportsTheRunNotTheFieldsEditedSince) {
  ClickStart();
  form->Text1->setText("160");
  form->Text2->setText("100");
  platform.answers = {"report.pdf"};
  ClickSave();
  ExpectMessages({{QStringLiteral("PDF報告已儲存好了!!\n") + QString::fromStdString(folder / "report.pdf"),
                   QStringLiteral("存檔")}});
  const std::string words = PdfRows(folder / "report.pdf");
  for (const char* shown : {"固定桿D = 150", "連桿 A = 105", "C桿的角度β= 52.7", "E桿端點X坐標 = 55.73", "時間比 2.35"}) {
    EXPECT_NE(words.find(shown), std::string::npos) << shown << " in\n" << words;
  }
  for (const char* edited : {"固定桿D = 160", "連桿 A = 100"}) {
    EXPECT_EQ(words.find(edited), std::string::npos) << edited << " in\n" << words;
  }
}

// A design file opened in the window: its report's header names the file,
// the student and the assignment, and its targets are checked against the
// run; a design file saved from the window keeps them.
TEST_F(SaveTest, AnOpenedDesignsStudentAndTargetsReachItsReportAndItsFile) {
  WriteFile(folder / "hw.fourbar",
            "fourbar design 1\nD = 100\nA = 41.26\nB = 92.3\nC = 87.36\nstudent = 王小明\nassignment = HW3\n"
            "target_swing = 60\ntarget_min_transmission = 40\n");
  ASSERT_TRUE(form->OpenDesign(QString::fromStdString(folder / "hw.fourbar")));
  ClickStart();
  platform.answers = {"report.pdf"};
  ClickSave();
  const std::string rows = PdfRows(folder / "report.pdf");
  for (const char* shown : {"作業 HW3 日期", "學生 王小明 檔案 hw.fourbar", "搖桿擺角 60.00° ± 0.50° 60.00° 達成",
                            "最小傳動角 μ ≥ 40.00° 38.04° 未達成"}) {
    EXPECT_NE(rows.find(shown), std::string::npos) << shown << " in\n" << rows;
  }
  platform.answers = {"kept.fourbar"};
  ClickSave();
  const std::string kept = ReadFile(folder / "kept.fourbar");
  for (const char* line : {"\nstudent = 王小明\n", "\nassignment = HW3\n", "\ntarget_swing = 60\n"}) {
    EXPECT_NE(kept.find(line), std::string::npos) << line << " in\n" << kept;
  }
}

// Lengths too large for the arithmetic: another Start cannot help, and Save
// says what can.
TEST_F(SaveTest, LengthsTooLargeToDrawAreRefusedWithTheirReason) {
  for (QLineEdit* field : {form->Text1, form->Text2, form->Text3, form->Text4}) field->setText("1E308");
  ClickStart();
  ASSERT_EQ(platform.messages.size(), 1u);  // the run stopped at its first pose
  platform.messages.clear();
  ClickSave();
  ExpectMessages({{QStringLiteral("連桿長度過大,無法計算,請重新輸入!!"), Notice}});
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace fourbar::testing
