// The Save command.
#include "export/save_command.h"

#include <sstream>

#include "export/script_file.h"
#include "export/script_writer.h"
#include "kinematics/number_reading.h"

namespace fourbar {
namespace {

constexpr const char* NoticeTitle = "注意!";

}  // namespace

void SaveCommand(const SaveState& state, SaveDialogs& dialogs) {
  if (state.RunActive) return;
  if (state.BaseMoved) {
    dialogs.ShowMessage("固定桿D的基點座標已重設,請按開始鈕重畫一遍,再存檔!!", NoticeTitle);
    return;
  }

  state.ScriptFileName = dialogs.PromptFileName("請輸入AutoCad Script的檔案名稱:", "儲存Acad Script檔案", "Mevoka.scr");
  // Taken before the cancel test: a cancelled Save still takes the step.
  state.Model.Params.StepT = ReadNumber(state.StepText);
  if (state.ScriptFileName.empty()) return;

  if (const auto refusal = CheckScript(state.Model, state.SetAngleText)) {
    dialogs.ShowMessage(*refusal, NoticeTitle);
    state.ScriptFileName.clear();
    return;
  }

  // The whole script is made first, so the file is open only while its bytes
  // are written, and a failure leaves Theta as it was.
  std::ostringstream script(std::ios::out | std::ios::binary);
  double theta = state.Theta;
  WriteScript(script, state.Model, state.CanvasWidth, state.CanvasHeight, state.SetAngleText, theta);
  if (const auto failure = WriteScriptFile(state.ScriptFileName, script.view())) {
    dialogs.ShowMessage(*failure, NoticeTitle);
    state.ScriptFileName.clear();
    return;
  }

  state.Theta = theta;
  state.RunActive = false;
  state.ScriptFileName.clear();
  dialogs.ShowMessage("AutoCad的Script檔案已儲存好了!!", "存檔");
}

}  // namespace fourbar
