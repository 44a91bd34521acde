// The state that the window's handlers share, held by the window object for
// the program's whole life.
#pragma once

#include <cstdint>

#include "kinematics/linkage_model.h"

namespace fourbar {

struct WindowState {
  LinkageModel Model;
  bool RunActive = false;      // a Start run is in progress
  bool BaseMoved = true;       // Save must wait for a new Start
  int InputsChanged = 0;       // 1 once an input or the speed bar changed during a run
  double Theta = 0;            // crank angle in degrees: the running angle, then the set angle
  std::int16_t PauseFlag = 0;  // 1 while a pause counts down
};

}  // namespace fourbar
