#include "ui/save_dialogs.h"

#include <QString>

#include "display/platform.h"
#include "ui/design_messages.h"

namespace fourbar {

PlatformSaveDialogs::PlatformSaveDialogs(Platform& platform, QWidget* parent) : platform_(platform), parent_(parent) {}

std::string PlatformSaveDialogs::PromptFileName(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
  return platform_
      .PromptText(parent_, QString::fromStdString(prompt), QString::fromStdString(title),
                  QString::fromStdString(defaultText))
      .toStdString();
}

void PlatformSaveDialogs::ShowMessage(const std::string& text, const std::string& title) {
  platform_.ShowMessage(parent_, QString::fromStdString(text), QString::fromStdString(title), MessageIcon::None);
}

void PlatformSaveDialogs::ShowDesignError(const DesignError& error, const std::string& fileName) {
  platform_.ShowMessage(parent_, DesignErrorText(error, QString::fromStdString(fileName)), DesignErrorTitle(),
                        MessageIcon::None);
}

}  // namespace fourbar
