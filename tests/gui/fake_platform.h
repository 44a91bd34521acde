// A platform for tests: a clock that moves only when a wait sleeps, dialogs
// answered from a script, and an end of the program that is only recorded.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "display/platform.h"

namespace fourbar::testing {

class FakePlatform final : public Platform {
 public:
  struct Message {
    QString text;
    QString title;
    MessageIcon icon;
  };
  struct Prompt {
    QString prompt;
    QString title;
    QString defaultText;
  };

  void ShowMessage(QWidget*, const QString& text, const QString& title, MessageIcon icon) override {
    messages.push_back({text, title, icon});
    if (onMessage) onMessage();
  }

  // Answers with the next scripted answer; the default text when none is
  // scripted, as if the user pressed OK.
  QString PromptText(QWidget*, const QString& prompt, const QString& title, const QString& defaultText) override {
    prompts.push_back({prompt, title, defaultText});
    if (answers.empty()) return defaultText;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }

  double Now() override { return now; }

  // Runs the pending events, then sleeps: the clock jumps to the deadline, or
  // to the first scheduled action before it, which then runs as an event.
  void ProcessEventsUntil(double deadline) override {
    ++passes;
    QCoreApplication::processEvents();
    if (onPass) onPass();
    if (!actions.empty() && actions.begin()->first <= deadline) {
      auto first = actions.begin();
      now = std::max(now, first->first);
      std::function<void()> action = std::move(first->second);
      actions.erase(first);
      action();
      return;
    }
    now = std::max(now, deadline);
  }

  void EndProgram(QWidget*) override {
    ++endCalls;
    ended = true;
  }
  bool Ending() const override { return ended; }

  // Runs `action` when the clock reaches `time` inside a wait.
  void At(double time, std::function<void()> action) { actions.emplace(time, std::move(action)); }

  double now = 0;
  long passes = 0;
  bool ended = false;
  int endCalls = 0;
  std::vector<Message> messages;
  std::vector<Prompt> prompts;
  std::deque<QString> answers;
  std::function<void()> onMessage;
  std::function<void()> onPass;
  std::multimap<double, std::function<void()>> actions;
};

}  // namespace fourbar::testing
