// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/events.h"

class QContextMenuEvent;
class QWidget;

namespace pictures {

// The context menu of a picture on the screen: "Copier l'image",
// "Enregistrer sous…", "Enregistrer les points…" for a picture whose numbers
// make a table, "Imprimer…", and "Copier le calcul" for a picture whose
// numbers have a working. A control offers it once a handler is set,
// and runs the chosen entry's handler with itself as the sender; an entry
// without a handler is left out.
struct TPictureMenu
{
    widgets::TNotifyEvent OnCopy;
    widgets::TNotifyEvent OnSave;
    widgets::TNotifyEvent OnSavePoints;
    widgets::TNotifyEvent OnPrint;
    widgets::TNotifyEvent OnCopyWorking;

    bool offered() const { return OnCopy || OnSave || OnSavePoints || OnPrint || OnCopyWorking; }
    // Shows the menu where the event asks and waits for the choice.
    void popup(QWidget *owner, QContextMenuEvent *event) const;
    // As a control's context popup handler.
    void operator()(QWidget *owner, QContextMenuEvent *event) const { popup(owner, event); }
};

}
