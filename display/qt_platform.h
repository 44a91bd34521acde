// The platform services of the real program, on Qt.
#pragma once

#include <QElapsedTimer>

#include "display/platform.h"

namespace fourbar {

class QtPlatform final : public Platform {
 public:
  QtPlatform();

  void ShowMessage(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override;
  QString PromptText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText) override;
  double Now() override;
  void ProcessEventsUntil(double deadline) override;
  void EndProgram(QWidget* window) override;
  bool Ending() const override { return ending_; }

 private:
  QElapsedTimer clock_;  // monotonic
  bool ending_ = false;
};

}  // namespace fourbar
