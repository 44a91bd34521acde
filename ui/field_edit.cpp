#include "ui/field_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

namespace fourbar {

qsizetype FieldEdit::Room(bool selectionReplaced) const {
  const qsizetype kept = text().size() - (selectionReplaced ? selectedText().size() : 0);
  return std::max<qsizetype>(maxLength() - kept, 0);
}

void FieldEdit::Paste() {
  if (isReadOnly()) return;
  const QString clip = QGuiApplication::clipboard()->text();
  const qsizetype room = Room(true);
  if (clip.size() <= room) {
    paste();  // QLineEdit's own, which keeps the paste one step of undo
    return;
  }
  insert(clip.left(room));
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Paste && !isReadOnly()) {
    Paste();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// QLineEdit's own menu, whose Paste pastes through Paste.
void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (menu == nullptr) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    // QLineEdit connects its menu's Paste by the slot's name.
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, [this] { Paste(); });
    }
  }
  menu->popup(event->globalPos());
}

// The middle button pastes the selection where the system has one.
void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
    const QString selection = clipboard->text(QClipboard::Selection);
    const qsizetype room = Room(false);
    if (selection.size() > room) {
      deselect();
      insert(selection.left(room));
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

// A text dragged in from elsewhere is inserted at the drop, keeping the
// field's text; the field's own drags move text within it.
void FieldEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  const QString text = event->source() != this && data != nullptr ? data->text() : QString();
  const qsizetype room = Room(false);
  if (text.size() <= room) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData cut;
  cut.setText(text.left(room));
  QDropEvent copy(event->position(), event->possibleActions(), &cut, event->buttons(), event->modifiers(),
                  event->type());
  copy.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&copy);
  event->setDropAction(copy.dropAction());
  event->setAccepted(copy.isAccepted());
}

}  // namespace fourbar
