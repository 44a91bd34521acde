// Every refusal of the window in one language per window: the message box
// of each row of the shared table (tests/refusal_messages.h), in the Chinese
// window and in the English one. The command line's test holds its standard
// error to the same rows.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/export/file_helpers.h"
#include "tests/gui/window_fixture.h"
#include "tests/refusal_messages.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

class RefusalMessagesTest : public WindowTest {
 protected:
  void TearDown() override {
    timerQuiet.reset();
    form.reset();
    SetLanguage(Language::TraditionalChinese);
  }

  // Does what the row refuses: a Start of its lengths, an opening of its
  // design file, or a Save of a completed default run to its file.
  void Refuse(const RefusalMessages& row) {
    QLineEdit* const lengthFields[] = {form->Text1, form->Text2, form->Text3, form->Text4};
    const char* const defaults[] = {"150", "105", "225", "195"};
    for (int i = 0; i < 4; ++i) {
      lengthFields[i]->setText(row.kind == RefusalKind::LengthCheck ? row.lengths[i] : defaults[i]);
    }
    switch (row.kind) {
      case RefusalKind::LengthCheck:
        ClickStart();
        break;
      case RefusalKind::OpenDesign:
        WriteFile(row.fileName, row.fileBytes);
        EXPECT_FALSE(form->OpenDesign(QString::fromUtf8(row.fileName)));
        EXPECT_EQ(form->Text1->text(), "150");
        break;
      case RefusalKind::SaveFile:
        ClickStart();
        ASSERT_TRUE(platform.messages.empty()) << platform.messages.front().text.toStdString();
        platform.answers = {QString::fromUtf8(row.fileName)};
        ClickSave();
        EXPECT_EQ(platform.prompts.back().answer, QString::fromUtf8(row.fileName));
        break;
    }
  }
};

TEST_F(RefusalMessagesTest, EachRefusalInTheWindowsLanguage) {
  TempFolder folder;
  const WorkingFolder inFolder(folder.Path());
  for (const Language language : {Language::TraditionalChinese, Language::English}) {
    const bool english = language == Language::English;
    SCOPED_TRACE(english ? "English window" : "Chinese window");
    OpenWindowIn(language);
    for (const RefusalMessages& row : Refusals) {
      SCOPED_TRACE(row.what);
      platform.messages.clear();
      Refuse(row);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, QString::fromUtf8(english ? row.english : row.chinese));
      EXPECT_EQ(platform.messages[0].title, QString::fromUtf8(english ? row.englishTitle : row.chineseTitle));
    }
  }
  // Nothing was written: the design files are the test's own, the folder
  // of the Save is still missing.
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"notes.fourbar", "newer.fourbar"}));
}

}  // namespace
}  // namespace fourbar::testing
