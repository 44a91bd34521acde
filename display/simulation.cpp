#include "display/simulation.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <bitset>
#include <cmath>

#include "display/canvas.h"
#include "display/platform.h"
#include "kinematics/number_reading.h"
#include "kinematics/number_text.h"
#include "kinematics/single_precision.h"

namespace fourbar {

namespace {

// Drawing takes 32-bit floats; the model holds doubles.
float F(double v) { return ToSingle(v); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr int SlowestFrameWaitMs = 500;
constexpr int TimerPeriodMs = 100;

}  // namespace

Simulation::Simulation(WindowState& state, const SimulationControls& controls, Platform& platform)
    : state_(state), controls_(controls), platform_(platform) {}

bool Simulation::Ending() const { return platform_.Ending(); }

std::string Simulation::FieldText(int textNumber) const {
  return controls_.Text[static_cast<std::size_t>(textNumber)]->text().toStdString();
}

double Simulation::FieldNumber(int textNumber) const { return ReadNumber(FieldText(textNumber)); }

LinkageParams Simulation::ReadInputs() const {
  return ReadParams([this](int n) { return FieldText(n); });
}

// ---- Start -------------------------------------------------------------

void Simulation::Start() {
  if (Ending()) return;
  controls_.Label10->hide();
  controls_.Label13->hide();
  controls_.Label18->show();
  state_.RunActive = true;
  state_.InputsChanged = 0;
  state_.PauseFlag = 0;
  if (!controls_.Timer1->isActive()) controls_.Timer1->start(TimerPeriodMs);

  LinkageModel& model = state_.Model;
  model.Params = ReadInputs();
  const LinkageParams& p = model.Params;
  if (const auto failure = CheckDesign(p.LinkA, p.LinkB, p.LinkC, p.LinkD)) {
    platform_.ShowMessage(controls_.Window, Text(*failure), QStringLiteral("警告"), MessageIcon::Stop);
    if (Ending()) return;
    controls_.Picture1->ClearCanvas();
    state_.RunActive = false;
    state_.BaseMoved = false;
    controls_.Label10->show();
    return;
  }

  controls_.Picture1->ClearCanvas();
  model.PlaceRockerPivot();

  // The step is fixed when the sweep begins; a nested run may change StepT.
  const double step = p.StepT;
  std::bitset<TableSlots> solvedThisRun;
  for (state_.Theta = 0; SweepGoesOn(state_.Theta, step); state_.Theta += step) {
    SetAngleCaption();
    model.SolvePose(state_.Theta);
    const int slot = *SlotOf(state_.Theta);
    solvedThisRun.set(static_cast<std::size_t>(slot));
    DrawPathDots(slot);
    DrawPivotCircles();
    DrawPoseLines(slot, false);
    DrawReferenceLines();

    TickStep();
    if (Ending()) return;
    if (state_.InputsChanged == 1) return;  // an edit ends the run, leaving this frame drawn

    // A nested Start may have moved Theta: erase the pose that it now names.
    if (const auto now = SlotOf(state_.Theta)) DrawPoseLines(*now, true);
    DrawReferenceLines();
  }

  // The erasing blackened pixels of the dots it crossed; draw the paths again.
  for (state_.Theta = 0; SweepGoesOn(state_.Theta, step); state_.Theta += step) {
    DrawPathDots(*SlotOf(state_.Theta));
  }

  state_.Theta = std::floor(FieldNumber(11));
  SetAngleCaption();
  if (const auto slot = SlotOf(state_.Theta)) {
    // A set angle that the sweep did not reach is solved for these inputs,
    // so the final pose is always the linkage at that angle.
    if (!solvedThisRun.test(static_cast<std::size_t>(*slot))) model.SolvePose(state_.Theta);
    DrawFinalPose(*slot);
    const ReadoutTexts readouts = model.ComputeReadouts(state_.Theta);
    controls_.Text[12]->setText(Text(readouts.X));
    controls_.Text[13]->setText(Text(readouts.Y));
    controls_.Text[14]->setText(Text(readouts.Beta));
  } else {
    platform_.ShowMessage(controls_.Window, Text(SetAngleRangeMessage), QStringLiteral("警告"), MessageIcon::Stop);
    if (Ending()) return;
  }

  state_.ScriptFileName.clear();
  state_.RunActive = false;
  state_.BaseMoved = false;
}

void Simulation::SetAngleCaption() {
  controls_.Label18->setText(QStringLiteral("θ=") + Text(CaptionText(state_.Theta)));
  controls_.Label18->adjustSize();
}

// The pose as one chain: E (P3 to P1), A (to O2), D (to O4), C (to P2), B (back to P1).
void Simulation::DrawPoseLines(int slot, bool erase) {
  const LinkageModel& m = state_.Model;
  const SampleTables& t = m.Tables;
  Canvas& canvas = *controls_.Picture1;
  const auto colour = [erase](int c) { return erase ? 0 : c; };
  canvas.DrawLine(F(t.TraceX.ValueAt(slot)), F(t.TraceY.ValueAt(slot)), F(t.CrankX.ValueAt(slot)),
                  F(t.CrankY.ValueAt(slot)), colour(14));
  canvas.DrawLineTo(F(m.BaseX.Value()), F(m.BaseY.Value()), colour(10));
  canvas.DrawLineTo(F(m.PivotX.value_or(0)), F(m.PivotY.value_or(0)), colour(12));
  canvas.DrawLineTo(F(t.JointX.ValueAt(slot)), F(t.JointY.ValueAt(slot)), colour(11));
  canvas.DrawLineTo(F(t.CrankX.ValueAt(slot)), F(t.CrankY.ValueAt(slot)), colour(13));
}

// The pose left at the set angle: its lines, then smaller circles at P1 and
// P2 than the trails have, and the two pivots.
void Simulation::DrawFinalPose(int slot) {
  const SampleTables& t = state_.Model.Tables;
  Canvas& canvas = *controls_.Picture1;
  DrawPoseLines(slot, false);
  canvas.DrawCircle(F(t.CrankX.ValueAt(slot)), F(t.CrankY.ValueAt(slot)), 2, 10);
  canvas.DrawCircle(F(t.JointX.ValueAt(slot)), F(t.JointY.ValueAt(slot)), 2, 11);
  canvas.DrawCircle(F(t.TraceX.ValueAt(slot)), F(t.TraceY.ValueAt(slot)), 3, 14);
  DrawPivotCircles();
}

// White rings around O2, then O4.
void Simulation::DrawPivotCircles() {
  const LinkageModel& m = state_.Model;
  controls_.Picture1->DrawCircle(F(m.BaseX.Value()), F(m.BaseY.Value()), 5, 15);
  controls_.Picture1->DrawCircle(F(m.PivotX.value_or(0)), F(m.PivotY.value_or(0)), 5, 15);
}

void Simulation::DrawPathDots(int slot) {
  const SampleTables& t = state_.Model.Tables;
  Canvas& canvas = *controls_.Picture1;
  canvas.DrawCircle(F(t.CrankX.ValueAt(slot)), F(t.CrankY.ValueAt(slot)), 3, 10);
  canvas.DrawCircle(F(t.JointX.ValueAt(slot)), F(t.JointY.ValueAt(slot)), 3, 11);
  canvas.DrawCircle(F(t.TraceX.ValueAt(slot)), F(t.TraceY.ValueAt(slot)), 3, 14);
}

// A horizontal line through O2: 2D to the right, D/2 to the left.
void Simulation::DrawReferenceLines() {
  const LinkageModel& m = state_.Model;
  const double x = m.BaseX.Value();
  const double y = m.BaseY.Value();
  const double d = m.Params.LinkD;
  controls_.Picture1->DrawLine(F(x), F(y), F(x + 2 * d), F(y), 15);
  controls_.Picture1->DrawLine(F(x), F(y), F(x - 0.5 * d), F(y), 15);
}

// ---- Pacing ------------------------------------------------------------

void Simulation::TickStep() {
  if (Ending()) return;
  const int bar = controls_.VScroll1->value();
  int waitMs = bar;
  WriteSpeedDisplay(Text(ScriptWholeText(210 - bar)));
  if (FieldNumber(9) == 0) {
    waitMs = SlowestFrameWaitMs;  // the bottom of the bar
    WriteSpeedDisplay(QStringLiteral("0.1"));
  }
  Delay(waitMs / 1000.0);
}

void Simulation::TimerTick() {
  // A frame wait can outlast the timer's period; a tick raised inside the
  // wait of another timer tick would nest without end, so it is skipped.
  if (timerTickRunning_) return;
  timerTickRunning_ = true;
  TickStep();
  timerTickRunning_ = false;
}

// The program's own writes into the locked display are not edits: they must
// not end a run (at the slowest speed every tick changes the text).
void Simulation::WriteSpeedDisplay(const QString& text) {
  const QSignalBlocker quiet(controls_.Text[9]);
  controls_.Text[9]->setText(text);
}

void Simulation::SpeedBarChanged() {
  if (Ending()) return;
  WriteSpeedDisplay(Text(ScriptWholeText(210 - controls_.VScroll1->value())));
  state_.InputsChanged = 1;
}

void Simulation::Pause() {
  if (Ending()) return;
  state_.PauseFlag = 1;
  controls_.Label13->show();
  pauseLength_ = FieldNumber(10);
  pauseStart_ = platform_.Now();
  Delay(pauseLength_);
}

// Every wait makes at least one pass, and every pass lets the handlers of
// pending events run to their end. Between events the wait sleeps in the
// event loop instead of spinning, waking at its end and whenever the
// countdown's text is due to change.
void Simulation::Delay(double seconds) {
  const double start = platform_.Now();
  const double end = start + seconds;
  for (;;) {
    platform_.ProcessEventsUntil(NextWake(end));
    if (Ending()) return;
    if (state_.PauseFlag == 1) CountdownStep();
    if (platform_.Now() >= end) return;
  }
}

double Simulation::NextWake(double waitEnd) const {
  double wake = waitEnd;
  if (state_.PauseFlag == 1) {
    const double now = platform_.Now();
    const double n = FieldNumber(10);
    const double elapsed = now - pauseStart_;
    const double remaining = std::floor(n - elapsed) + 1;
    // A countdown that does not show its number yet is brought up to date at once.
    if (!controls_.Label13->isVisible() || controls_.Label13->text() != Text(CaptionText(remaining))) return now;
    // The shown number drops just after elapsed passes n - remaining + 1.
    const double change = pauseStart_ + (n - remaining + 1) + 0.001;
    if (change > now) wake = std::min(wake, change);
    const double pauseEnd = pauseStart_ + pauseLength_;
    if (pauseEnd > now) wake = std::min(wake, pauseEnd);
  }
  return wake;
}

// The countdown of the latest pause. Waits nested in the pause (a timer
// tick's frame wait) apply it too, from the pause's own start and length, so
// the countdown stays true however the waits nest.
void Simulation::CountdownStep() {
  const double elapsed = platform_.Now() - pauseStart_;
  controls_.Label13->show();
  const double n = FieldNumber(10);
  const double remaining = std::floor(n - elapsed) + 1;
  if (elapsed >= pauseLength_ || remaining <= 0) {
    controls_.Label13->hide();
    state_.PauseFlag = 0;
  }
  controls_.Label13->setText(Text(CaptionText(remaining)));
  controls_.Label13->adjustSize();
}

// ---- Base pivot ----------------------------------------------------------

void Simulation::MouseDown(int button, float x, float y) {
  if (Ending()) return;
  if (!state_.RunActive && button == 1) {
    LinkageModel& m = state_.Model;
    m.BaseX = BaseCoordinate::Single(x);
    m.BaseY = BaseCoordinate::Single(y);
    Canvas& canvas = *controls_.Picture1;
    canvas.DrawCircle(x, y, 5, 15);
    canvas.DrawLine(F(x - 7.0), y, F(x + 7.0), y, 12);
    canvas.DrawLine(x, F(y - 7.0), x, F(y + 7.0), 12);
  }
  state_.BaseMoved = true;
}

}  // namespace fourbar
