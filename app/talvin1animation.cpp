// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of the angle of incidence: its menu entries, the ray pages'
// buttons and its speed, remembered between runs.
#include "talvin1.h"

#include "appsettings.h"
#include "incidenceanimation.h"

#include "widgets/tbutton.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>

// Connects one IncidenceAnimation to its controls: a checkable menu entry, a button on each ray
// page and a speed dialog. Clicks only ask the animation to toggle; the check mark and the buttons
// are then set from its OnRunningChange callback, which keeps them in step whichever control was
// used.
void TForm1::buildAnimation(QMenu *view)
{
    Animation = new IncidenceAnimation(*this, {m_rayPages[0].get(), m_rayPages[1].get()});
    Animation->setSpeed(rememberedAnimationSpeed());
    view->addSeparator();
    // From the chart, the page it reads: its marker follows.
    QAction *animate = addMenuEntry(view, "animateAction", QT_TRANSLATE_NOOP("MainMenu", "Animer α"), {}, [this]() {
        // Null when the chart is shown, in which case the reflection page is animated.
        const RayPage *shown = rayTabOf(nullptr);
        Animation->toggle(shown ? *shown : reflectionTab());
    });
    animate->setCheckable(true);
    addMenuEntry(view, "animationSpeedAction", QT_TRANSLATE_NOOP("MainMenu", "Vitesse de l'animation…"), {},
                 [this]() { chooseAnimationSpeed(); });
    for (const auto &tab : m_rayPages) {
        // The handler outlives this loop, so it captures the plain pointer by value; m_rayPages
        // keeps ownership.
        const RayPage *page = tab.get();
        page->animate->OnClick = [this, page](QObject *) { Animation->toggle(*page); };
        Animation->addToggle(page->animate);
    }
    Animation->OnRunningChange = [this, animate](bool running) {
        animate->setChecked(running);
        // Both pages are told each time: when transmission runs, it gets true and reflection
        // false, which also clears a page that was running before.
        for (const auto &tab : m_rayPages)
            tab->showAnimating(running && Animation->page() == tab.get());
    };
}

void TForm1::chooseAnimationSpeed()
{
    bool chosen = false;
    const int speed = QInputDialog::getInt(
        this, QCoreApplication::translate("MainMenu", "Vitesse de l'animation"),
        QCoreApplication::translate("MainMenu", "Degrés par seconde (%1 à %2) :")
            .arg(IncidenceAnimation::slowest)
            .arg(IncidenceAnimation::fastest),
        Animation->speed(), IncidenceAnimation::slowest, IncidenceAnimation::fastest, 1, &chosen);
    // getInt returns a number even on cancel, so only this flag tells whether to apply it.
    if (!chosen)
        return;
    Animation->setSpeed(speed);
    // Remembers the speed the animation reports after setSpeed, not the dialog's number.
    rememberAnimationSpeed(Animation->speed());
}
