#include "ui/design_tab.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "display/shown_text.h"
#include "kinematics/linkage_params.h"
#include "kinematics/number_reading.h"
#include "ui/field_edit.h"
#include "ui/synthesis_texts.h"

namespace fourbar {
namespace {

// The texts of the Design window, under one context; named with the
// namespace where they are used, so that lupdate finds the context without
// reading the headers.
struct TabText {
  Q_DECLARE_TR_FUNCTIONS(DesignWindow)
};

// The colour of a figure that falls short, on the window's light ground.
constexpr char WarningColour[] = "#C04000";

// A sheet is set only when it changes: setting one restyles the widget.
void SetSheet(QWidget& widget, const QString& sheet) {
  if (widget.styleSheet() != sheet) widget.setStyleSheet(sheet);
}

}  // namespace

RoundedLengths Rounded(const LinkLengths& lengths, int decimals) {
  RoundedLengths rounded;
  const double values[] = {lengths.D, lengths.A, lengths.B, lengths.C};
  for (std::size_t i = 0; i < 4; ++i) rounded.Texts[i] = RoundedText(values[i], decimals);
  // Read back as a Start reads the fields.
  rounded.Lengths = {.A = ReadNumber(rounded.Texts[1].toStdString()),
                     .B = ReadNumber(rounded.Texts[2].toStdString()),
                     .C = ReadNumber(rounded.Texts[3].toStdString()),
                     .D = ReadNumber(rounded.Texts[0].toStdString())};
  return rounded;
}

QString RoundedText(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  if (text == QStringLiteral("-0")) text = QStringLiteral("0");
  return text;
}

std::optional<double> WhollyNumber(const QString& text) {
  const std::string utf8 = text.toStdString();
  if (ClassifyNumberText(utf8) != NumberTextKind::Number || text.trimmed().contains(QLatin1Char(' '))) {
    return std::nullopt;
  }
  return ReadNumber(utf8);
}

DesignTab::DesignTab(QWidget* parent) : QWidget(parent) {
  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("Status"));
  Status->setWordWrap(true);
  Status->setTextFormat(Qt::PlainText);
  Status->setMinimumHeight(2 * Status->fontMetrics().height());
  Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Results = new QTableWidget(0, 2, this);
  Results->setObjectName(QStringLiteral("Results"));
  Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Results->setSelectionMode(QAbstractItemView::NoSelection);
  Results->setFocusPolicy(Qt::NoFocus);
  Results->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Results->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Results->verticalHeader()->setDefaultSectionSize(Results->fontMetrics().height() + 6);
  Results->setWordWrap(false);
  SetHeads();
}

void DesignTab::SetDecimals(int decimals) {
  decimals_ = decimals;
  SetHeads();
  Solve();
}

void DesignTab::SetHeads() {
  const QString step = decimals_ == 0
                           ? QStringLiteral("1")
                           : QStringLiteral("0.") + QString(decimals_ - 1, QLatin1Char('0')) + QLatin1Char('1');
  Results->setHorizontalHeaderLabels(
      {fourbar::TabText::tr("所得設計"), fourbar::TabText::tr("取位到 %1 後").arg(step)});
  Results->horizontalHeaderItem(0)->setToolTip(fourbar::TabText::tr("合成所得的設計，未取位。"));
  Results->horizontalHeaderItem(1)->setToolTip(
      fourbar::TabText::tr("長度取位後的設計，如套用後寫入主視窗的欄位；各項數字由程式的分析算出，可看出取位的影響。"));
}

QLineEdit* DesignTab::NumberField(const QString& toolTip, const QString& text, const char* name) {
  auto* field = new FieldEdit(text, this);
  field->setObjectName(QString::fromUtf8(name));
  field->setToolTip(toolTip);
  field->setAlignment(Qt::AlignRight);
  connect(field, &QLineEdit::textChanged, this, [this] { Solve(); });
  return field;
}

QLineEdit* DesignTab::AddNumberField(QFormLayout& form, const QString& caption, const QString& unit,
                                     const QString& toolTip, const QString& text, const char* name) {
  QLineEdit* field = NumberField(toolTip, text, name);
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  auto* unitLabel = new QLabel(unit, this);
  unitLabel->setToolTip(toolTip);
  unitLabel->setMinimumWidth(unitLabel->fontMetrics().horizontalAdvance(QStringLiteral("°°")));
  row->addWidget(unitLabel);
  auto* label = new QLabel(caption, this);
  label->setToolTip(toolTip);
  label->setBuddy(field);
  form.addRow(label, row);
  return field;
}

bool DesignTab::Marked(QLineEdit& field, bool isNumber) {
  SetSheet(field, isNumber ? QString() : QStringLiteral("QLineEdit { border: 2px solid #FF0000; }"));
  return isNumber;
}

QChartView* DesignTab::ChartView(QChart* chart, const QString& toolTip, const char* name) {
  QFont title = font();
  title.setBold(true);
  chart->setTitleFont(title);
  chart->legend()->setFont(font());
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setTitleFont(font());
    axis->setLabelsFont(font());
  }
  auto* view = new QChartView(chart, this);
  view->setObjectName(QString::fromUtf8(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(440, 380);
  view->setToolTip(toolTip);
  return view;
}

void DesignTab::ShowResult(const std::vector<ResultRow>& rows, const QString& status, bool warning) {
  Status->setText(status);
  // A colour of the palette, not a sheet, which would give the label another face.
  QPalette palette = Status->palette();
  palette.setColor(QPalette::WindowText, warning ? QColor(QLatin1String(WarningColour))
                                                 : QApplication::palette(Status).color(QPalette::WindowText));
  Status->setPalette(palette);
  Results->setRowCount(static_cast<int>(rows.size()));
  QStringList names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    names << rows[i].Name;
    const QString texts[] = {rows[i].Found, rows[i].Rounded};
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      item->setToolTip(texts[column]);
      if (rows[i].Warning) item->setForeground(QColor(QLatin1String(WarningColour)));
      Results->setItem(row, column, item);
    }
  }
  Results->setVerticalHeaderLabels(names);
  emit Solved();
}

void DesignTab::ShowNothing(const QString& why) {
  OfferNothing();
  ShowResult({}, why, true);
}

std::optional<Refusal> DesignTab::OfferRounded(const RoundedLengths& rounded) {
  const LinkLengths& l = rounded.Lengths;
  const std::optional<Refusal> refusal = CheckDesign(l.A, l.B, l.C, l.D);
  if (refusal) {
    applicable_.reset();
  } else {
    applicable_ = rounded.Texts;
  }
  return refusal;
}

QString DesignTab::AngleText(const std::optional<AngleAt>& at) {
  if (!at) return fourbar::TabText::tr("不適用");
  return QString::number(at->Angle, 'f', 3) + QStringLiteral("° (θ=") + TwoDecimals(at->Theta) + QStringLiteral("°)");
}

QString DesignTab::LengthText(double length) { return QString::number(length, 'f', 6); }

QString DesignTab::CheckText(const std::optional<Refusal>& refusal) {
  return refusal ? ShownMessage(RefusalMessage(*refusal)) : fourbar::TabText::tr("通過");
}

}  // namespace fourbar

#include "moc_design_tab.cpp"
