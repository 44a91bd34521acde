// The Start run, its frame pacing, the speed bar, Pause, and moving the base
// pivot with the mouse.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "display/window_state.h"

class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class QWidget;

namespace fourbar {

class Canvas;
class Platform;

// The window's controls that the simulation reads and writes.
struct SimulationControls {
  QWidget* Window = nullptr;
  Canvas* Picture1 = nullptr;
  QLabel* Label10 = nullptr;          // design notes
  QLabel* Label13 = nullptr;          // pause countdown
  QLabel* Label18 = nullptr;          // angle caption
  std::array<QLineEdit*, 15> Text{};  // Text[1] .. Text[14]
  QScrollBar* VScroll1 = nullptr;
  QTimer* Timer1 = nullptr;
};

class Simulation {
 public:
  Simulation(WindowState& state, const SimulationControls& controls, Platform& platform);

  // Click of Start: checks the design, animates the sweep, leaves the pose
  // at the set angle and fills the read-outs. May run nested in a wait.
  void Start();
  // Click of Pause: holds for the pause length with a countdown.
  void Pause();
  // Change of the speed bar.
  void SpeedBarChanged();
  // Refreshes the speed display and waits one frame. Start calls it after
  // each frame; the timer raises it through TimerTick.
  void TickStep();
  // A tick of Timer1. Ticks raised by the timer never nest in each other.
  void TimerTick();
  // A mouse button went down on the canvas.
  void MouseDown(int button, float x, float y);

  // The linkage inputs as the fields Text1 to Text8 hold them now.
  LinkageParams ReadInputs() const;

 private:
  // Waits `seconds` on the clock while the handlers of pending events run.
  void Delay(double seconds);
  double NextWake(double waitEnd) const;
  void CountdownStep();
  void WriteSpeedDisplay(const QString& text);

  void DrawPoseLines(int slot, bool erase);
  void DrawPathDots(int slot);
  void DrawPivotCircles();
  void DrawFinalPose(int slot);
  void DrawReferenceLines();
  void SetAngleCaption();
  std::string FieldText(int textNumber) const;
  double FieldNumber(int textNumber) const;
  bool Ending() const;

  WindowState& state_;
  SimulationControls controls_;
  Platform& platform_;
  bool timerTickRunning_ = false;
  // Clock reading and length of the latest pause; every wait counts down from them.
  double pauseStart_ = 0;
  double pauseLength_ = 0;
};

}  // namespace fourbar
