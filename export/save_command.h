// The Save command: asks for a file name and writes the script of the last
// run into it.
#pragma once

#include <string>

#include "kinematics/linkage_model.h"

namespace fourbar {

// The two modal dialogs that Save uses. Texts are UTF-8; the message boxes
// have an OK button and no icon.
class SaveDialogs {
 public:
  virtual ~SaveDialogs() = default;
  // The text the user accepted, or the empty text on cancel.
  virtual std::string PromptFileName(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) = 0;
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
};

// The window state that Save reads and writes.
struct SaveState {
  bool& RunActive;
  bool BaseMoved;
  std::string& ScriptFileName;
  double& Theta;
  LinkageModel& Model;  // Save rewrites Params.StepT alone
  float CanvasWidth;
  float CanvasHeight;
  // The texts of the step field Text8 and the set-angle field Text11. The
  // prompt is modal, so they cannot change while Save runs.
  std::string StepText;
  std::string SetAngleText;
};

// The Click of Save. Silent during a run; refuses after a base move or before
// any Start ended; otherwise prompts for a name, re-reads the step (also on
// cancel) and, unless the script cannot be written as it stands, writes it
// and confirms. Theta changes only when a file is written.
void SaveCommand(const SaveState& state, SaveDialogs& dialogs);

}  // namespace fourbar
