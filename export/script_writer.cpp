// Writing the AutoCAD script, and the check that comes before it.
#include "export/script_writer.h"

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "kinematics/number_text.h"

namespace fourbar {
namespace {

// AutoCAD colour numbers.
constexpr int Yellow = 2;
constexpr int Green = 3;
constexpr int Cyan = 4;
constexpr int Magenta = 6;
constexpr int White = 7;

constexpr int CircleRadius = 5;

// How a number is written: doubles with 15 significant digits, 32-bit floats
// with 7, whole numbers as digits.
enum class NumberKind { Double, Single, Whole };

// One number of a value line; an empty slot is written as nothing.
struct ScriptNumber {
  std::optional<double> value;
  NumberKind kind = NumberKind::Double;
};

struct ScriptPoint {
  ScriptNumber x, y;
};

ScriptPoint PointOf(const SlotPoint& p) { return {{p.X}, {p.Y}}; }

// One of the three points of the tables: CrankPin, Joint or TracePoint.
using PointAccessor = SlotPoint (SampleTables::*)(int) const;

// A point of the tables at the slot of an angle; empty when it has none.
ScriptPoint TablePoint(const SampleTables& t, PointAccessor point, std::optional<int> slot) {
  if (!slot) return {};
  return PointOf((t.*point)(*slot));
}

// O2: whole numbers from start-up, 32-bit floats once a click moved it.
ScriptNumber BaseNumber(const BaseCoordinate& c) {
  return {c.Value(), c.IsSingle() ? NumberKind::Single : NumberKind::Whole};
}

ScriptPoint BasePoint(const LinkageModel& model) { return {BaseNumber(model.BaseX), BaseNumber(model.BaseY)}; }

ScriptPoint PivotPoint(const LinkageModel& model) { return PointOf(model.RockerPivot()); }

bool Holds(const ScriptNumber& n) { return n.value && std::isfinite(*n.value); }
bool Holds(const ScriptPoint& p) { return Holds(p.x) && Holds(p.y); }

// The path of one point over the loop angles: slot 0, then the slot of each
// loop angle, in the order written.
// The loop angles run from the step on, adding the step each time, by the
// rule of the Start run's sweep.
template <class Visit>
void ForEachPathSlot(double step, Visit visit) {
  visit(0);
  for (double theta = step; SweepGoesOn(theta, step); theta += step) visit(*SlotOf(theta));
}

class ScriptLines {
 public:
  explicit ScriptLines(std::ostream& out) : out_(out) {}

  void Word(std::string_view word) { out_ << word << "\r\n"; }
  void Whole(std::int64_t value) { Word(ScriptWholeText(value)); }
  void Point(const ScriptPoint& p) { out_ << Text(p.x) << ',' << Text(p.y) << "\r\n"; }

 private:
  static std::string Text(const ScriptNumber& n) {
    if (!n.value) return "";
    switch (n.kind) {
      case NumberKind::Whole:
        return ScriptWholeText(static_cast<std::int64_t>(*n.value));
      case NumberKind::Single:
        return ScriptSingleText(static_cast<float>(*n.value)).value_or("");
      case NumberKind::Double:
        break;
    }
    return ScriptDoubleText(*n.value).value_or("");
  }

  std::ostream& out_;
};

void WritePath(ScriptLines& lines, int colour, const SampleTables& t, PointAccessor point, double step) {
  lines.Word("COLOR");
  lines.Whole(colour);
  lines.Word("PLINE");
  ForEachPathSlot(step, [&](int slot) { lines.Point(TablePoint(t, point, slot)); });
  lines.Word("");  // Enter ends the polyline
}

void WriteLine(ScriptLines& lines, int colour, const ScriptPoint& from, const ScriptPoint& to) {
  lines.Word("COLOR");
  lines.Whole(colour);
  lines.Word("LINE");
  lines.Point(from);
  lines.Point(to);
  lines.Word("");  // Enter ends the line command after one segment
}

void WriteCircle(ScriptLines& lines, int colour, const ScriptPoint& centre) {
  lines.Word("COLOR");
  lines.Whole(colour);
  lines.Word("CIRCLE");
  lines.Point(centre);
  lines.Whole(CircleRadius);  // the radius completes the command
}

}  // namespace

std::optional<std::string> CheckScript(const ScriptSource& source) {
  const double step = source.Step;
  if (step == 0) return "計算間隔角度T不可為0,請重新輸入!!";

  // Counted by the writer's own accumulation, which is what decides the
  // length of the file (and whether the loop ends at all).
  double theta = step;
  int loopAngles = 0;
  for (; SweepGoesOn(theta, step) && loopAngles <= MaxLoopAngles; theta += step) ++loopAngles;
  if (loopAngles > MaxLoopAngles) return "計算間隔角度T太小,最小為0.01度,請重新輸入!!";

  const double setAngle = source.SetAngle;
  if (!(setAngle >= 0 && setAngle < TableSlots)) return SetAngleRangeMessage;

  const LinkageModel& model = source.Model;
  const SampleTables& t = model.Tables;
  const auto computedAt = [&t](std::optional<int> slot) {
    return Holds(TablePoint(t, &SampleTables::CrankPin, slot)) && Holds(TablePoint(t, &SampleTables::Joint, slot)) &&
           Holds(TablePoint(t, &SampleTables::TracePoint, slot));
  };
  bool complete = computedAt(SlotOf(setAngle)) && Holds(BasePoint(model)) && Holds(PivotPoint(model));
  ForEachPathSlot(step, [&](int slot) { complete = complete && computedAt(slot); });
  if (!complete) return "尚有未計算的座標點,請按開始鈕重畫一遍,再存檔!!";
  return std::nullopt;
}

void WriteScript(std::ostream& out, const ScriptSource& source) {
  ScriptLines lines(out);
  const LinkageModel& model = source.Model;
  const SampleTables& t = model.Tables;
  const double step = source.Step;

  lines.Word("OSNAP");
  lines.Word("OFF");  // running object snaps off
  lines.Word("LIMITS");
  lines.Point({{0, NumberKind::Whole}, {0, NumberKind::Whole}});  // lower-left corner
  lines.Point(
      {{source.CanvasWidth, NumberKind::Single}, {source.CanvasHeight, NumberKind::Single}});  // upper-right corner
  lines.Word("ZOOM");
  lines.Word("A");  // zoom to all

  WritePath(lines, Green, t, &SampleTables::CrankPin, step);
  WritePath(lines, Cyan, t, &SampleTables::Joint, step);
  WritePath(lines, Yellow, t, &SampleTables::TracePoint, step);

  const std::optional<int> pose = SlotOf(source.SetAngle);
  const ScriptPoint p1 = TablePoint(t, &SampleTables::CrankPin, pose);
  const ScriptPoint p2 = TablePoint(t, &SampleTables::Joint, pose);
  const ScriptPoint p3 = TablePoint(t, &SampleTables::TracePoint, pose);
  const ScriptPoint o2 = BasePoint(model);
  const ScriptPoint o4 = PivotPoint(model);

  WriteLine(lines, Yellow, p3, p1);   // E
  WriteLine(lines, Green, p1, o2);    // A
  WriteLine(lines, White, o2, o4);    // D
  WriteLine(lines, Cyan, o4, p2);     // C
  WriteLine(lines, Magenta, p2, p1);  // B

  WriteCircle(lines, Green, p1);
  WriteCircle(lines, Cyan, p2);
  WriteCircle(lines, Yellow, p3);
  WriteCircle(lines, White, o2);
  WriteCircle(lines, White, o4);
}

}  // namespace fourbar
