#include "display/start_run.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <bit>
#include <memory>

#include "display/analysis_caption.h"
#include "display/angle_caption.h"
#include "display/canvas.h"
#include "display/pacing.h"
#include "display/platform.h"
#include "display/run_drawing.h"
#include "display/shown_text.h"
#include "kinematics/analysis.h"
#include "kinematics/assignment.h"
#include "kinematics/number_text.h"

namespace fourbar {

namespace {

constexpr int TimerPeriodMs = 100;

// The title of the run's warnings, in the window's language.
QString WarningTitle() { return QCoreApplication::translate("StartRun", "警告"); }

}  // namespace

StartRun::StartRun(WindowState& state, const StartRunControls& controls, Pacing& pacing, Platform& platform)
    : state_(state), controls_(controls), pacing_(pacing), platform_(platform) {}

void StartRun::Start() {
  if (platform_.Ending()) return;
  const HandlerNesting nesting(state_);
  if (!nesting.Entered()) return;
  ++state_.StartsInProgress;
  struct Leave {
    int& starts;
    ~Leave() { --starts; }
  } leave{state_.StartsInProgress};

  controls_.Label10->hide();
  controls_.Label13->hide();
  controls_.Label18->show();
  controls_.Label19->hide();
  // The read-outs describe the linkage of a completed run only.
  for (QLineEdit* readout : {controls_.Text12, controls_.Text13, controls_.Text14}) readout->clear();
  state_.RunActive = true;
  state_.InputsChanged = 0;
  state_.PauseFlag = 0;
  if (!controls_.Timer1->isActive()) controls_.Timer1->start(TimerPeriodMs);

  LinkageModel& model = state_.Model;
  CanvasImage& canvas = controls_.Picture1->Image();
  // The run computes everything; the animation below replays its sweep with
  // the same solver, frame by frame.
  // The window's model keeps the rows its own sweep solves, which its files
  // read; the run keeps none, which would only hold the memory twice.
  const auto run = std::make_shared<const RunResult>(
      RunDesign(controls_.DesignShown(), model.BaseX, model.BaseY, SweepRows::Dropped));
  state_.LastRun = run;
  model.Params = run->Params;
  if (run->Refused && IsLengthCheck(*run->Refused)) {
    StopAsFailedCheck(*run->Refused);
    return;
  }

  RunDrawing drawing(canvas);
  model.BeginSweep();
  state_.SweptRun = run;
  const LinkageParams& p = model.Params;

  // The step is fixed when the sweep begins; a nested run may change StepT.
  const double step = p.StepT;
  // A frame is due one frame wait after the one before began, and a frame
  // begins where the wait of the one before was due to end, with erasing
  // its pose. A frame held up (by a pause, a nested handler or slow drawing)
  // moves the later ones on, so they never come in a burst to catch up.
  double frameStart = platform_.Now();
  for (state_.Theta = 0; SweepGoesOn(state_.Theta, step); state_.Theta += step) {
    // A nested run shares Theta and may leave it at a set angle without a
    // slot (below 0, say): this sweep then ends there.
    const std::optional<int> slot = SlotOf(state_.Theta);
    if (!slot) break;
    SetAngleCaption();
    model.SolveSweepPose(state_.Theta);
    if (!model.PoseIsFinite(*slot)) {
      StopAsFailedCheck(Refusal::LinkageTooLarge);
      return;
    }
    drawing.DrawFrame(model, *slot);

    frameStart = pacing_.TickStep(frameStart);
    if (platform_.Ending()) return;
    if (state_.InputsChanged == 1) return;  // an edit ends the run, leaving this frame drawn

    // A nested Start may have moved Theta: erase the pose that it now names.
    drawing.EraseFrame(model, SlotOf(state_.Theta));
  }

  // The erasing blackened pixels of the dots it crossed.
  drawing.RedrawDots(model);

  // The last Start's run: this one's, or that of a run nested in it, which
  // the model now holds.
  const RunResult& last = *state_.LastRun;
  state_.Theta = last.SetAngle;
  SetAngleCaption();
  if (const auto slot = SlotOf(state_.Theta)) {
    // A set angle that the sweep did not reach is solved for these inputs,
    // so the final pose is always the linkage at that angle.
    if (!model.Tables.CrankX[*slot]) model.SolvePose(state_.Theta);
    drawing.DrawFinalPose(model, *slot);
    controls_.Text12->setText(ShownText(last.Readouts.X));
    controls_.Text13->setText(ShownText(last.Readouts.Y));
    controls_.Text14->setText(ShownText(last.Readouts.Beta));
    // A run nested in another leaves the caption to the run that goes on.
    if (state_.StartsInProgress == 1) {
      ShowAnalysisCaption(last.Analysis, TargetsOf(last.Inputs.Assignment));
      if (controls_.RunCompleted && last.Completed()) controls_.RunCompleted(state_.LastRun);
    }
  } else {
    platform_.ShowMessage(controls_.Window, ShownMessage(RefusalMessage(Refusal::SetAngleOutOfRange)), WarningTitle(),
                          MessageIcon::Stop);
    if (platform_.Ending()) return;
  }

  EndRun();
}

// A run ends, but a Start it is nested in is still in progress.
void StartRun::EndRun() {
  state_.RunActive = state_.StartsInProgress > 1;
  state_.BaseMoved = false;
}

void StartRun::StopAsFailedCheck(Refusal refusal) {
  // This Start has read its inputs into the model and forgotten the edits
  // made before it: a run it is nested in cannot go on with them.
  if (state_.StartsInProgress > 1) state_.InputsChanged = 1;
  platform_.ShowMessage(controls_.Window, ShownMessage(RefusalMessage(refusal)), WarningTitle(), MessageIcon::Stop);
  if (platform_.Ending()) return;
  controls_.Picture1->ClearCanvas();
  EndRun();
  controls_.Label10->show();
}

void StartRun::ShowAnalysisCaption(const LinkageAnalysis& analysis, const Targets& targets) {
  QLabel& caption = *controls_.Label19;
  caption.setTextFormat(Qt::RichText);
  caption.setText(AnalysisCaptionText(analysis, targets));
  caption.show();
}

void StartRun::SetAngleCaption() {
  QLabel* caption = controls_.Label18;
  // Every run shows the same angles: each caption is written out once. A
  // run's captions down to a step of 1 degree (361) fit, as the caption's
  // own sizes and layouts do; at finer steps no caption comes back before
  // the store is dropped, and more of them would hold memory for nothing.
  constexpr qsizetype MostCaptions = 512;
  if (captions_.size() >= MostCaptions) captions_.clear();
  const auto key = std::bit_cast<quint64>(state_.Theta);
  auto known = captions_.constFind(key);
  if (known == captions_.constEnd()) {
    known = captions_.insert(key, AngleCaptionText(state_.Theta));
  }
  caption->setText(*known);
  // Fitted to its text, which most frames leave the same size. Its size is
  // fixed, so that a new text does not ask the canvas to lay out its
  // children again (it has no layout) every frame.
  const QSize fitted = caption->sizeHint();
  if (caption->size() != fitted || caption->minimumSize() != fitted || caption->maximumSize() != fitted) {
    caption->setFixedSize(fitted);
  }
}

}  // namespace fourbar
