// The PDF report as a reader sees it: its faces (pdffonts and the text maps),
// its drawing as pdftoppm renders it (fitted and centred in its box, the
// paths in their print colours where the placement puts them), and the
// mending of the text maps.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export/drawing.h"
#include "run/design_run.h"
#include "tests/export/file_helpers.h"
#include "tests/pdf_text.h"
#include "kinematics/number_reading.h"
#include "kinematics/sample_tables.h"
#include "ui/picture_files.h"
#include "ui/report_document.h"
#include "ui/report_drawing.h"
#include "ui/report_pages.h"
#include "ui/translations.h"

namespace fourbar::testing {
namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

struct DesignCase {
  const char* name;
  std::function<void(Design&)> change;
};

std::vector<DesignCase> DesignCases() {
  return {
      {"default", [](Design&) {}},
      {"swing-60", [](Design& d) { d.D = "100", d.A = "41.26", d.B = "92.3", d.C = "87.36"; }},
      // Far off the canvas: the report fits the drawing wherever it lies.
      {"far-base", [](Design& d) { d.BaseX = 5000, d.BaseY = -3000, d.Delta = "-40"; }},
      {"long-E", [](Design& d) { d.E = "900", d.Alpha = "75"; }},
      {"small", [](Design& d) { d.D = "1.5", d.A = "1.05", d.B = "2.25", d.C = "1.95", d.E = "0.6"; }},
  };
}

// A run of the design as the command line runs a design file, its report
// written to `path`; the run (its model is the drawing's).
struct WrittenReport {
  RunResult run;
  Drawing drawing;
  std::vector<LimitPose> limits;
};

WrittenReport WriteReport(const Design& design, const std::string& path) {
  WrittenReport written{RunDesign(design, BaseCoordinate::Single(static_cast<float>(design.BaseX)),
                                  BaseCoordinate::Single(static_cast<float>(design.BaseY))),
                        {},
                        {}};
  EXPECT_TRUE(written.run.Completed());
  const DrawingSource source{.Model = written.run.Model,
                             .Step = ReadNumber(design.StepT),
                             .SetAngle = SetAngleOf(design.Theta),
                             .CanvasWidth = 729,
                             .CanvasHeight = 640};
  EXPECT_EQ(CheckDrawing(source), std::nullopt);
  written.drawing = BuildDrawing(source);
  written.limits = LimitPosesOf(source, written.run.Analysis);
  WriteFile(path, ReportPdf(source, ReportTextsOf(design, written.run.Readouts, written.run.Analysis, "a.fourbar",
                                                  written.run.Refused)));
  return written;
}

// The first page rendered without smoothing, so that every pixel a pen
// covers has the pen's colour exactly.
QImage Rendered(const TempFolder& folder, const std::string& pdf, int dpi) {
  const CommandResult drawn = RunCommand("pdftoppm -r " + std::to_string(dpi) + " -aa no -aaVector no -f 1 -l 1 -png " +
                                         Quoted(pdf) + " " + Quoted(folder / "page") + " 2>&1");
  EXPECT_EQ(drawn.status, 0) << drawn.output;
  return QImage(QString::fromStdString(folder / "page-1.png")).convertToFormat(QImage::Format_RGB32);
}

// The page's geometry as ReportDocument sets it, and where its device units
// land in a picture of `dpi`.
struct PageGeometry {
  QRectF page;
  double dot;
  QPointF origin;  // points
  double dpi;
  QPointF Pixel(const QPointF& device) const {
    return {(device.x() / dot + origin.x()) * dpi / 72, (device.y() / dot + origin.y()) * dpi / 72};
  }
  QRectF Pixels(const QRectF& device) const { return {Pixel(device.topLeft()), Pixel(device.bottomRight())}; }
};

PageGeometry GeometryAt(double dpi) {
  ReportDocument document(QStringLiteral("t"));
  return {document.Page(), document.Dot(), document.Origin(), dpi};
}

// The colours of what the drawing draws but its black: paths, links, the
// limit positions.
const std::set<QRgb>& DrawnColours() {
  static const std::set<QRgb> colours = [] {
    std::set<QRgb> c{LimitPositionColour};
    for (const DrawingColour colour : {DrawingColour::Green, DrawingColour::Cyan, DrawingColour::Yellow,
                                       DrawingColour::Magenta}) {
      c.insert(PrintColour(colour).rgb());
    }
    return c;
  }();
  return colours;
}

TEST(ReportTest, TheDrawingIsFittedToItsBoxAndCentredInIt) {
  constexpr int Dpi = 100;
  const PageGeometry geometry = GeometryAt(Dpi);
  const QRectF box = geometry.Pixels(ReportDrawingBox(geometry.page, geometry.dot));
  const double inset = 10.0 * Dpi / 72;  // the room the drawing leaves inside its frame
  for (const DesignCase& c : DesignCases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Design design;
    c.change(design);
    WriteReport(design, folder / "a.pdf");
    const QImage page = Rendered(folder, folder / "a.pdf", Dpi);
    ASSERT_EQ(page.width(), 827);  // A4 at 100 dpi
    // The frame: its grey, as far from both edges of the page.
    int frameLeft = page.width(), frameRight = -1;
    for (int y = static_cast<int>(box.top()) - 2; y <= static_cast<int>(box.bottom()) + 2; ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (page.pixel(x, y) == 0xFF909090u) frameLeft = std::min(frameLeft, x), frameRight = std::max(frameRight, x);
      }
    }
    EXPECT_NEAR(frameLeft, page.width() - 1 - frameRight, 1);
    // What is drawn in colour inside the frame.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = static_cast<int>(box.top()) + 2; y < static_cast<int>(box.bottom()) - 1; ++y) {
      for (int x = static_cast<int>(box.left()) + 2; x < static_cast<int>(box.right()) - 1; ++x) {
        if (!DrawnColours().contains(page.pixel(x, y))) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, left);
    // Centred within the half width of a link's pen and a pivot's ring
    // (which covers a link's end), 2.5 points.
    const double slack = 2.5 * Dpi / 72 + 1;
    EXPECT_NEAR((left + right + 1) / 2.0, box.center().x(), slack);
    EXPECT_NEAR((top + bottom + 1) / 2.0, box.center().y(), slack);
    // Fitted: the drawing spans the box less its inset in one direction.
    const double fillX = (right - left + 1) / (box.width() - 2 * inset);
    const double fillY = (bottom - top + 1) / (box.height() - 2 * inset);
    EXPECT_NEAR(std::max(fillX, fillY), 1.0, 2 * slack / std::min(box.width(), box.height()) + 0.01)
        << fillX << " " << fillY;
  }
}

// The distance from p to the segment from a to b.
double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF ab = b - a;
  const double length = QPointF::dotProduct(ab, ab);
  const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
  const QPointF nearest = a + t * ab;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

TEST(ReportTest, EachPathAndLimitPositionIsInItsPrintColourWhereThePlacementPutsIt) {
  constexpr int Dpi = 300;
  const PageGeometry geometry = GeometryAt(Dpi);
  const QRectF deviceBox = ReportDrawingBox(geometry.page, geometry.dot);
  for (const DesignCase& c : DesignCases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Design design;
    c.change(design);
    const WrittenReport written = WriteReport(design, folder / "a.pdf");
    ASSERT_EQ(written.limits.size(), 2u);
    const QImage page = Rendered(folder, folder / "a.pdf", Dpi);
    const DrawingPlacement place(written.drawing, written.limits, deviceBox, geometry.dot);
    const auto pixel = [&](double x, double y) { return geometry.Pixel(place.Page(x, y)); };

    // Every element as segments in pixels, each with its owner and colour.
    struct Piece {
      int owner;
      QRgb colour;
      QPointF from, to;
    };
    std::vector<Piece> pieces;
    int owner = 0;
    for (const DrawingPath& path : written.drawing.Paths) {
      for (std::size_t i = 1; i < path.Points.size(); ++i) {
        pieces.push_back({owner, PrintColour(path.Colour).rgb(),
                          pixel(*path.Points[i - 1].X.Value, *path.Points[i - 1].Y.Value),
                          pixel(*path.Points[i].X.Value, *path.Points[i].Y.Value)});
      }
      ++owner;
    }
    for (const LimitPose& pose : written.limits) {
      const QPointF points[] = {pose.O2, pose.P1, pose.P2, pose.O4};
      for (std::size_t i = 1; i < std::size(points); ++i) {
        pieces.push_back({owner, LimitPositionColour, pixel(points[i - 1].x(), points[i - 1].y()),
                          pixel(points[i].x(), points[i].y())});
      }
      ++owner;
    }
    const int drawnOwners = owner;
    for (const DrawingLine& line : written.drawing.Lines) {
      pieces.push_back({owner++, 0, pixel(*line.From.X.Value, *line.From.Y.Value),
                        pixel(*line.To.X.Value, *line.To.Y.Value)});
    }
    for (const DrawingCircle& circle : written.drawing.Circles) {
      const QPointF centre = pixel(*circle.Centre.X.Value, *circle.Centre.Y.Value);
      pieces.push_back({owner++, 0, centre, centre});
    }
    // The scale bar and its caption, at the bottom left.
    const QRectF bar = geometry.Pixels(QRectF(deviceBox.left(), deviceBox.bottom() - 30 * geometry.dot,
                                              160 * geometry.dot, 30 * geometry.dot));

    // For each path and limit position, the point of its own far from all
    // else (a pivot's ring, 2.5 points, and a link's pen reach farthest).
    for (int which = 0; which < drawnOwners; ++which) {
      SCOPED_TRACE(which);
      double best = -1;
      QPointF chosen;
      QRgb colour = 0;
      for (const Piece& own : pieces) {
        if (own.owner != which) continue;
        for (const double t : {0.25, 0.5, 0.75}) {
          const QPointF p = own.from + t * (own.to - own.from);
          if (bar.contains(p)) continue;
          double clearance = std::numeric_limits<double>::infinity();
          for (const Piece& other : pieces) {
            if (other.owner != which) clearance = std::min(clearance, DistanceToSegment(p, other.from, other.to));
          }
          if (clearance > best) best = clearance, chosen = p, colour = own.colour;
        }
      }
      ASSERT_GT(best, 6.0 * Dpi / 72);
      EXPECT_EQ(page.pixel(static_cast<int>(chosen.x()), static_cast<int>(chosen.y())), colour)
          << chosen.x() << "," << chosen.y();
    }
  }
}

// The code points each font's ToUnicode map gives, by the font's name.
std::map<std::string, std::set<int>> TextMapsOf(const std::string& pdf) {
  std::map<std::string, std::set<int>> maps;
  const std::regex font(R"(/BaseFont /([A-Za-z-]+)\n/Encoding /Identity-H\n/DescendantFonts \[\d+ 0 R\]\n/ToUnicode (\d+) 0 R)");
  for (auto m = std::sregex_iterator(pdf.begin(), pdf.end(), font); m != std::sregex_iterator(); ++m) {
    const std::string object = "\n" + (*m)[2].str() + " 0 obj";
    const std::size_t at = pdf.find(object);
    if (at == std::string::npos) continue;
    const std::size_t from = pdf.find("beginbfrange", at), to = pdf.find("endbfrange", at);
    const std::string map = pdf.substr(from, to - from);
    // Every target of the map: "[<t> ...]" arrays and one-glyph ranges.
    const std::regex target(R"(<([0-9A-F]{4})>)");
    std::set<int>& codes = maps[(*m)[1].str()];
    std::istringstream lines(map);
    std::string line;
    while (std::getline(lines, line)) {
      std::vector<int> tokens;
      for (auto t = std::sregex_iterator(line.begin(), line.end(), target); t != std::sregex_iterator(); ++t) {
        tokens.push_back(std::stoi((*t)[1].str(), nullptr, 16));
      }
      if (line.find('[') != std::string::npos) {
        codes.insert(tokens.begin() + 2, tokens.end());
      } else if (tokens.size() == 3) {
        for (int g = tokens[0]; g <= tokens[1]; ++g) codes.insert(tokens[2] + g - tokens[0]);
      }
    }
  }
  return maps;
}

TEST(ReportTest, OneFaceFamilyEmbeddedWithDigitsAndGreekFromNotoSans) {
  for (const Language language : {Language::TraditionalChinese, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    ASSERT_TRUE(SetLanguage(language));
    TempFolder folder;
    Design design;
    design.Assignment.Text(AssignmentKey::Student) = "王小明";
    design.Assignment.Text(AssignmentKey::TargetSwing) = "100";
    WriteReport(design, folder / "a.pdf");
    SetLanguage(Language::TraditionalChinese);
    std::set<std::string> names;
    for (const auto& [name, embedded] : FontsOf(folder / "a.pdf")) {
      EXPECT_TRUE(std::regex_match(name, std::regex("Noto(Sans|SansCJKtc)-(Regular|Bold)"))) << name;
      EXPECT_EQ(embedded, "yes") << name;
      names.insert(name);
    }
    EXPECT_TRUE(names.contains("NotoSans-Regular"));
    EXPECT_TRUE(names.contains("NotoSansCJKtc-Regular"));
    // Digits and the Greek of the captions (μ, β, θ, δ, α) are Noto Sans's,
    // upright and of Latin widths, never the CJK face's wide ones.
    const std::map<std::string, std::set<int>> maps = TextMapsOf(ReadFile(folder / "a.pdf"));
    ASSERT_TRUE(maps.contains("NotoSans-Regular"));
    for (const int code : {0x30, 0x35, 0x39, 0x03BC, 0x03B2, 0x03B8, 0x03B4, 0x03B1}) {
      EXPECT_TRUE(maps.at("NotoSans-Regular").contains(code)) << std::hex << code;
      for (const char* cjk : {"NotoSansCJKtc-Regular", "NotoSansCJKtc-Bold"}) {
        if (maps.contains(cjk)) {
          EXPECT_FALSE(maps.at(cjk).contains(code)) << cjk << " " << std::hex << code;
        }
      }
    }
    // No map names a radical, a control character or a ligature.
    for (const auto& [name, codes] : maps) {
      for (const int code : codes) {
        EXPECT_FALSE(code >= 0x2E80 && code <= 0x2FDF) << name << " " << std::hex << code;
        EXPECT_FALSE(code > 0 && code < 0x20) << name << " " << std::hex << code;
        EXPECT_FALSE(code >= 0xFB00 && code <= 0xFB06) << name << " " << std::hex << code;  // a ligature
      }
    }
  }
}

TEST(ReportTest, TheTextMapsTargetsAreMendedInPlace) {
  const std::map<int, int> readings{{0x2F93, 0x89D2}, {0x2ED1, 0x9577}};
  const struct Case {
    const char* name;
    std::string map, mended;
  } cases[] = {
      {"an array of targets", "<0001> <0004> [<56FA> <2F93> <0009> <2ED1> ]\n",
       "<0001> <0004> [<56FA> <89D2> <0020> <9577> ]\n"},
      {"a range of one glyph", "<0007> <0007> <2F93>\n", "<0007> <0007> <89D2>\n"},
      {"a range of several glyphs stays", "<0010> <0019> <2F90>\n", "<0010> <0019> <2F90>\n"},
      {"the missing glyph stays", "<0000> <0000> <0000>\n", "<0000> <0000> <0000>\n"},
      {"the lowercase digits of another writer", "<0001> <0001> <2f93>\n", "<0001> <0001> <89D2>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string head = "%PDF-1.4\n1 0 obj\nbegincmap\n2 beginbfrange\n";
    const std::string tail = "endbfrange\nendcmap\nendobj\n<2F93> outside\n";
    const std::string mended = WithIdeographsInTextMaps(head + c.map + tail, readings);
    EXPECT_EQ(mended, head + c.mended + tail);
  }
  const std::string chars = "1 beginbfchar\n<0003> <2F93>\nendbfchar\n";
  EXPECT_EQ(WithIdeographsInTextMaps(chars, readings), "1 beginbfchar\n<0003> <89D2>\nendbfchar\n");
}

// Unicode's names: U+2F93 KANGXI RADICAL HORN is 角 (U+89D2), U+2ED1 CJK
// RADICAL LONG ONE 長 (U+9577), U+2F63 KANGXI RADICAL LIFE 生 (U+751F), U+2F29
// KANGXI RADICAL SMALL 小 (U+5C0F); the face draws each with its ideograph's
// glyph.
TEST(ReportTest, TheFaceSharesRadicalsGlyphsWithTheirIdeographs) {
  const std::map<int, int>& readings = SharedGlyphReadings();
  for (const auto& [radical, ideograph] :
       std::map<int, int>{{0x2F93, 0x89D2}, {0x2ED1, 0x9577}, {0x2F63, 0x751F}, {0x2F29, 0x5C0F}}) {
    ASSERT_TRUE(readings.contains(radical)) << std::hex << radical;
    EXPECT_EQ(readings.at(radical), ideograph) << std::hex << radical;
  }
}

// Names with characters whose glyphs are shared with radicals read back as
// written.
TEST(ReportTest, TheHeaderReadsBackAsWritten) {
  TempFolder folder;
  Design design;
  design.Assignment.Text(AssignmentKey::Student) = "張長生";
  design.Assignment.Text(AssignmentKey::Assignment) = "作業三：小角度";
  WriteReport(design, folder / "a.pdf");
  const std::string rows = PdfRows(folder / "a.pdf");
  for (const std::string shown : {"學生 張長生", "作業 作業三：小角度", "檔案 a.fourbar", "長度單位"}) {
    EXPECT_NE(rows.find(shown), std::string::npos) << shown << " in\n" << rows;
  }
}

}  // namespace
}  // namespace fourbar::testing
