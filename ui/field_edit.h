// A one-line text field that cuts a pasted or dropped text to the room left
// in it before inserting it. QLineEdit itself, given a text longer than its
// room, copies the whole cut text again for every character it inserts: a
// paste of millions of characters into a field of 131,070 units held the
// window for seconds. Cut first, the insert is linear and the result the
// same, since the field's own limit cuts at the same place.
#pragma once

#include <QLineEdit>

namespace fourbar {

class FieldEdit final : public QLineEdit {
 public:
  explicit FieldEdit(const QString& text, QWidget* parent = nullptr) : QLineEdit(text, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // UTF-16 units the field can still take when its selection is replaced.
  qsizetype Room(bool selectionReplaced) const;
  // Pastes the clipboard's text as QLineEdit does, cutting it first when it
  // is longer than the room.
  void Paste();
};

}  // namespace fourbar
