#include "app/command_line.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/qt_platform.h"
#include "display/shown_text.h"
#include "export/design_file.h"
#include "export/drawing.h"
#include "export/exports.h"
#include "export/file_format.h"
#include "export/number_forms.h"
#include "export/save_command.h"
#include "export/script_file.h"
#include "kinematics/analysis.h"
#include "kinematics/number_reading.h"
#include "kinematics/single_precision.h"
#include "ui/form1.h"
#include "ui/picture_files.h"
#include "ui/save_dialogs.h"

namespace fourbar {
namespace {

enum ExitStatus { Success = 0, CheckFailed = 1, UsageError = 2, NotWritten = 3 };
// A design file that cannot be opened is a mistake in the arguments.
constexpr int NotOpened = UsageError;

// The input options are the design file's keys of the input fields D .. theta
// (the first entries of DesignTexts), each filling the key's field; what
// each holds, for the help.
constexpr std::size_t InputOptionCount = 9;
static_assert(std::string_view(DesignTexts[InputOptionCount - 1].Key) == "theta");
constexpr const char* InputMeanings[InputOptionCount] = {
    "length of the fixed link D (固定桿D =), default 150",
    "length of the crank A (連桿 A =), default 105",
    "length of the coupler B (連桿 B =), default 225",
    "length of the rocker C (連桿 C =), default 195",
    "length of link E, fixed to the coupler at P1 (連桿 E =), default 60",
    "inclination of D in degrees (角度δ=), default 15",
    "angle of E from the coupler in degrees (角度α=), default 30",
    "step of the crank sweep in degrees (計算間隔角度T=), default 5",
    "crank angle of the pose left drawn, 0 to 420 (設定A桿角度θ=), default 60",
};

void PrintError(const std::string& text) { std::fprintf(stderr, "fourbar: %s\n", text.c_str()); }

// A platform for a run without a window: waits end at once without running
// events (no animation, no timer ticks), messages are kept, nothing is asked.
class ImmediatePlatform final : public Platform {
 public:
  void ShowMessage(QWidget*, const QString& text, const QString&, MessageIcon) override {
    messages.push_back(text.toStdString());
  }
  QString PromptText(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  double Now() override { return now_; }
  void ProcessEventsUntil(double deadline) override { now_ = std::max(now_, deadline); }
  void EndProgram(QWidget*) override {}
  bool Ending() const override { return false; }

  std::vector<std::string> messages;

 private:
  double now_ = 0;
};

// Whether a Start's sweep at this step comes to an end. In the window a step
// of 0 (or one too small to move the angle) repeats its frame until an edit;
// without a window nothing would ever come, so such a run is not started.
bool SweepEnds(double step) { return LoopAngleCount(step) <= MaxLoopAngles; }

// "X,Y" as two numbers, each read as a field reads its text.
std::optional<std::pair<float, float>> BasePoint(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  return std::pair{ToSingle(ReadNumber(parts[0].toStdString())), ToSingle(ReadNumber(parts[1].toStdString()))};
}

// A JSON string: quotes, backslashes and control characters escaped, the
// rest (UTF-8) as it is.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A JSON number at full double precision; null for nothing.
std::string JsonNumber(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return "null";
  std::string text;
  AppendShortest(text, *value);
  return text;
}

std::string JsonReport(const Form1& window, const std::optional<std::string>& check,
                       const std::optional<std::string>& baseText) {
  std::string json = "{\n  \"inputs\": {";
  bool first = true;
  for (std::size_t i = 0; i < InputOptionCount; ++i) {
    json += std::string(first ? "" : ",") + "\n    " + JsonString(DesignTexts[i].Key) + ": " +
            JsonString(window.Control<QLineEdit>(DesignTexts[i].Field)->text().toStdString());
    first = false;
  }
  json += ",\n    \"base\": " + (baseText ? JsonString(*baseText) : std::string("null")) + "\n  },\n";
  json += "  \"check\": " + (check ? JsonString(*check) : std::string("null")) + ",\n";
  json += "  \"readouts\": {\"x\": " + JsonString(window.Text12->text().toStdString()) +
          ", \"y\": " + JsonString(window.Text13->text().toStdString()) +
          ", \"beta\": " + JsonString(window.Text14->text().toStdString()) + "},\n";

  const LinkageAnalysis a = AnalyseLinkage(window.State().Model.Params);
  const auto angle = [](const std::optional<AngleAt>& at) {
    return at ? std::optional<double>(at->Angle) : std::nullopt;
  };
  const auto theta = [](const std::optional<AngleAt>& at) {
    return at ? std::optional<double>(at->Theta) : std::nullopt;
  };
  json += "  \"analysis\": {\n    \"grashof\": " + JsonString(GrashofName(a.Grashof)) + ",\n";
  json += "    \"transmission_angle\": {\"min\": " + JsonNumber(angle(a.MinTransmission)) +
          ", \"min_at\": " + JsonNumber(theta(a.MinTransmission)) +
          ", \"max\": " + JsonNumber(angle(a.MaxTransmission)) +
          ", \"max_at\": " + JsonNumber(theta(a.MaxTransmission)) + "},\n";
  json += "    \"rocker\": {\"beta_min\": " + JsonNumber(angle(a.RockerMin)) +
          ", \"beta_min_at\": " + JsonNumber(theta(a.RockerMin)) + ", \"beta_max\": " + JsonNumber(angle(a.RockerMax)) +
          ", \"beta_max_at\": " + JsonNumber(theta(a.RockerMax)) + ", \"swing\": " + JsonNumber(a.Swing) + "},\n";
  json += "    \"time_ratio\": " + JsonNumber(a.TimeRatio) + "\n  }\n}\n";
  return json;
}

// Writes one file as Save would for that name; the reason when it cannot.
std::optional<std::string> Export(Form1& window, const std::string& typedName) {
  if (typedName.empty()) return "an empty file name";
  if (HasControlCharacter(typedName)) return ControlCharacterMessage;
  const SaveTarget target = TargetOf(typedName);
  if (target.Format == FileFormat::Design) {
    const Design design = window.FieldsAsDesign();
    if (const auto error = CheckDesignValues(design)) return DesignErrorEnglish(*error, target.FileName);
    return WriteScriptFile(target.FileName, DesignBytes(design));
  }
  const DrawingSource source = SourceOf(window.CurrentSaveRequest(), window.State().Model);
  if (const auto refusal = CheckDrawing(source)) return typedName + ": " + ShownText(*refusal).toStdString();
  WindowPictures pictures(window);
  const auto failure = WriteScriptFile(target.FileName, ExportBytes(target.Format, source, pictures));
  return failure ? std::optional(ShownSaveText(*failure).toStdString()) : std::nullopt;
}

}  // namespace

CommandLine::CommandLine()
    : help_(parser_.addHelpOption()),
      version_(parser_.addVersionOption()),
      base_(QStringLiteral("base"),
            QStringLiteral("move the base pivot O2 to the canvas point X,Y, as a click there does"),
            QStringLiteral("X,Y")),
      export_(QStringLiteral("export"),
              QStringLiteral("write FILE as Save writes it; the extension chooses the format: .scr (and any other), "
                             ".dxf, .svg, .csv, .png, .pdf, .fourbar (a design file of the inputs); none appends "
                             ".scr. May be given more than once."),
              QStringLiteral("FILE")),
      json_(QStringLiteral("json"), QStringLiteral("print the inputs, the design check, the read-outs and the analysis "
                                                   "as one JSON object on standard output")),
      lang_(QStringLiteral("lang"),
            QStringLiteral("the language of the window, its messages and the PDF report: zh_TW (or zh) "
                           "Traditional Chinese, the default, or en English. Without the option the environment "
                           "variable FOURBAR_LANG chooses it; the system's locale never does."),
            QStringLiteral("LANG")) {
  parser_.setApplicationDescription(
      QStringLiteral("Design a crank-rocker four-bar linkage and watch it move.\n"
                     "Input options fill the window's fields, read as the fields read their text.\n"
                     "With --export or --json the program opens no window: it computes what a completed\n"
                     "Start computes, writes the files and prints the report.\n"
                     "A design file (.fourbar) opens in the window, or gives the inputs of a run without it;\n"
                     "input options beside it override its values."));
  for (std::size_t i = 0; i < InputOptionCount; ++i) {
    inputs_.emplace_back(QString::fromUtf8(DesignTexts[i].Key), QString::fromUtf8(InputMeanings[i]),
                         QStringLiteral("text"));
    parser_.addOption(inputs_.back());
  }
  parser_.addOption(base_);
  parser_.addOption(export_);
  parser_.addOption(json_);
  parser_.addOption(lang_);
  parser_.addPositionalArgument(QStringLiteral("design"), QStringLiteral("a design file (.fourbar) to open"),
                                QStringLiteral("[design.fourbar]"));
  // The toolkit's own options, which the application object takes itself.
  for (const char* toolkit : {"platform", "style"}) {
    QCommandLineOption option(QString::fromUtf8(toolkit), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser_.addOption(option);
  }
}

std::optional<int> CommandLine::Parse(const QStringList& arguments) {
  const auto usage = [this](const std::string& error) {
    PrintError(error);
    std::fputs(parser_.helpText().toUtf8().constData(), stderr);
    return std::optional<int>(UsageError);
  };
  if (!parser_.parse(arguments)) return usage(parser_.errorText().toStdString());
  const QStringList positional = parser_.positionalArguments();
  if (positional.size() > 1) {
    return usage("one design file at most, not " + std::to_string(positional.size()) + ": " +
                 positional.join(QStringLiteral(" ")).toStdString());
  }
  if (parser_.isSet(help_)) {
    std::fputs(parser_.helpText().toUtf8().constData(), stdout);
    return Success;
  }
  if (parser_.isSet(version_)) {
    std::printf("fourbar %s\n", QCoreApplication::applicationVersion().toUtf8().constData());
    return Success;
  }
  const bool langOption = parser_.isSet(lang_);
  const QString langName = langOption ? parser_.value(lang_) : qEnvironmentVariable("FOURBAR_LANG");
  if (langOption || !langName.isEmpty()) {
    const auto language = LanguageNamed(langName.toStdString());
    if (!language) {
      return usage((langOption ? "--lang" : "FOURBAR_LANG") + std::string(" takes zh_TW, zh or en, not \"") +
                   langName.toStdString() + "\"");
    }
    language_ = *language;
  }
  if (parser_.isSet(base_)) {
    basePoint_ = BasePoint(parser_.value(base_));
    if (!basePoint_)
      return usage("--base takes two numbers as X,Y, not \"" + parser_.value(base_).toStdString() + "\"");
  }
  if (!positional.isEmpty()) {
    const QString path = positional.front();
    DesignResult read = ReadDesignFile(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<DesignError>(&read)) {
      PrintError(DesignErrorEnglish(*error, path.toStdString()));
      return NotOpened;
    }
    design_ = std::get<Design>(std::move(read));
  }
  return std::nullopt;
}

bool CommandLine::WithoutWindow() const { return parser_.isSet(export_) || parser_.isSet(json_); }

std::unique_ptr<Form1> CommandLine::MakeWindow(Platform& platform) const {
  SetLanguage(language_);
  auto window = std::make_unique<Form1>(platform);
  if (design_) window->OpenDesign(*design_);
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    if (parser_.isSet(inputs_[i])) window->Control<QLineEdit>(DesignTexts[i].Field)->setText(parser_.value(inputs_[i]));
  }
  if (basePoint_) window->Picture1_MouseDown(1, basePoint_->first, basePoint_->second);
  return window;
}

int CommandLine::Run() {
  const bool withoutWindow = WithoutWindow();
  QtPlatform screen;
  ImmediatePlatform immediate;
  Platform& platform = withoutWindow ? static_cast<Platform&>(immediate) : screen;
  const std::unique_ptr<Form1> made = MakeWindow(platform);
  Form1& window = *made;

  if (!withoutWindow) {
    window.ShowCentred();
    return QApplication::exec();
  }

  std::optional<std::string> check;
  if (SweepEnds(ReadNumber(window.Text8->text().toStdString()))) {
    window.Command1_Click();
    for (const std::string& message : immediate.messages) {
      if (message != ShownText(SetAngleRangeMessage).toStdString()) check = message;
    }
  } else {
    const LinkageParams p = window.State().Model.Params = ReadParams(window.FieldsAsDesign());
    if (const auto failure = CheckDesign(p.LinkA, p.LinkB, p.LinkC, p.LinkD)) check = ShownText(*failure).toStdString();
  }
  if (parser_.isSet(json_)) {
    // The base as given: by --base, else as the design file holds it.
    std::optional<std::string> baseText;
    if (parser_.isSet(base_)) {
      baseText = parser_.value(base_).toStdString();
    } else if (design_) {
      baseText = BaseText(*design_);
    }
    std::fputs(JsonReport(window, check, baseText).c_str(), stdout);
  }
  if (check) PrintError(*check);
  // A design file holds the inputs, not what they give: it is written even
  // when the design check fails; the drawings are not.
  int status = check ? CheckFailed : Success;
  for (const QString& name : parser_.values(export_)) {
    if (check && TargetOf(name.toStdString()).Format != FileFormat::Design) continue;
    if (const auto failure = Export(window, name.toStdString())) {
      PrintError(*failure);
      status = NotWritten;
    }
  }
  return status;
}

}  // namespace fourbar
