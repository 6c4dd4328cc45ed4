// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QLineEdit>

namespace widgets {

class TUpDown;

// An edit field. OnChange follows every real change of the text, typed or
// assigned; OnKeyPress sees each typed character before the field takes it
// and may change or discard it (a null character), Enter's carriage return
// from either key among them, except those of the
// editing shortcuts (select all, copy, cut, paste, undo, redo), which work as
// in any text field; a paste is never filtered; OnExit follows the focus
// leaving for another control of the window.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent);

    // Our own code's assignment: runs OnChange directly, and only when the
    // text really changes.
    void assignText(const QString &text);

    // A spin button attached to the field steps it on the Up and Down keys.
    void setUpDown(TUpDown *upDown) { m_upDown = upDown; }

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnExit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static bool isEditingShortcut(const QKeyEvent *event);
    bool stepUpDown(const QKeyEvent *event);
    void changed();

    TUpDown *m_upDown = nullptr;
};

}
