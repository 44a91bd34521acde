// The input options of the command line fill the window's fields, and
// --base moves the base as a click does.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/export/file_helpers.h"
#include "tests/gui/fake_platform.h"
#include "tests/gui/window_fixture.h"
#include "ui/form1.h"

namespace fourbar::testing {
namespace {

TEST(CommandLineWindowTest, InputOptionsFillTheFieldsAndOnlyThose) {
  CommandLine commandLine;
  ASSERT_EQ(commandLine.Parse({"fourbar", "--A", "1.05E2", "--delta", "20", "--theta", "&H5A", "--base", "100,50.5"}),
            std::nullopt);
  EXPECT_FALSE(commandLine.WithoutWindow());
  FakePlatform platform;
  const std::unique_ptr<Form1> window = commandLine.MakeWindow(platform);
  const std::pair<const char*, const char*> expected[] = {{"Text1", "150"}, {"Text2", "1.05E2"}, {"Text3", "225"},
                                                          {"Text4", "195"}, {"Text5", "60"},     {"Text6", "20"},
                                                          {"Text7", "30"},  {"Text8", "5"},      {"Text11", "&H5A"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(window->Control<QLineEdit>(field)->text(), text) << field;
  // The base where a click at that canvas point puts it, marked as moved.
  const LinkageModel& m = window->State().Model;
  EXPECT_EQ(m.BaseX.Value(), 100);
  EXPECT_EQ(m.BaseY.Value(), 50.5);
  EXPECT_TRUE(m.BaseX.IsSingle());
  EXPECT_TRUE(window->State().BaseMoved);
  EXPECT_EQ(window->Picture1->Drawing().pixel(window->Picture1->PixelOf(105, 51.5)) | 0xFF000000u,
            Palette(15));  // the ring, off the cross
}

TEST(CommandLineWindowTest, ADesignFileOpensInTheWindowAndOptionsOverrideIt) {
  TempFolder folder;
  WriteFile(folder / "in.fourbar", "fourbar design 1\nD = 160\nA = 100\npause = 2\nspeed = 30\nbase = 10.5,20\n");
  struct Case {
    QStringList arguments;
    const char* d;
    float baseX;
  };
  const Case cases[] = {{{}, "160", 10.5f}, {{"--D", "170", "--base", "40,20"}, "170", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    CommandLine commandLine;
    ASSERT_EQ(commandLine.Parse(QStringList{"fourbar", QString::fromStdString(folder / "in.fourbar")} + c.arguments),
              std::nullopt);
    EXPECT_FALSE(commandLine.WithoutWindow());
    FakePlatform platform;
    const std::unique_ptr<Form1> window = commandLine.MakeWindow(platform);
    EXPECT_EQ(window->Text1->text(), c.d);
    EXPECT_EQ(window->Text2->text(), "100");
    EXPECT_EQ(window->Text3->text(), "225");
    EXPECT_EQ(window->Text10->text(), "2");
    EXPECT_EQ(window->VScroll1->value(), 30);
    EXPECT_EQ(window->State().Model.BaseX.Value(), c.baseX);
    EXPECT_EQ(window->State().Model.BaseY.Value(), 20);
    EXPECT_FALSE(window->State().RunActive);
    EXPECT_TRUE(platform.messages.empty());
  }
}

}  // namespace
}  // namespace fourbar::testing
