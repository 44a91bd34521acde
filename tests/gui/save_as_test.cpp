// Save As through the real window, reached with Ctrl+S and from the canvas's
// menu: the file dialog's types and folder, the format of the type chosen,
// the question before a file is replaced, and the folder kept for the next
// time; in Chinese and in English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "display/qt_platform.h"
#include "tests/export/file_helpers.h"
#include "tests/gui/window_fixture.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

using Names = std::set<std::string>;

const QString SaveAsTitle = QStringLiteral("另存新檔");
const QString SavedTitle = QStringLiteral("存檔");

// The dialog's types, in the order it lists them, and what Save says of each
// written file: a format's type and its extension and confirmation share an
// index.
const QStringList Filters = {QStringLiteral("AutoCAD 指令稿 (*.scr)"), QStringLiteral("DXF 圖檔 (*.dxf)"),
                             QStringLiteral("SVG 圖檔 (*.svg)"),       QStringLiteral("CSV 資料檔 (*.csv)"),
                             QStringLiteral("PNG 圖片 (*.png)"),       QStringLiteral("PDF 報告 (*.pdf)"),
                             QStringLiteral("四連桿設計檔 (*.fourbar)")};
const char* const Extensions[] = {"scr", "dxf", "svg", "csv", "png", "pdf", "fourbar"};
const QString Confirmations[] = {QStringLiteral("AutoCad的Script檔案已儲存好了!!"),
                                 QStringLiteral("DXF圖檔已儲存好了!!"),
                                 QStringLiteral("SVG圖檔已儲存好了!!"),
                                 QStringLiteral("CSV資料檔已儲存好了!!"),
                                 QStringLiteral("PNG圖片已儲存好了!!"),
                                 QStringLiteral("PDF報告已儲存好了!!"),
                                 QStringLiteral("四連桿設計檔已儲存好了!!")};
constexpr int ScriptFilter = 0, DxfFilter = 1, SvgFilter = 2, CsvFilter = 3, PdfFilter = 5, DesignFilter = 6;

// A PDF holds the time it was made, to the second: the bytes of two saves
// agree once it is blanked.
std::string Comparable(const std::string& bytes) {
  static const std::regex date(R"(/CreationDate \(D:[0-9Z+\-']+\))");
  return std::regex_replace(bytes, date, "/CreationDate ()");
}

// The names in a folder.
Names EntriesOf(const std::string& path) {
  Names names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
  return names;
}

enum class Way { CtrlS, Menu };

class SaveAsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QuietTimer();
    SetSpeedBar(10);  // 10 ms frames
    inFolder.emplace(folder.Path());
  }

  QAction* MenuEntry() const {
    for (QAction* action : form->CanvasMenu->actions()) {
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S)) return action;
    }
    return nullptr;
  }

  // Save As as a user reaches it: Ctrl+S on the window, or a right click on
  // the canvas and a click on the menu's entry.
  void SaveAs(Way way) {
    if (way == Way::CtrlS) {
      QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
      return;
    }
    const QPoint at = form->Picture1->mapTo(form.get(), form->Picture1->contentsRect().topLeft() + QPoint(200, 300));
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
    ASSERT_TRUE(form->CanvasMenu->isVisible());
    ASSERT_TRUE(MenuEntry());
    QTest::mouseClick(form->CanvasMenu, Qt::LeftButton, {}, form->CanvasMenu->actionGeometry(MenuEntry()).center());
    EXPECT_FALSE(form->CanvasMenu->isVisible());
  }

  // Save As answered with a name (in the test's folder) and a type.
  void SaveAs(Way way, const std::string& name, int filter) {
    platform.saveAnswers = {{QString::fromStdString(folder / name), Filters[filter]}};
    SaveAs(way);
  }

  // Save with a typed name.
  void Save(const std::string& name) {
    platform.answers = {QString::fromStdString(name)};
    ClickSave();
  }

  QString Saved(int format, const std::string& name) const {
    return Confirmations[format] + QLatin1Char('\n') + QString::fromStdString(folder / name);
  }

  void ExpectMessages(const std::vector<std::pair<QString, QString>>& expected) const {
    ASSERT_EQ(platform.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(platform.messages[i].text, expected[i].first) << i;
      EXPECT_EQ(platform.messages[i].title, expected[i].second) << i;
      EXPECT_EQ(platform.messages[i].icon, MessageIcon::None) << i;
    }
  }

  TempFolder folder;
  std::optional<WorkingFolder> inFolder;
};

// Each type writes its format: the bytes that Save writes for a name with the
// type's extension. The type selected at opening is the one of the file saved
// last.
TEST_F(SaveAsTest, TheFileIsWrittenInTheFormatOfTheTypeChosen) {
  std::filesystem::create_directory(folder / "chosen");
  std::filesystem::create_directory(folder / "typed");
  for (int format = 0; format < Filters.size(); ++format) {
    const std::string name = std::string("linkage.") + Extensions[format];
    SCOPED_TRACE(name);
    const Way way = format % 2 == 0 ? Way::CtrlS : Way::Menu;
    ClickStart();
    platform.messages.clear();
    platform.saveDialogs.clear();
    SaveAs(way, "chosen/" + name, format);
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    const FakePlatform::SaveDialog& dialog = platform.saveDialogs[0];
    EXPECT_EQ(dialog.title, SaveAsTitle);
    EXPECT_EQ(dialog.filters, Filters);
    EXPECT_EQ(dialog.selected, Filters[format == 0 ? ScriptFilter : format - 1]);
    ExpectMessages({{Saved(format, "chosen/" + name), SavedTitle}});
    EXPECT_TRUE(platform.questions.empty());

    ClickStart();  // the menu's right press asks Save for a new Start
    platform.messages.clear();
    Save("typed/" + name);
    ExpectMessages({{Saved(format, "typed/" + name), SavedTitle}});
    EXPECT_EQ(Comparable(ReadFile(folder / ("chosen/" + name))), Comparable(ReadFile(folder / ("typed/" + name))));
  }
  EXPECT_EQ(platform.prompts.size(), static_cast<std::size_t>(Filters.size()));
}

// A name without its type's extension gets it, whatever extension it has:
// the file is the one that Save writes for the name so made.
TEST_F(SaveAsTest, ANameWithoutTheExtensionOfItsTypeGetsIt) {
  const struct {
    const char* chosen;
    int filter;
    const char* written;
  } cases[] = {
      {"plain", DxfFilter, "plain.dxf"},           {"plain.scr", DxfFilter, "plain.scr.dxf"}, {"Plan.SVG", SvgFilter, "Plan.SVG"},
      {"notes.txt", CsvFilter, "notes.txt.csv"},   {"drawing.dxf", ScriptFilter, "drawing.dxf.scr"},
      {"handout", DesignFilter, "handout.fourbar"}, {"report.", PdfFilter, "report.pdf"},
  };
  std::filesystem::create_directory(folder / "chosen");
  std::filesystem::create_directory(folder / "typed");
  ClickStart();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    platform.messages.clear();
    SaveAs(Way::CtrlS, std::string("chosen/") + c.chosen, c.filter);
    ExpectMessages({{Saved(c.filter, std::string("chosen/") + c.written), SavedTitle}});
    Save(std::string("typed/") + c.written);
    EXPECT_EQ(Comparable(ReadFile(folder / (std::string("chosen/") + c.written))),
              Comparable(ReadFile(folder / (std::string("typed/") + c.written))));
  }
  Names written;
  for (const auto& c : cases) written.insert(c.written);
  EXPECT_EQ(EntriesOf(folder / "chosen"), written);
}

// A file that exists is replaced only after a Yes, asked once nothing else
// stops the write; a No leaves its bytes. Save's prompt replaces without a
// question, as it always did.
TEST_F(SaveAsTest, ReplacingAFileAsksFirst) {
  const std::string old = "an older file\r\n";
  const struct {
    const char* what;
    const char* chosen;
    int filter;
    const char* file;
    std::vector<bool> answers;  // of the questions expected
    bool moveBase;
  } cases[] = {
      {"no", "old.dxf", DxfFilter, "old.dxf", {false}, false},
      {"yes", "old.dxf", DxfFilter, "old.dxf", {true}, false},
      {"the name the extension made", "old", DxfFilter, "old.dxf", {false}, false},
      {"a design file", "old.fourbar", DesignFilter, "old.fourbar", {false}, false},
      {"a design file, yes", "old.fourbar", DesignFilter, "old.fourbar", {true}, false},
      {"a moved base refuses first", "old.svg", SvgFilter, "old.svg", {}, true},
  };
  WriteFile(folder / "Mevoka.scr", old);
  ClickStart();
  ClickSave();
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_EQ(ReadFile(folder / "Mevoka.scr"), ReadFile(FOURBAR_TEST_DATA "/default.scr"));

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(folder / c.file, old);
    ClickStart();
    if (c.moveBase) PressCanvasPixel(100, 590);
    platform.messages.clear();
    platform.questions.clear();
    platform.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
    SaveAs(Way::CtrlS, c.chosen, c.filter);
    ASSERT_EQ(platform.questions.size(), c.answers.size());
    if (!c.answers.empty()) {
      EXPECT_EQ(platform.questions[0].text,
                QStringLiteral("檔案已經存在,要取代它嗎?\n") + QString::fromStdString(folder / c.file));
      EXPECT_EQ(platform.questions[0].title, SaveAsTitle);
    }
    if (c.moveBase) {
      ExpectMessages({{QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!"), Notice}});
      EXPECT_EQ(ReadFile(folder / c.file), old);
    } else if (c.answers[0]) {
      ExpectMessages({{Saved(c.filter, c.file), SavedTitle}});
      Save(std::string("typed.") + Extensions[c.filter]);
      EXPECT_EQ(ReadFile(folder / c.file), ReadFile(folder / (std::string("typed.") + Extensions[c.filter])));
    } else {
      EXPECT_TRUE(platform.messages.empty());
      EXPECT_EQ(ReadFile(folder / c.file), old);
    }
  }

}

// A cancel writes nothing and keeps the folder; like Save's, it takes the step.
TEST_F(SaveAsTest, ACancelledDialogWritesNothing) {
  ClickStart();
  form->Text8->setText("7");
  SaveAs(Way::CtrlS);  // nothing scripted: the dialog is cancelled
  SaveAs(Way::Menu);
  ASSERT_EQ(platform.saveDialogs.size(), 2u);
  EXPECT_EQ(platform.saveDialogs[1].folder, QString::fromStdString(folder.Path()));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_EQ(form->State().Model.Params.StepT, 7);
  EXPECT_EQ(form->State().Theta, 60);
  EXPECT_TRUE(platform.lastSaveFolder.isEmpty());
}

// The dialog opens in the folder of the file saved last, by Save As or Save,
// in this run or an earlier one; before any, and when that folder is gone,
// in the working folder. The type selected is the last file's, in this run.
TEST_F(SaveAsTest, TheFolderOfferedIsTheFolderOfTheLastSave) {
  for (const char* sub : {"first", "typed", "gone"}) std::filesystem::create_directory(folder / sub);
  const QString working = QString::fromStdString(folder.Path());
  const auto offered = [&] { return platform.saveDialogs.back().folder; };
  const auto selected = [&] { return platform.saveDialogs.back().selected; };
  ClickStart();

  SaveAs(Way::CtrlS, "first/a.dxf", DxfFilter);
  EXPECT_EQ(offered(), working);
  EXPECT_EQ(selected(), Filters[ScriptFilter]);
  SaveAs(Way::CtrlS);  // cancelled
  EXPECT_EQ(offered(), QString::fromStdString(folder / "first"));
  EXPECT_EQ(selected(), Filters[DxfFilter]);
  SaveAs(Way::CtrlS, "missing/b.svg", SvgFilter);  // fails
  EXPECT_EQ(platform.messages.back().text,
            QStringLiteral("無法寫入檔案 ") + QString::fromStdString(folder / "missing/b.svg") +
                QStringLiteral(": 資料夾不存在"));
  SaveAs(Way::CtrlS);
  EXPECT_EQ(offered(), QString::fromStdString(folder / "first"));
  EXPECT_EQ(selected(), Filters[DxfFilter]);
  Save("typed/c.csv");
  SaveAs(Way::CtrlS);
  EXPECT_EQ(offered(), QString::fromStdString(folder / "typed"));
  EXPECT_EQ(selected(), Filters[CsvFilter]);

  // The program run again: a new window on the same platform.
  timerQuiet.reset();
  form.reset();
  form = ShowWindow(platform);
  ASSERT_TRUE(form);
  QuietTimer();
  SaveAs(Way::CtrlS);
  EXPECT_EQ(offered(), QString::fromStdString(folder / "typed"));
  EXPECT_EQ(selected(), Filters[ScriptFilter]);
  SetSpeedBar(10);
  ClickStart();
  SaveAs(Way::Menu, "gone/d.scr", ScriptFilter);
  std::filesystem::remove_all(folder / "gone");
  SaveAs(Way::CtrlS);
  EXPECT_EQ(offered(), working);
}

// Save As is Save with another dialog: silent during a run, and refusing
// what Save refuses, after the dialog as Save's refusals come after its
// prompt.
TEST_F(SaveAsTest, SaveAsRefusesWhatSaveRefuses) {
  SaveAs(Way::CtrlS, "early.dxf", DxfFilter);
  ExpectMessages({{QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  EXPECT_EQ(platform.saveDialogs.size(), 1u);

  form->Text1->setText("526");
  ClickStart();  // stopped by the design check
  platform.messages.clear();
  SaveAs(Way::CtrlS, "unchecked.dxf", DxfFilter);
  ExpectMessages({{QStringLiteral("尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  EXPECT_EQ(platform.saveDialogs.size(), 2u);

  form->Text1->setText("150");
  bool pressed = false;
  platform.At(platform.Now() + 0.1, [&] {
    ASSERT_TRUE(form->State().RunActive);
    SaveAs(Way::CtrlS, "during.dxf", DxfFilter);
    pressed = true;
  });
  platform.messages.clear();
  ClickStart();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(platform.saveDialogs.size(), 2u);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(form->Text12->text(), "55.73");
  EXPECT_TRUE(folder.Entries().empty());
}

// The right press that opens the menu counts as a move of the base for Save,
// as it always did; the menu's own Save As saves the drawing it was opened
// over. A drawing whose base was really moved is refused from the menu too.
TEST_F(SaveAsTest, TheMenusEntrySavesTheDrawingItWasOpenedOver) {
  EXPECT_EQ(MenuEntry()->text(), QStringLiteral("另存新檔…"));
  EXPECT_EQ(MenuEntry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  ClickStart();
  SaveAs(Way::Menu, "menu.scr", ScriptFilter);
  ExpectMessages({{Saved(ScriptFilter, "menu.scr"), SavedTitle}});
  EXPECT_EQ(ReadFile(folder / "menu.scr"), ReadFile(FOURBAR_TEST_DATA "/default.scr"));
  EXPECT_TRUE(form->State().BaseMoved);

  platform.messages.clear();
  ClickSave();
  ExpectMessages({{QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  platform.messages.clear();
  SaveAs(Way::CtrlS, "key.scr", ScriptFilter);
  ExpectMessages({{QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!"), Notice}});

  ClickStart();
  PressCanvasPixel(100, 590);
  platform.messages.clear();
  SaveAs(Way::Menu, "moved.scr", ScriptFilter);
  ExpectMessages({{QStringLiteral("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!"), Notice}});
  EXPECT_EQ(folder.Entries(), Names{"menu.scr"});
}

// The English window: the menu's entry, the dialog's title and types, the
// question and the confirmation.
class EnglishSaveAsTest : public SaveAsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetLanguage(Language::English));
    SaveAsTest::SetUp();
  }
  void TearDown() override {
    timerQuiet.reset();
    form.reset();
    SetLanguage(Language::TraditionalChinese);
  }
};

TEST_F(EnglishSaveAsTest, TheDialogTheQuestionAndTheMessagesAreEnglish) {
  EXPECT_EQ(MenuEntry()->text(), QStringLiteral("Save As…"));
  const std::string old = "an older file\r\n";
  WriteFile(folder / "old.dxf", old);
  ClickStart();
  const QStringList english = {QStringLiteral("AutoCAD script (*.scr)"),    QStringLiteral("DXF drawing (*.dxf)"),
                               QStringLiteral("SVG drawing (*.svg)"),       QStringLiteral("CSV data file (*.csv)"),
                               QStringLiteral("PNG picture (*.png)"),       QStringLiteral("PDF report (*.pdf)"),
                               QStringLiteral("Four-bar design file (*.fourbar)")};
  const QString question =
      QStringLiteral("The file already exists. Replace it?\n") + QString::fromStdString(folder / "old.dxf");
  for (const Way way : {Way::CtrlS, Way::Menu}) {
    platform.messages.clear();
    platform.questions.clear();
    platform.saveDialogs.clear();
    platform.saveAnswers = {{QString::fromStdString(folder / "old"), english[DxfFilter]}};
    platform.yesNoAnswers = {way == Way::Menu};
    SaveAs(way);
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].title, QStringLiteral("Save As"));
    EXPECT_EQ(platform.saveDialogs[0].filters, english);
    ASSERT_EQ(platform.questions.size(), 1u);
    EXPECT_EQ(platform.questions[0].text, question);
    EXPECT_EQ(platform.questions[0].title, QStringLiteral("Save As"));
  }
  ExpectMessages({{QStringLiteral("The DXF drawing has been saved.\n") + QString::fromStdString(folder / "old.dxf"),
                   QStringLiteral("Save")}});
  EXPECT_NE(ReadFile(folder / "old.dxf"), old);

  PressCanvasPixel(100, 590);
  platform.messages.clear();
  platform.saveAnswers = {{QString::fromStdString(folder / "moved.svg"), english[SvgFilter]}};
  SaveAs(Way::CtrlS);
  ExpectMessages({{QStringLiteral("The base point of the fixed link D has moved. Press Start to draw again, then Save."),
                   QStringLiteral("Note")}});
}

// The real platform keeps the folder in the user's settings: a platform made
// afterwards, as by the program run again, reads it back.
TEST(QtPlatformTest, TheLastSaveFolderIsKeptInTheSettings) {
  TempFolder config;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.Path()));
  {
    QtPlatform first;
    EXPECT_EQ(first.LastSaveFolder(), QString());
    first.SetLastSaveFolder(QStringLiteral("/srv/drawings/四連桿"));
    EXPECT_EQ(first.LastSaveFolder(), QStringLiteral("/srv/drawings/四連桿"));
  }
  QtPlatform second;
  EXPECT_EQ(second.LastSaveFolder(), QStringLiteral("/srv/drawings/四連桿"));
  const QSettings file(QString::fromStdString(config / "fourbar/fourbar.conf"), QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("save/folder")).toString(), QStringLiteral("/srv/drawings/四連桿"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Runs `answer` on the modal widget of type W once it is shown, from the
// event loop of its dialog.
template <class W>
void WhenShown(const std::function<void(W&)>& answer) {
  QTimer::singleShot(10, [answer] {
    if (auto* widget = qobject_cast<W*>(QApplication::activeModalWidget())) {
      answer(*widget);
    } else {
      WhenShown(answer);
    }
  });
}

// The real platform's dialogs, on the offscreen platform: the file dialog
// opens in the folder with the types and the type selected, gives back the
// type chosen, and does not ask about the file it replaces itself; the
// question has Yes and No, No the default and the answer of Esc.
TEST(QtPlatformTest, TheDialogsOfSaveAs) {
  TempFolder folder;
  WriteFile(folder / "old.dxf", "old");
  const QStringList filters = {QStringLiteral("AutoCAD 指令稿 (*.scr)"), QStringLiteral("DXF 圖檔 (*.dxf)")};
  QtPlatform platform;
  int boxes = 0;
  QTimer boxWatch;  // Qt's own question, were it asked, would be counted and answered Yes
  QObject::connect(&boxWatch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->button(QMessageBox::Yes)) {
      ++boxes;
      box->button(QMessageBox::Yes)->click();
    }
  });
  boxWatch.start(5);
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("另存新檔"));
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(folder.Path()));
    EXPECT_EQ(dialog.nameFilters(), filters);
    EXPECT_EQ(dialog.selectedNameFilter(), filters[0]);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    dialog.selectNameFilter(filters[1]);
    dialog.selectFile(QString::fromStdString(folder / "old.dxf"));
    static_cast<QDialog&>(dialog).accept();  // as the dialog's Save button does
  });
  QString chosenFilter = filters[0];
  const QString name = platform.SaveFileName(nullptr, QStringLiteral("另存新檔"), QString::fromStdString(folder.Path()),
                                             filters, &chosenFilter);
  EXPECT_EQ(name, QString::fromStdString(folder / "old.dxf"));
  EXPECT_EQ(chosenFilter, filters[1]);
  EXPECT_EQ(boxes, 0);
  boxWatch.stop();

  const auto ask = [&](const std::function<void(QMessageBox&)>& answer) {
    WhenShown<QMessageBox>([answer](QMessageBox& box) {
      EXPECT_EQ(box.text(), QStringLiteral("檔案已經存在,要取代它嗎?"));
      EXPECT_EQ(box.windowTitle(), QStringLiteral("另存新檔"));
      EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
      answer(box);
    });
    return platform.AskYesNo(nullptr, QStringLiteral("檔案已經存在,要取代它嗎?"), QStringLiteral("另存新檔"));
  };
  EXPECT_TRUE(ask([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }));
  EXPECT_FALSE(ask([](QMessageBox& box) { box.button(QMessageBox::No)->click(); }));
  EXPECT_FALSE(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }));
  EXPECT_FALSE(ask([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }));
}

}  // namespace
}  // namespace fourbar::testing
