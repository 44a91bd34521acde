// Writing the AutoCAD script.
#include "export/script_writer.h"

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "export/number_forms.h"

namespace fourbar {
namespace {

// The script's lines, built in one buffer.
class ScriptLines {
 public:
  explicit ScriptLines(std::size_t lineCount) { text_.reserve(lineCount * BytesPerLine); }
  void Word(std::string_view word) {
    text_ += word;
    text_ += "\r\n";
  }
  void Whole(int value) { Point1({static_cast<double>(value), NumberKind::Whole}); }
  void Point(const DrawingPoint& p) {
    AppendScriptNumber(text_, p.X);
    text_ += ',';
    AppendScriptNumber(text_, p.Y);
    text_ += "\r\n";
  }
  void Colour(DrawingColour colour) {
    Word("COLOR");
    Whole(AutoCadColour(colour));
  }
  std::string Text() && { return std::move(text_); }

 private:
  void Point1(const DrawingNumber& n) {
    AppendScriptNumber(text_, n);
    text_ += "\r\n";
  }
  // A point line of a path holds two doubles of up to 17 characters each.
  static constexpr std::size_t BytesPerLine = 40;
  std::string text_;
};

}  // namespace

std::string ScriptText(const Drawing& drawing) {
  std::size_t pathPoints = 0;
  for (const DrawingPath& path : drawing.Paths) pathPoints += path.Points.size();
  ScriptLines lines(pathPoints + 80);
  lines.Word("OSNAP");
  lines.Word("OFF");  // running object snaps off
  lines.Word("LIMITS");
  lines.Point({{0, NumberKind::Whole}, {0, NumberKind::Whole}});  // lower-left corner
  lines.Point(drawing.Extent);                                    // upper-right corner
  lines.Word("ZOOM");
  lines.Word("A");  // zoom to all

  for (const DrawingPath& path : drawing.Paths) {
    lines.Colour(path.Colour);
    lines.Word("PLINE");
    for (const DrawingPoint& p : path.Points) lines.Point(p);
    lines.Word("");  // Enter ends the polyline
  }
  for (const DrawingLine& line : drawing.Lines) {
    lines.Colour(line.Colour);
    lines.Word("LINE");
    lines.Point(line.From);
    lines.Point(line.To);
    lines.Word("");  // Enter ends the line command after one segment
  }
  for (const DrawingCircle& circle : drawing.Circles) {
    lines.Colour(circle.Colour);
    lines.Word("CIRCLE");
    lines.Point(circle.Centre);
    lines.Whole(circle.Radius);  // the radius completes the command
  }
  return std::move(lines).Text();
}

void WriteScript(std::ostream& out, const Drawing& drawing) {
  const std::string text = ScriptText(drawing);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fourbar
