// The one window of the program: every control, the shared state, start-up
// and the small handlers. The Start run, pacing and Pause live in Simulation.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "display/canvas.h"
#include "display/simulation.h"
#include "display/window_state.h"

namespace fourbar {

class Platform;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(Platform& platform, QWidget* parent = nullptr);

  WindowState& State() { return state_; }
  const WindowState& State() const { return state_; }

  // Opens the window centred on its screen, the canvas focused.
  void ShowCentred();

  // The controls, named as the window names them.
  Canvas* Picture1;
  CanvasLabel* Label10;
  CanvasLabel* Label13;
  CanvasLabel* Label18;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
  QLabel *Label11, *Label12, *Label14, *Label15, *Label16, *Label17;
  QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11;
  QLineEdit *Text12, *Text13, *Text14;
  QScrollBar* VScroll1;
  QPushButton *Command1, *Command2, *Command3, *Command4;
  QLabel* Image1;
  QTimer* Timer1;

  // The handlers, named by control and event.
  void Form1_Load();
  void Form1_KeyPress(int keyAscii);
  void TextN_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void VScroll1_Change();
  void Timer1_Timer();
  void Picture1_MouseDown(int button, float x, float y);
  void Picture1_GotFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void Connect();
  template <class W>
  W* Control(const char* name) const;

  Platform& platform_;
  WindowState state_;
  std::unique_ptr<Simulation> simulation_;  // made once the controls exist
};

}  // namespace fourbar
