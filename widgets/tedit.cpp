// SPDX-License-Identifier: GPL-3.0-or-later
#include "tedit.h"

#include "tapplication.h"
#include "tupdown.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <limits>

namespace widgets {

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A field holds whatever is pasted or assigned: Qt's default limit of
    // 32,767 characters would cut a long text silently into another value.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this]() {
        TApplication::instance().runReported([this]() { changed(); });
    });
}

void TEdit::changed()
{
    if (OnChange)
        OnChange(this);
}

void TEdit::assignText(const QString &text)
{
    if (text == this->text())
        return;
    {
        const QSignalBlocker quiet(this);
        setText(text);
    }
    changed();
}

bool TEdit::stepUpDown(const QKeyEvent *event)
{
    if (!m_upDown)
        return false;
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return false;
    m_upDown->step(event->key() == Qt::Key_Up ? TUpDownDirection::updUp : TUpDownDirection::updDown);
    return true;
}

// The editing shortcuts work as in any text field, whatever characters they
// type.
bool TEdit::isEditingShortcut(const QKeyEvent *event)
{
    for (QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                              QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
        if (event->matches(editing))
            return true;
    }
    return false;
}

// Keys that type no character (arrows, Delete, function keys) and the
// editing shortcuts never reach the filter; every other character a key
// types does, control characters included.
void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (stepUpDown(event))
        return;
    // Either Enter key types a carriage return, whatever text the platform
    // gives it, so that the handler sees one key for both.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = enter ? QStringLiteral("\r") : event->text();
    if (!OnKeyPress || typed.isEmpty() || event->key() == Qt::Key_Delete || isEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString kept;
    TApplication::instance().runReported([&]() {
        for (QChar key : typed) {
            OnKeyPress(this, key);
            if (!key.isNull())
                kept += key;
        }
    });
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat());
    QLineEdit::keyPressEvent(&replaced);
}

// Losing the focus to another window or to a popup menu is not leaving the
// field for another control.
void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (OnExit)
        TApplication::instance().runReported([this]() { OnExit(this); });
}

}
