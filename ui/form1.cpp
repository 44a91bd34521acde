#include "ui/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <vector>

#include "display/platform.h"
#include "kinematics/linkage_params.h"
#include "resources/resource_paths.h"
#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/save_dialogs.h"

namespace fourbar {

namespace {

constexpr int EscKey = 27;

QRect PixelRect(const ControlSpec& spec) {
  return QRect(spec.left / TwipsPerPixel, spec.top / TwipsPerPixel, spec.width / TwipsPerPixel,
               spec.height / TwipsPerPixel);
}

QFont FontOf(const FontSpec& spec) {
  QFont font(QString::fromUtf8(spec.family));
  font.setPointSizeF(spec.pointSize);
  font.setWeight(static_cast<QFont::Weight>(spec.weight));
  return font;
}

// The notes as laid out: a new line at each CR LF and at each lone CR, and
// the last point ("3.") on a line of its own after the ten blanks. The
// stand-in face is narrower than the named one, so that last break, which
// the named face's width gave by itself, is made explicit.
QString NotesAsShown(const char* text) {
  QString shown = QString::fromUtf8(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  shown.replace(QStringLiteral("          3."), QStringLiteral("          \n3."));
  return shown;
}

void SetColours(QWidget* widget, const ControlSpec& spec, QPalette::ColorRole backgroundRole,
                QPalette::ColorRole textRole) {
  QPalette palette = widget->palette();
  if (spec.background) palette.setColor(backgroundRole, QColor(spec.background));
  if (spec.foreground) palette.setColor(textRole, QColor(spec.foreground));
  widget->setPalette(palette);
}

QWidget* MakeControl(const ControlSpec& spec, QWidget* window, QWidget* canvas) {
  QWidget* parent = spec.onCanvas ? canvas : window;
  const QString text = QString::fromUtf8(spec.text);
  QWidget* widget = nullptr;
  switch (spec.kind) {
    case ControlKind::Canvas: {
      auto* c = new Canvas(parent);
      SetColours(c, spec, QPalette::Window, QPalette::WindowText);
      widget = c;
      break;
    }
    case ControlKind::CanvasLabel: {
      auto* label = new CanvasLabel(parent);
      label->setText(spec.text == DesignNotes ? NotesAsShown(spec.text) : text);
      label->setWordWrap(spec.text == DesignNotes);
      label->setAlignment(spec.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      SetColours(label, spec, QPalette::Window, QPalette::WindowText);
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
      auto* field = new QLineEdit(text, parent);
      field->setAlignment(Qt::AlignCenter);
      field->setMaxLength(std::numeric_limits<int>::max());  // no length limit
      field->setReadOnly(spec.kind == ControlKind::LockedField);
      SetColours(field, spec, QPalette::Base, QPalette::Text);
      widget = field;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(spec.background));
      widget = button;
      break;
    }
    case ControlKind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Vertical, parent);
      bar->setRange(10, 210);
      bar->setSingleStep(10);
      bar->setPageStep(10);
      bar->setValue(110);
      bar->setFocusPolicy(Qt::StrongFocus);
      widget = bar;
      break;
    }
    case ControlKind::Image: {
      auto* image = new QLabel(parent);
      image->setPixmap(QPixmap(QString::fromUtf8(LegendResource)));
      image->setScaledContents(true);
      image->setFrameStyle(QFrame::Box | QFrame::Plain);
      image->setLineWidth(1);
      image->setCursor(Qt::CrossCursor);
      widget = image;
      break;
    }
  }
  widget->setObjectName(QString::fromUtf8(spec.name));
  widget->setGeometry(PixelRect(spec));
  if (spec.font.family) widget->setFont(FontOf(spec.font));
  if (spec.toolTip) widget->setToolTip(QString::fromUtf8(spec.toolTip));
  if (spec.tab < 0 || spec.kind == ControlKind::CanvasLabel || spec.kind == ControlKind::CaptionLabel) {
    widget->setFocusPolicy(Qt::NoFocus);
  }
  return widget;
}

}  // namespace

template <class W>
W* Form1::Control(const char* name) const {
  return findChild<W*>(QString::fromUtf8(name));
}

Form1::Form1(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform) {
  InstallFontSubstitutes();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("四連桿機構設計與動態模擬程式"));
  setWindowIcon(QIcon(QString::fromUtf8(IconResource)));
  setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);
  setFont(FontOf({"新細明體", 13.5, 400}));

  CreateControls();
  SimulationControls controls;
  controls.Window = this;
  controls.Picture1 = Picture1;
  controls.Label10 = Label10;
  controls.Label13 = Label13;
  controls.Label18 = Label18;
  controls.Text = {nullptr, Text1, Text2,  Text3,  Text4,  Text5,  Text6, Text7,
                   Text8,   Text9, Text10, Text11, Text12, Text13, Text14};
  controls.VScroll1 = VScroll1;
  controls.Timer1 = Timer1;
  simulation_ = std::make_unique<Simulation>(state_, controls, platform_);
  SetTabOrder();
  Connect();
  qApp->installEventFilter(this);
  Form1_Load();
}

void Form1::CreateControls() {
  std::vector<const ControlSpec*> canvasChildren;
  for (const ControlSpec& spec : ControlTable()) {
    if (spec.onCanvas) {
      canvasChildren.push_back(&spec);
    } else {
      MakeControl(spec, this, nullptr);
    }
  }
  Picture1 = Control<Canvas>("Picture1");
  // Labels on the canvas are placed in its inner area, inside the border.
  for (const ControlSpec* spec : canvasChildren) {
    QWidget* label = MakeControl(*spec, Picture1, Picture1);
    label->move(label->pos() + Picture1->contentsRect().topLeft());
  }

  Label10 = Control<CanvasLabel>("Label10");
  Label13 = Control<CanvasLabel>("Label13");
  Label18 = Control<CanvasLabel>("Label18");
  Label1 = Control<QLabel>("Label1");
  Label2 = Control<QLabel>("Label2");
  Label3 = Control<QLabel>("Label3");
  Label4 = Control<QLabel>("Label4");
  Label5 = Control<QLabel>("Label5");
  Label6 = Control<QLabel>("Label6");
  Label7 = Control<QLabel>("Label7");
  Label8 = Control<QLabel>("Label8");
  Label9 = Control<QLabel>("Label9");
  Label11 = Control<QLabel>("Label11");
  Label12 = Control<QLabel>("Label12");
  Label14 = Control<QLabel>("Label14");
  Label15 = Control<QLabel>("Label15");
  Label16 = Control<QLabel>("Label16");
  Label17 = Control<QLabel>("Label17");
  Text1 = Control<QLineEdit>("Text1");
  Text2 = Control<QLineEdit>("Text2");
  Text3 = Control<QLineEdit>("Text3");
  Text4 = Control<QLineEdit>("Text4");
  Text5 = Control<QLineEdit>("Text5");
  Text6 = Control<QLineEdit>("Text6");
  Text7 = Control<QLineEdit>("Text7");
  Text8 = Control<QLineEdit>("Text8");
  Text9 = Control<QLineEdit>("Text9");
  Text10 = Control<QLineEdit>("Text10");
  Text11 = Control<QLineEdit>("Text11");
  Text12 = Control<QLineEdit>("Text12");
  Text13 = Control<QLineEdit>("Text13");
  Text14 = Control<QLineEdit>("Text14");
  VScroll1 = Control<QScrollBar>("VScroll1");
  Command1 = Control<QPushButton>("Command1");
  Command2 = Control<QPushButton>("Command2");
  Command3 = Control<QPushButton>("Command3");
  Command4 = Control<QPushButton>("Command4");
  Image1 = Control<QLabel>("Image1");

  // No period yet: the first Start gives it 100 ms.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Focus moves in the order of the tab numbers, over the controls that take it.
void Form1::SetTabOrder() {
  std::vector<const ControlSpec*> order;
  for (const ControlSpec& spec : ControlTable()) {
    if (spec.tab >= 0 && Control<QWidget>(spec.name)->focusPolicy() != Qt::NoFocus) order.push_back(&spec);
  }
  std::sort(order.begin(), order.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->tab < b->tab; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(Control<QWidget>(order[i - 1]->name), Control<QWidget>(order[i]->name));
  }
}

void Form1::Connect() {
  for (QLineEdit* field : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11}) {
    connect(field, &QLineEdit::textChanged, this, &Form1::TextN_Change);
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
  state_.Model.Params = simulation_->ReadInputs();
  state_.Model.BaseX = BaseCoordinate::Whole(300);
  state_.Model.BaseY = BaseCoordinate::Whole(200);
  state_.ScriptFileName.clear();
  state_.BaseMoved = true;
  Picture1->setFocus();
}

void Form1::ShowCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
  activateWindow();
  Picture1->setFocus();
}

void Form1::Form1_KeyPress(int keyAscii) {
  if (keyAscii == EscKey) platform_.EndProgram(this);
}

void Form1::TextN_Change() { state_.InputsChanged = 1; }

void Form1::Command1_Click() { simulation_->Start(); }

void Form1::Command2_Click() { simulation_->Pause(); }

void Form1::Command3_Click() {
  if (platform_.Ending()) return;
  PlatformSaveDialogs dialogs(platform_, this);
  SaveCommand({.RunActive = state_.RunActive,
               .BaseMoved = state_.BaseMoved,
               .ScriptFileName = state_.ScriptFileName,
               .Theta = state_.Theta,
               .Model = state_.Model,
               .CanvasWidth = Picture1->CanvasWidth(),
               .CanvasHeight = Picture1->CanvasHeight(),
               .StepText = Text8->text().toStdString(),
               .SetAngleText = Text11->text().toStdString()},
              dialogs);
}

void Form1::Command4_Click() { platform_.EndProgram(this); }

void Form1::VScroll1_Change() { simulation_->SpeedBarChanged(); }

void Form1::Timer1_Timer() { simulation_->TimerTick(); }

void Form1::Picture1_MouseDown(int button, float x, float y) { simulation_->MouseDown(button, x, y); }

void Form1::Picture1_GotFocus() { Label10->show(); }

// The window sees every key before its controls: Esc ends the program from
// any control, and a text field never receives it.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == this || isAncestorOf(widget)) {
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Form1_KeyPress(EscKey);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The close box ends the program as Exit does, also during a run or a pause.
void Form1::closeEvent(QCloseEvent* event) {
  if (!platform_.Ending()) platform_.EndProgram(this);
  event->accept();
}

}  // namespace fourbar
