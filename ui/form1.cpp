#include "ui/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "display/base_pivot.h"
#include "display/field_text.h"
#include "display/platform.h"
#include "ui/table_copy.h"
#include "kinematics/linkage_params.h"
#include "kinematics/single_precision.h"
#include "resources/resource_paths.h"
#include "ui/control_looks.h"
#include "ui/control_table.h"
#include "ui/design_window.h"
#include "ui/face_button.h"
#include "ui/field_edit.h"
#include "ui/field_length.h"
#include "ui/fonts.h"
#include "ui/kept_pixels.h"
#include "ui/motion_window.h"
#include "ui/number_marks.h"
#include "ui/picture_files.h"
#include "ui/save_dialogs.h"
#include "ui/speed_bar.h"
#include "ui/translations.h"

namespace fourbar {

namespace {

constexpr int EscKey = 27;
constexpr int RightButton = 2;  // as Canvas::MouseDown numbers the buttons

// The one local file that a drag carries, if that is all it carries.
std::optional<QString> DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return std::nullopt;
  return url.toLocalFile();
}

bool IsDragEvent(QEvent::Type type) {
  return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// A drag of one local file is the window's wherever it is dropped, a field
// included (which would take its name as text): the drop opens it as a
// design. Whether the event was taken.
bool TakeFileDrop(Form1& window, QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);  // a drag's enter and move events are drop events too
  const std::optional<QString> file = DroppedFile(drop->mimeData());
  if (!file) return false;
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) window.OpenDesign(*file);
  return true;
}

// A wrapped text as laid out: a new line at each CR LF and at each lone CR.
// In the design notes the last point ("3.") goes on a line of its own after
// the ten blanks: the stand-in face is narrower than the named one, so that
// last break, which the named face's width gave by itself, is made explicit.
QString NotesAsShown(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  shown.replace(QStringLiteral("          3."), QStringLiteral("          \n3."));
  return shown;
}

// A text of the table in the window's language. The table marks its texts
// for the translation tools under the window's context, "Form1".
QString TableText(const char* text) { return QCoreApplication::translate("Form1", text); }

// The legend at the size the label shows it (in device pixels), decoded at
// that size: libjpeg scales while decoding, so the whole picture is never
// held, and the label has nothing left to scale at its first paint. At one
// device pixel per logical pixel the resources keep that decoding's pixels.
QPixmap LegendAsShown(QSize shown, qreal pixelRatio) {
  const QSize device = shown * pixelRatio;
  QImage decoded = KeptPixels(LegendShownPixels, QSize(LegendShownWidth, LegendShownHeight));
  if (device != decoded.size()) {
    QImageReader reader(QString::fromUtf8(LegendResource));
    reader.setScaledSize(device);
    decoded = reader.read();
  }
  QPixmap legend = QPixmap::fromImage(std::move(decoded));
  legend.setDevicePixelRatio(pixelRatio);
  return legend;
}

void SetColours(QWidget* widget, const ControlDescription& description, QPalette::ColorRole backgroundRole,
                QPalette::ColorRole textRole) {
  QPalette palette = widget->palette();
  if (description.background) palette.setColor(backgroundRole, QColor(description.background));
  if (description.foreground) palette.setColor(textRole, QColor(description.foreground));
  widget->setPalette(palette);
}

QWidget* MakeControl(const ControlDescription& description, QWidget* window, QWidget* canvas) {
  QWidget* parent = description.onCanvas ? canvas : window;
  const QString text = TableText(description.text);
  QWidget* widget = nullptr;
  switch (description.kind) {
    case ControlKind::Canvas: {
      auto* c = new Canvas(parent);
      SetColours(c, description, QPalette::Window, QPalette::WindowText);
      widget = c;
      break;
    }
    case ControlKind::CanvasLabel: {
      auto* label = new CanvasLabel(parent);
      label->setText(description.wrapped ? NotesAsShown(text) : text);
      label->setWordWrap(description.wrapped);
      label->setAlignment(description.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      SetColours(label, description, QPalette::Window, QPalette::WindowText);
      widget = label;
      break;
    }
    case ControlKind::CaptionLabel: {
      auto* label = new QLabel(text, parent);
      label->setAutoFillBackground(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      widget = label;
      break;
    }
    case ControlKind::Field:
    case ControlKind::LockedField: {
      auto* field = new FieldEdit(text, parent);
      field->setAlignment(Qt::AlignCenter);
      // Far more than any number needs. The field's own limit counts UTF-16
      // units: at twice the characters it takes every character that may
      // fit, and the validator then cuts the text after its last character
      // that fits.
      field->setMaxLength(2 * FieldMaxLength);
      field->setValidator(new FieldLength(FieldMaxLength, field));
      field->setReadOnly(description.kind == ControlKind::LockedField);
      SetColours(field, description, QPalette::Base, QPalette::Text);
      widget = field;
      break;
    }
    case ControlKind::Button: {
      // The button paints its face in the table's colour itself; the sheet
      // gives the style the same colour for anything it draws.
      auto* button = new FaceButton(text, QColor(QString::fromUtf8(description.background)), parent);
      button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(description.background));
      widget = button;
      break;
    }
    case ControlKind::ScrollBar: {
      auto* bar = new SpeedBar(parent);
      bar->setRange(SpeedBarMin, SpeedBarMax);
      bar->setSingleStep(10);
      bar->setPageStep(10);
      bar->setValue(SpeedBarDefault);
      bar->setFocusPolicy(Qt::StrongFocus);
      widget = bar;
      break;
    }
    case ControlKind::Image: {
      auto* image = new QLabel(parent);
      image->setFrameStyle(QFrame::Box | QFrame::Plain);
      image->setLineWidth(1);
      const int frame = image->frameWidth();
      image->setPixmap(LegendAsShown(PixelRect(description).size() - QSize(2 * frame, 2 * frame), image->devicePixelRatioF()));
      image->setScaledContents(true);
      image->setCursor(Qt::CrossCursor);
      widget = image;
      break;
    }
  }
  widget->setObjectName(QString::fromUtf8(description.name));
  widget->setGeometry(PixelRect(description));
  if (description.font.family) widget->setFont(FontOf(FontFor(description)));
  if (description.toolTip) widget->setToolTip(TableText(description.toolTip));
  if (description.tab < 0 || description.kind == ControlKind::CanvasLabel || description.kind == ControlKind::CaptionLabel) {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  return widget;
}

}  // namespace

Form1::Form1(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform) {
  InstallFontSubstitutes();
  InstallToolkitTranslations();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QCoreApplication::translate("Form1", WindowTitleText));
  setWindowIcon(QIcon(QPixmap::fromImage(KeptPixels(IconPixels, QSize(IconSize, IconSize)))));
  setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);
  setFont(FontOf({"新細明體", 13.5, 400}));

  CreateControls();
  pacing_ = std::make_unique<Pacing>(
      state_,
      PacingControls{.Label13 = Label13, .Text9 = Text9, .Text10 = Text10, .VScroll1 = VScroll1, .Timer1 = Timer1},
      platform_);
  startRun_ = std::make_unique<StartRun>(state_,
                                         StartRunControls{.Window = this,
                                                          .Picture1 = Picture1,
                                                          .Label10 = Label10,
                                                          .Label13 = Label13,
                                                          .Label18 = Label18,
                                                          .Label19 = Label19,
                                                          .DesignShown = [this] { return FieldsAsDesign(); },
                                                          .Text12 = Text12,
                                                          .Text13 = Text13,
                                                          .Text14 = Text14,
                                                          .Timer1 = Timer1,
                                                          .RunCompleted =
                                                              [this](const std::shared_ptr<const RunResult>& run) {
                                                                completedRun_ = run;
                                                                if (motion_) motion_->ShowRun(run);
                                                              }},
                                         *pacing_, platform_);
  SetTabOrder();
  Connect();
  CreateCanvasMenu();
  qApp->installEventFilter(this);
  setAcceptDrops(true);
  Form1_Load();
  Picture1->LimitRepaintsToRefreshes();
}

void Form1::CreateControls() {
  std::vector<const ControlDescription*> canvasChildren;
  for (const ControlDescription& description : ControlTable()) {
    if (description.onCanvas) {
      canvasChildren.push_back(&description);
    } else {
      controls_.emplace(description.name, MakeControl(description, this, nullptr));
    }
  }
  Picture1 = Control<Canvas>("Picture1");
  // Labels on the canvas are placed in its inner area, inside the border.
  for (const ControlDescription* description : canvasChildren) {
    QWidget* label = MakeControl(*description, Picture1, Picture1);
    label->move(label->pos() + Picture1->contentsRect().topLeft());
    controls_.emplace(description->name, label);
  }

  Label10 = Control<CanvasLabel>("Label10");
  Label13 = Control<CanvasLabel>("Label13");
  Label18 = Control<CanvasLabel>("Label18");
  // The angle caption is a number, never markup: it is not searched for
  // markup every frame.
  Label18->setTextFormat(Qt::PlainText);
  Label19 = Control<CanvasLabel>("Label19");
  // The analysis stays readable where trails and links run below it.
  Label19->SetBacked(true);
  QLineEdit** fields[] = {&Text1, &Text2, &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                          &Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text14};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    *fields[i] = Control<QLineEdit>("Text" + std::to_string(i + 1));
  }
  VScroll1 = Control<QScrollBar>("VScroll1");
  Command1 = Control<QPushButton>("Command1");
  Command2 = Control<QPushButton>("Command2");
  Command3 = Control<QPushButton>("Command3");
  Command4 = Control<QPushButton>("Command4");

  // No period yet: the first Start gives it 100 ms.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Focus moves in the order of the tab numbers, over the controls that take it.
void Form1::SetTabOrder() {
  std::vector<const ControlDescription*> order;
  for (const ControlDescription& description : ControlTable()) {
    if (description.tab >= 0 && Control(description.name)->focusPolicy() != Qt::NoFocus) order.push_back(&description);
  }
  std::sort(order.begin(), order.end(),
            [](const ControlDescription* a, const ControlDescription* b) { return a->tab < b->tab; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(Control(order[i - 1]->name), Control(order[i]->name));
  }
}

void Form1::Connect() {
  for (QLineEdit* field : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11}) {
    connect(field, &QLineEdit::textChanged, this, &Form1::TextN_Change);
  }
  // The fields the user types numbers into say when a text is none.
  for (QLineEdit* field : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10, Text11}) {
    connect(field, &QLineEdit::textChanged, this, [field] { MarkNumberField(*field); });
  }
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
  connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  connect(Picture1, &Canvas::MouseDown, this, &Form1::Picture1_MouseDown);
  connect(Picture1, &Canvas::GotFocus, this, &Form1::Picture1_GotFocus);
}

void Form1::Form1_Load() {
  Picture1->SetUp();
  Label18->hide();
  Label13->hide();
  Label19->hide();
  state_.Model.BaseX = BaseCoordinate::Whole(BaseXDefault);
  state_.Model.BaseY = BaseCoordinate::Whole(BaseYDefault);
  state_.Model.Params = ReadParams(FieldsAsDesign());
  state_.BaseMoved = true;
  Picture1->setFocus();
}

void Form1::ShowCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
  show();
  activateWindow();
  Picture1->setFocus();
  // A window manager adds its title bar and borders only once the window is
  // mapped, and moves the window into them: the window's position changes
  // then, and the frame, now of known size, is centred in its place. Without
  // a window manager the frame is the window itself, centred already.
  QWindow* const handle = windowHandle();
  if (!screen || !handle) return;
  auto centred = std::make_shared<bool>(false);
  const auto centreFrame = [handle, centred] {
    if (*centred || handle->frameMargins().isNull()) return;
    *centred = true;
    const QScreen* now = handle->screen() ? handle->screen() : QGuiApplication::primaryScreen();
    QRect frame(QPoint(), handle->frameGeometry().size());
    frame.moveCenter(now->availableGeometry().center());
    handle->setFramePosition(frame.topLeft());
  };
  connect(handle, &QWindow::xChanged, this, centreFrame);
  connect(handle, &QWindow::yChanged, this, centreFrame);
  centreFrame();
}

void Form1::Form1_KeyPress(int keyAscii) {
  if (keyAscii == EscKey) platform_.EndProgram(this);
}

void Form1::TextN_Change() { state_.InputsChanged = 1; }

void Form1::Command1_Click() {
  emit RunStarting();
  startRun_->Start();
  emit RunEnded();
}

void Form1::Command2_Click() { pacing_->Pause(); }

void Form1::Command3_Click() {
  if (platform_.Ending()) return;
  PlatformSaveDialogs dialogs(platform_, this);
  WindowPictures pictures(*this);
  ApplySaveOutcome(SaveCommand(CurrentSaveRequest(), state_.Model, dialogs, pictures));
}

void Form1::SaveAs() {
  if (platform_.Ending()) return;
  const QString kept = platform_.LastSaveFolder();
  const QString folder = !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::currentPath();
  SaveRequest request = CurrentSaveRequest();
  if (menuBaseMoved_) request.BaseMoved = *menuBaseMoved_;
  menuBaseMoved_.reset();
  PlatformSaveDialogs dialogs(platform_, this);
  WindowPictures pictures(*this);
  ApplySaveOutcome(SaveAsCommand(request, state_.Model, dialogs, pictures,
                                 {.Folder = folder.toStdString(), .Format = saveAsFormat_}));
}

void Form1::ApplySaveOutcome(const SaveOutcome& outcome) {
  if (outcome.StepT) state_.Model.Params.StepT = *outcome.StepT;
  if (outcome.Theta) state_.Theta = *outcome.Theta;
  if (outcome.Written) {
    platform_.SetLastSaveFolder(QFileInfo(QString::fromStdString(outcome.Written->FileName)).absolutePath());
    saveAsFormat_ = outcome.Written->Format;
  }
}

SaveRequest Form1::CurrentSaveRequest() const {
  return {.RunActive = state_.RunActive,
          .RunInProgress = state_.StartsInProgress > 0,
          .BaseMoved = state_.BaseMoved,
          .CanvasWidth = Picture1->CanvasWidth(),
          .CanvasHeight = Picture1->CanvasHeight(),
          .Fields = FieldsAsDesign()};
}

void Form1::Picture1_Copy() { QGuiApplication::clipboard()->setImage(ShownCanvas(*this)); }

void Form1::Picture1_CopyTable() {
  if (platform_.Ending()) return;
  const TableCopy copy = CopyTable(CurrentSaveRequest(), state_.Model);
  if (copy.Refusal) PlatformSaveDialogs(platform_, this).ShowMessage(*copy.Refusal, NoticeTitle);
  if (copy.Text) QGuiApplication::clipboard()->setText(QString::fromStdString(*copy.Text));
}

void Form1::Command4_Click() { platform_.EndProgram(this); }

void Form1::VScroll1_Change() { pacing_->SpeedBarChanged(); }

void Form1::Timer1_Timer() { pacing_->TimerTick(); }

void Form1::Picture1_MouseDown(int button, float x, float y) {
  if (platform_.Ending()) return;
  const double baseX = state_.Model.BaseX.Value(), baseY = state_.Model.BaseY.Value();
  if (button == RightButton) baseMovedBeforeRightPress_ = state_.BaseMoved;
  BasePivotPress(state_, *Picture1, button, x, y);
  // A click names the base by its place, no longer by a text.
  if (state_.Model.BaseX.Value() != baseX || state_.Model.BaseY.Value() != baseY) baseGiven_.clear();
}

void Form1::Picture1_GotFocus() { Label10->show(); }

void Form1::ShowMotionWindow() {
  if (platform_.Ending()) return;
  if (!motion_) {
    // A Start or a Pause in progress runs its frames in its waits: the
    // motion window plots and prompts for its files only when none is.
    motion_ = new MotionWindow(platform_, [this] { return state_.NestedHandlers > 0; }, this);
    for (const auto& [control, text] : crankTexts_) {
      motion_->findChild<QLineEdit*>(QString::fromStdString(control))->setText(text);
    }
    motion_->ShowRun(completedRun_);
  }
  motion_->show();
  motion_->raise();
  motion_->activateWindow();
}

QString Form1::CrankText(const FieldDescription& field) const {
  if (motion_) return motion_->findChild<QLineEdit*>(QString::fromUtf8(field.Control))->text();
  const auto kept = crankTexts_.find(field.Control);
  return kept != crankTexts_.end() ? kept->second : QString::fromUtf8(field.Default);
}

void Form1::SetCrankText(const FieldDescription& field, const QString& text) {
  if (motion_) {
    motion_->findChild<QLineEdit*>(QString::fromUtf8(field.Control))->setText(text);
  } else {
    crankTexts_[field.Control] = text;
  }
}

bool Form1::OpenDesign(const QString& path) {
  if (platform_.Ending()) return false;
  const DesignResult read = ReadDesignFile(QFile::encodeName(path).toStdString());
  if (const auto* error = std::get_if<DesignError>(&read)) {
    PlatformSaveDialogs(platform_, this).ShowDesignError(*error, path.toStdString());
    return false;
  }
  OpenDesign(std::get<Design>(read));
  designFile_ = QFileInfo(path).fileName().toStdString();
  return true;
}

void Form1::OpenDesign(const Design& design) {
  if (platform_.Ending()) return;
  for (const FieldDescription& field : DesignFields) {
    const std::string* text = TextOf(design, field);
    if (text && field.Kind == FieldKind::Crank) {
      SetCrankText(field, QString::fromStdString(*text));
    } else if (text) {
      Control<QLineEdit>(field.Control)->setText(QString::fromStdString(*text));
    }
  }
  VScroll1->setValue(design.Speed);
  // A click during a run leaves the base where it is, but the run must not
  // go on with a base that the design has moved.
  if (state_.RunActive) state_.InputsChanged = 1;
  MoveBasePivot(state_, *Picture1, ToSingle(design.BaseX), ToSingle(design.BaseY));
  baseGiven_ = design.BaseGiven;
  assignment_ = design.Assignment;
}

Design Form1::FieldsAsDesign() const {
  Design design;
  for (const FieldDescription& field : DesignFields) {
    std::string* text = TextOf(design, field);
    if (text && field.Kind == FieldKind::Crank) {
      *text = CrankText(field).toStdString();
    } else if (text) {
      *text = TextIn(*Control<QLineEdit>(field.Control));
    }
  }
  design.Speed = VScroll1->value();
  design.BaseX = state_.Model.BaseX.Value();
  design.BaseY = state_.Model.BaseY.Value();
  design.BaseGiven = baseGiven_;
  design.Assignment = assignment_;
  return design;
}

// The window sees every key before its controls: Esc ends the program from
// any control, and a text field never receives it.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == this || isAncestorOf(widget)) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape) {
        Form1_KeyPress(EscKey);
        return true;
      }
      // The fields keep their own Ctrl+C; on the canvas it copies the canvas.
      if (widget == Picture1 && key->key() == Qt::Key_C) {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier) {
          Picture1_Copy();
          return true;
        }
        if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
          Picture1_CopyTable();
          return true;
        }
      }
    }
  }
  if (IsDragEvent(event->type()) && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if ((widget == this || isAncestorOf(widget)) && TakeFileDrop(*this, event)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A right press on the canvas does what it always did (BasePivotPress),
// then opens the menu.
void Form1::CreateCanvasMenu() {
  CanvasMenu = new QMenu(this);
  CanvasMenu->setObjectName(QStringLiteral("CanvasMenu"));
  Picture1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Picture1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // A menu asked for from the keyboard follows no press.
    menuBaseMoved_ = baseMovedBeforeRightPress_.value_or(state_.BaseMoved);
    baseMovedBeforeRightPress_.reset();
    CanvasMenu->popup(Picture1->mapToGlobal(at));
  });
  // The menu hides before its chosen entry runs, in the same event: the
  // flag goes once that event is done.
  connect(CanvasMenu, &QMenu::aboutToHide, this,
          [this] { QTimer::singleShot(0, this, [this] { menuBaseMoved_.reset(); }); });
  AddCanvasMenuEntry(QT_TRANSLATE_NOOP("Form1", "設計…"), QKeySequence(Qt::CTRL | Qt::Key_D), &Form1::OpenDesignWindow);
  AddCanvasMenuEntry(QT_TRANSLATE_NOOP("Form1", "運動分析"), QKeySequence(Qt::CTRL | Qt::Key_M), &Form1::ShowMotionWindow);
  AddCanvasMenuEntry(QT_TRANSLATE_NOOP("Form1", "另存新檔…"), QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::SaveAs);
}

QAction* Form1::AddCanvasMenuEntry(const char* text, const QKeySequence& key, void (Form1::*open)()) {
  QAction* action = CanvasMenu->addAction(TableText(text));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  connect(action, &QAction::triggered, this, open);
  return action;
}

void Form1::OpenDesignWindow() {
  if (platform_.Ending()) return;
  if (!designWindow_) designWindow_ = new DesignWindow(*this);
  designWindow_->show();
  designWindow_->raise();
  designWindow_->activateWindow();
}

// The close box ends the program as Exit does, also during a run or a pause.
void Form1::closeEvent(QCloseEvent* event) {
  if (!platform_.Ending()) platform_.EndProgram(this);
  event->accept();
}

}  // namespace fourbar

#include "moc_form1.cpp"
