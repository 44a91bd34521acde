// Every text format that Save writes, read back by readers that nobody here
// wrote: ezdxf and LibreCAD for DXF, xmllint and librsvg for SVG, Python's
// csv module for CSV. Each runs on the default run, a moved base and a step
// that does not divide 360.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "export/dxf_writer.h"
#include "export/number_forms.h"
#include "export/svg_writer.h"
#include "export/sweep_table.h"
#include "tests/default_design.h"
#include "tests/export/file_helpers.h"
#include "tests/export/writer_output.h"

namespace fourbar::testing {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The number a reader sees in the script's text of a drawing number.
double ScriptValue(const DrawingNumber& n) { return std::stod(ScriptNumberText(n)); }

struct Case {
  std::string name;
  LinkageModel model;
  double step;
  int csvRows;  // 0 and each loop angle
};

std::vector<Case> Cases() {
  Design moved;
  moved.BaseX = 123.5;
  moved.BaseY = 321.25;
  // A run at 7 degrees solves its set angle, 60, after the sweep.
  return {{"default", CompletedRun(), 5, 73},
          {"moved-base", CompletedRun(moved), 5, 73},
          {"step-7", CompletedRun(DesignWith({{"step", "7"}})), 7, 52}};
}

Drawing DrawingOf(const Case& c) {
  return BuildDrawing(
      {.Model = c.model, .Step = c.step, .SetAngle = 60, .CanvasWidth = CanvasWidth, .CanvasHeight = CanvasHeight});
}

std::map<std::string, long> ColourCounts(const std::string& picture) {
  const CommandResult counted =
      RunCommand("/usr/bin/python3 " FOURBAR_TEST_SCRIPTS "/count_colours.py " + Quoted(picture) + " 2>&1");
  EXPECT_EQ(counted.status, 0) << counted.output;
  std::map<std::string, long> counts;
  std::istringstream in(counted.output);
  for (std::string name; in >> name;) in >> counts[name];
  return counts;
}

TEST(FormatsTest, DxfReadsBackAsTheScriptsCoordinatesInEzdxf) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const Drawing drawing = DrawingOf(c);
    WriteFile(folder / "a.dxf", Written(WriteDxf, drawing));
    const CommandResult read =
        RunCommand("/usr/bin/python3 " FOURBAR_TEST_SCRIPTS "/read_dxf.py " + Quoted(folder / "a.dxf") + " 2>&1");
    ASSERT_EQ(read.status, 0) << read.output;

    std::istringstream lines(read.output);
    std::string line;
    std::vector<std::vector<std::string>> items;
    while (std::getline(lines, line)) items.push_back(Words(line));
    std::size_t i = 0;
    const auto next = [&]() -> const std::vector<std::string>& { return items.at(i++); };
    const auto expectPoint = [](const std::string& x, const std::string& y, const DrawingPoint& p) {
      EXPECT_NEAR(std::stod(x), ScriptValue(p.X), 1e-9);
      EXPECT_NEAR(std::stod(y), ScriptValue(p.Y), 1e-9);
    };
    EXPECT_EQ(next(), (std::vector<std::string>{"VERSION", "AC1009"}));
    // A handle for each table entry (the line type, five layers) and entity
    // (a POLYLINE, its vertices and SEQEND a path, five lines, five
    // circles); the seed is the next one, in hexadecimal.
    std::size_t handled = 1 + 5 + drawing.Lines.size() + drawing.Circles.size();
    for (const DrawingPath& path : drawing.Paths) handled += path.Points.size() + 2;
    std::ostringstream seed;
    seed << std::uppercase << std::hex << handled + 1;
    EXPECT_EQ(next(), (std::vector<std::string>{"HANDLES", std::to_string(handled), seed.str()}));
    EXPECT_EQ(next(), (std::vector<std::string>{"HEADER", "$EXTMIN", "0.0", "0.0"}));
    EXPECT_EQ(next(), (std::vector<std::string>{"HEADER", "$EXTMAX", "729.0", "640.0"}));
    while (items.at(i)[0] != "POLYLINE") ++i;  // the limits and the layers
    const std::map<std::string, std::string> colour = {{"P1", "3"}, {"P2", "4"}, {"P3", "2"}};
    for (const DrawingPath& path : drawing.Paths) {
      EXPECT_EQ(next(), (std::vector<std::string>{"POLYLINE", std::string(path.Name) + "_PATH", colour.at(path.Name),
                                                  std::to_string(path.Points.size())}));
      for (const DrawingPoint& p : path.Points) {
        const auto& v = next();
        ASSERT_EQ(v.size(), 3u);
        expectPoint(v[1], v[2], p);
      }
    }
    for (const DrawingLine& l : drawing.Lines) {
      const auto& v = next();
      ASSERT_EQ(v.size(), 7u);
      EXPECT_EQ(v[0] + v[1] + v[2], "LINELINKAGE" + std::to_string(AutoCadColour(l.Colour)));
      expectPoint(v[3], v[4], l.From);
      expectPoint(v[5], v[6], l.To);
    }
    for (const DrawingCircle& circle : drawing.Circles) {
      const auto& v = next();
      ASSERT_EQ(v.size(), 6u);
      EXPECT_EQ(v[0] + v[1] + v[2], "CIRCLELINKAGE" + std::to_string(AutoCadColour(circle.Colour)));
      expectPoint(v[3], v[4], circle.Centre);
      EXPECT_EQ(v[5], "5.0");
    }
    EXPECT_EQ(i, items.size());
  }
}

TEST(FormatsTest, LibreCadPrintsTheDxf) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder / "a.dxf", Written(WriteDxf, DrawingOf(c)));
    ::mkdir((folder / "runtime").c_str(), 0700);
    // It can hang on a file it cannot read: a time-out counts as a failure.
    const CommandResult printed =
        RunCommand("cd " + Quoted(folder.Path().string()) + " && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" +
                   Quoted(folder / "runtime") + " timeout 60 librecad dxf2pdf -a -t . a.dxf 2>&1");
    ASSERT_EQ(printed.status, 0) << printed.output;
    const CommandResult page =
        RunCommand("pdftoppm -r 40 -png " + Quoted(folder / "a.pdf") + " " + Quoted(folder / "page") + " 2>&1");
    ASSERT_EQ(page.status, 0) << page.output;
    const auto counts = ColourCounts(folder / "page-1.png");
    for (const char* path : {"green", "cyan", "yellow"}) EXPECT_GT(counts.at(path), 100) << path;
  }
}

TEST(FormatsTest, SvgIsValidSvg11AndDrawsEachPathInItsColour) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder / "a.svg", Written(WriteSvg, DrawingOf(c)));
    const CommandResult valid = RunCommand(
        "xmllint --noout --nonet --dtdvalid " + Quoted(FOURBAR_SVG11_DTD) + " " + Quoted(folder / "a.svg") + " 2>&1");
    EXPECT_EQ(valid.status, 0) << valid.output;
    const CommandResult drawn =
        RunCommand("rsvg-convert -o " + Quoted(folder / "a.png") + " " + Quoted(folder / "a.svg") + " 2>&1");
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    const auto counts = ColourCounts(folder / "a.png");
    for (const char* path : {"green", "cyan", "yellow"}) EXPECT_GT(counts.at(path), 300) << path;
    EXPECT_GT(counts.at("black"), 729 * 640 * 9 / 10);
  }
}

TEST(FormatsTest, CsvReadsInPythonsCsvModuleAsTheSampleTable) {
  const CrankDrive crank{.Rpm = 90, .AngularAcceleration = 4};
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::vector<SweepTableRow> rows = BuildSweepTable(c.model, c.step, crank);
    WriteFile(folder / "a.csv", Written(WriteCsv, rows));
    // Every field a number; prints the number of rows, the header, and the
    // first row and the row of 35 degrees (of 0 at a step of 7) by the names
    // of the header, as a reader of today's columns only would look them up.
    const CommandResult read = RunCommand(
        "/usr/bin/python3 -c \"import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
        "assert all(len(r) == 17 for r in rows)\n"
        "[float(x) for r in rows[1:] for x in r]\n"
        "print(len(rows) - 1); print(','.join(rows[0]))\n"
        "for r in csv.DictReader(open(sys.argv[1], newline='')):\n"
        "    if float(r['theta']) in (0, 35):\n"
        "        print(' '.join(repr(float(r[k])) for k in ('theta', 'p1_x', 'p1_y', 'p2_x', 'p2_y', 'p3_x', 'p3_y',"
        " 'omega3', 'omega4', 'alpha3', 'alpha4', 'v3x', 'v3y', 'a3x', 'a3y')))\" " +
        Quoted(folder / "a.csv") + " 2>&1");
    ASSERT_EQ(read.status, 0) << read.output;
    const std::vector<std::string> lines = [&] {
      std::vector<std::string> l;
      std::istringstream in(read.output);
      for (std::string s; std::getline(in, s);) l.push_back(s);
      return l;
    }();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::to_string(c.csvRows));
    EXPECT_EQ(lines[1], "theta,p1_x,p1_y,p2_x,p2_y,p3_x,p3_y,beta,mu,omega3,omega4,alpha3,alpha4,v3x,v3y,a3x,a3y");
    for (const std::size_t k : {2u, 3u}) {
      const std::vector<std::string> row = Words(lines[k]);
      ASSERT_EQ(row.size(), 15u);
      const double theta = std::stod(row[0]);
      SCOPED_TRACE(theta);
      // The pose as the tables hold it, and the motion of the core at
      // exactly that angle, for the crank drive asked.
      const int slot = *SlotOf(theta);
      const SampleTables& t = c.model.Tables;
      const std::vector<double> pose = {*t.CrankX[slot], *t.CrankY[slot], *t.JointX[slot],
                                        *t.JointY[slot], *t.TraceX[slot], *t.TraceY[slot]};
      for (std::size_t i = 0; i < pose.size(); ++i) EXPECT_EQ(std::stod(row[1 + i]), pose[i]) << i;
      const MotionSample s = MotionAt({c.model.Sweep.Params, {}, crank}, theta);
      ASSERT_EQ(s.State, MotionState::Moving);
      const LinkageMotion& m = s.Motion;
      const std::vector<double> motion = {m.Omega3,         m.Omega4,         m.Alpha3,
                                          m.Alpha4,         m.P3.Velocity.X,  m.P3.Velocity.Y,
                                          m.P3.Acceleration.X, m.P3.Acceleration.Y};
      for (std::size_t i = 0; i < motion.size(); ++i) EXPECT_EQ(std::stod(row[7 + i]), motion[i]) << i;
    }
  }
}

}  // namespace
}  // namespace fourbar::testing
