// The Save command.
#include "ui/save_command.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "export/exports.h"
#include "export/saved_file.h"
#include "kinematics/number_reading.h"
#include "run/design_run.h"

namespace fourbar {
namespace {

std::string AbsolutePath(const std::string& fileName) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, ignored);
  return absolute.empty() ? fileName : absolute.lexically_normal().string();
}

}  // namespace

bool HasControlCharacter(std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

DrawingSource SourceOf(const SaveRequest& request, const LinkageModel& model) {
  return {.Model = model,
          .Step = ReadNumber(request.Fields.StepT),
          .SetAngle = SetAngleOf(request.Fields.Theta),
          .CanvasWidth = request.CanvasWidth,
          .CanvasHeight = request.CanvasHeight,
          .Crank = CrankDriveOf(request.Fields)};
}

namespace {

// Whether writing `fileName` would replace a regular file, directly or
// through a link. A folder, a device or a FIFO is the writer's to refuse.
bool ReplacesAFile(const std::string& fileName) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(fileName, ignored);
}

// Save and Save As from the name on: `choose` shows the prompt or the file
// dialog and gives the target of the name chosen (nothing on cancel); with
// `askReplace` a file that exists is replaced only after a Yes.
SaveOutcome SaveChosen(const SaveRequest& request, const LinkageModel& model, SaveDialogs& dialogs,
                       PictureFiles& pictures, const std::function<std::optional<SaveTarget>()>& choose,
                       bool askReplace) {
  SaveOutcome outcome;
  if (request.RunActive) {
    if (!request.RunInProgress) dialogs.ShowMessage(UncomputedMessage, NoticeTitle);
    return outcome;
  }

  const std::optional<SaveTarget> chosen = choose();
  // Taken before the cancel test: a cancelled Save still takes the step.
  outcome.StepT = ReadNumber(request.Fields.StepT);
  if (!chosen) return outcome;
  const SaveTarget& target = *chosen;
  if (HasControlCharacter(target.FileName)) {
    dialogs.ShowMessage(ControlCharacterMessage, NoticeTitle);
    return outcome;
  }
  const auto mayWrite = [&] {
    if (!askReplace || !ReplacesAFile(target.FileName)) return true;
    // Appended one by one: GCC 12 warns falsely (-Warray-bounds) on the sum.
    std::string question(ReplaceQuestion);
    question += '\n';
    question += AbsolutePath(target.FileName);
    return dialogs.Ask(question, SaveAsTitle);
  };
  const auto written = [&] {
    outcome.Written = SaveTarget{AbsolutePath(target.FileName), target.Format};
    dialogs.ShowMessage(std::string(SavedMessage(target.Format)) + "\n" + outcome.Written->FileName,
                        WINDOW_TEXT("core", "存檔"));
  };

  // A design file holds the base itself, so a moved base does not stop it.
  if (target.Format == FileFormat::Design) {
    if (const auto error = CheckDesignValues(request.Fields)) {
      dialogs.ShowDesignError(*error, target.FileName);
    } else if (!mayWrite()) {
      return outcome;
    } else if (const auto failure = WriteSavedFile(target.FileName, DesignBytes(request.Fields))) {
      dialogs.ShowMessage(*failure, NoticeTitle);
    } else {
      written();
    }
    return outcome;
  }
  if (request.BaseMoved) {
    dialogs.ShowMessage(BaseMovedMessage, NoticeTitle);
    return outcome;
  }

  const DrawingSource source = SourceOf(request, model);
  if (const auto refusal = CheckDrawing(source)) {
    dialogs.ShowMessage(*refusal, NoticeTitle);
    return outcome;
  }
  if (!mayWrite()) return outcome;

  // The whole file is made first, so it is open only while its bytes are
  // written.
  const std::string bytes = ExportBytes(target.Format, source, pictures);
  if (const auto failure = WriteSavedFile(target.FileName, bytes)) {
    dialogs.ShowMessage(*failure, NoticeTitle);
    return outcome;
  }

  // The script's loops leave the angle at the set angle.
  outcome.Theta = source.SetAngle;
  written();
  return outcome;
}

}  // namespace

SaveOutcome SaveCommand(const SaveRequest& request, const LinkageModel& model, SaveDialogs& dialogs,
                        PictureFiles& pictures) {
  const auto prompt = [&]() -> std::optional<SaveTarget> {
    const std::string typedName = dialogs.PromptFileName(WINDOW_TEXT("core", "請輸入AutoCad Script的檔案名稱:"),
                                                         WINDOW_TEXT("core", "儲存Acad Script檔案"), "Mevoka.scr");
    if (typedName.empty()) return std::nullopt;
    return TargetOf(typedName);
  };
  return SaveChosen(request, model, dialogs, pictures, prompt, false);
}

SaveOutcome SaveAsCommand(const SaveRequest& request, const LinkageModel& model, SaveDialogs& dialogs,
                          PictureFiles& pictures, const SaveAsStart& start) {
  const auto fileDialog = [&]() -> std::optional<SaveTarget> {
    const std::optional<SaveTarget> chosen = dialogs.ChooseFile(SaveAsTitle, start.Folder, start.Format);
    if (!chosen || chosen->FileName.empty()) return std::nullopt;
    return TargetIn(chosen->FileName, chosen->Format);
  };
  return SaveChosen(request, model, dialogs, pictures, fileDialog, true);
}

}  // namespace fourbar
