#include "ui/design_window.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/design_tab.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/function_tab.h"
#include "ui/path_tab.h"
#include "ui/rocker_tab.h"
#include "ui/translations.h"

namespace fourbar {
namespace {

// The texts of the Design window, under one context; named with the
// namespace where they are used, so that lupdate finds the context without
// reading the headers.
struct WindowText {
  Q_DECLARE_TR_FUNCTIONS(DesignWindow)
};

// The places that the lengths may be rounded to; the tabs start with two.
constexpr int MostDecimals = 4;
constexpr int StartDecimals = 2;

}  // namespace

DesignWindow::DesignWindow(Form1& form) : QDialog(&form), form_(form) {
  setObjectName(QStringLiteral("DesignWindow"));
  setWindowTitle(fourbar::WindowText::tr("設計"));
  setModal(false);
  setSizeGripEnabled(true);
  // A plain face with Chinese glyphs, in the size of the toolkit's texts.
  if (CurrentLanguage() == Language::TraditionalChinese) {
    QFont face = QApplication::font();
    face.setFamilies(FaceFamilies(QStringLiteral("微軟正黑體")));
    setFont(face);
  }

  const QString linkD = form.Text1->text();
  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("Tabs"));
  Rocker = new RockerTab(linkD, Tabs);
  Function = new FunctionTab(linkD, Tabs);
  Tabs->addTab(Rocker, fourbar::WindowText::tr("曲柄搖桿：擺角與時間比"));
  Tabs->setTabToolTip(0, fourbar::WindowText::tr("由搖桿擺角與時間比設計曲柄搖桿機構，使最小傳動角最大。"));
  Tabs->addTab(Function, fourbar::WindowText::tr("函數產生器：三個精確點"));
  Tabs->setTabToolTip(1,
                      fourbar::WindowText::tr(
                          "以 Freudenstein 方程式設計通過三個精確點的函數產生器：曲柄角代表x，搖桿角代表y = f(x)。"));
  Path = new PathTab(*form.Picture1, form.Dialogs(), Tabs);
  Tabs->addTab(Path, fourbar::WindowText::tr("耦點曲線：通過給定的點"));
  Tabs->setTabToolTip(
      2, fourbar::WindowText::tr("搜尋九個輸入，使E桿端點畫出的曲線通過給定的點（5到100點，封閉或開放的路徑）。"));

  Precision = new QComboBox(this);
  Precision->setObjectName(QStringLiteral("Precision"));
  for (int places = 0; places <= MostDecimals; ++places) {
    const QString step = places == 0 ? QStringLiteral("1")
                                     : QStringLiteral("0.") + QString(places - 1, QLatin1Char('0')) + QLatin1Char('1');
    Precision->addItem(step, places);
  }
  Precision->setCurrentIndex(StartDecimals);
  const QString precisionTip = fourbar::WindowText::tr(
      "套用時，四根桿的長度四捨五入到此位數後寫入主視窗的欄位。\n表中「取位後」一欄是取位後的設計由程式分析所得的數字"
      "。");
  Precision->setToolTip(precisionTip);
  auto* precisionLabel = new QLabel(fourbar::WindowText::tr("長度取位到"), this);
  precisionLabel->setToolTip(precisionTip);
  precisionLabel->setBuddy(Precision);

  ApplyNote = new QLabel(this);
  ApplyNote->setObjectName(QStringLiteral("ApplyNote"));
  Apply = new QPushButton(fourbar::WindowText::tr("套用"), this);
  Apply->setObjectName(QStringLiteral("Apply"));
  Apply->setToolTip(fourbar::WindowText::tr("把取位後的D、A、B、C寫入主視窗的欄位，並按下開始。"));
  Apply->setAutoDefault(false);
  Close = new QPushButton(fourbar::WindowText::tr("關閉"), this);
  Close->setObjectName(QStringLiteral("Close"));
  Close->setToolTip(fourbar::WindowText::tr("關閉設計視窗；輸入會保留到下次開啟。"));
  Close->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(precisionLabel);
  buttons->addWidget(Precision);
  buttons->addStretch(1);
  buttons->addWidget(ApplyNote);
  buttons->addWidget(Apply);
  buttons->addWidget(Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tabs, 1);
  layout->addLayout(buttons);

  for (DesignTab* tab : {static_cast<DesignTab*>(Rocker), static_cast<DesignTab*>(Function),
                         static_cast<DesignTab*>(Path)}) {
    connect(tab, &DesignTab::Solved, this, &DesignWindow::UpdateApply);
  }
  connect(Precision, &QComboBox::currentIndexChanged, this, [this] {
    const int places = Precision->currentData().toInt();
    for (int i = 0; i < Tabs->count(); ++i) static_cast<DesignTab*>(Tabs->widget(i))->SetDecimals(places);
  });
  connect(Tabs, &QTabWidget::currentChanged, this, &DesignWindow::UpdateApply);
  connect(Apply, &QPushButton::clicked, this, &DesignWindow::Apply_Click);
  connect(Close, &QPushButton::clicked, this, &QDialog::close);
  connect(&form, &Form1::RunStarting, this, [this] {
    ++startsBegun_;
    UpdateApply();
  });
  connect(&form, &Form1::RunEnded, this, [this] {
    --startsBegun_;
    UpdateApply();
  });
  UpdateApply();
  resize(sizeHint().expandedTo(QSize(1000, 700)));
}

DesignTab* DesignWindow::Current() const { return static_cast<DesignTab*>(Tabs->currentWidget()); }

void DesignWindow::UpdateApply() {
  const bool running = startsBegun_ > 0 || form_.State().StartsInProgress > 0;
  const bool designed = Current()->Applicable().has_value();
  Apply->setEnabled(designed && !running);
  ApplyNote->setText(running ? fourbar::WindowText::tr("執行中，結束後才能套用。") : QString());
}

void DesignWindow::Apply_Click() {
  if (!Apply->isEnabled()) return;
  if (Current() == Path) {
    ApplyPath();
    return;
  }
  const std::optional<std::array<QString, 4>> texts = Current()->Applicable();
  if (!texts) return;
  QLineEdit* fields[] = {form_.Text1, form_.Text2, form_.Text3, form_.Text4};
  for (std::size_t i = 0; i < 4; ++i) fields[i]->setText((*texts)[i]);
  form_.raise();
  form_.Command1->click();
}

void DesignWindow::ApplyPath() {
  const std::optional<PathInputs> inputs = Path->Inputs();
  if (!inputs) return;
  // The window's design with the seven fields and the base replaced, opened
  // as a design file is: the fields as typed, the base moved as a click
  // moves it.
  Design design = form_.FieldsAsDesign();
  for (std::size_t i = 0; i < inputs->Texts.size(); ++i) {
    *TextOf(design, DesignFields[i]) = inputs->Texts[i].toStdString();
  }
  design.BaseX = inputs->BaseX;
  design.BaseY = inputs->BaseY;
  design.BaseGiven.clear();
  form_.OpenDesign(design);
  form_.raise();
  form_.Command1->click();
}

}  // namespace fourbar

#include "moc_design_window.cpp"
