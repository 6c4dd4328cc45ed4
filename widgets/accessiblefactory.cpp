// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblefactory.h"

#include "accessiblegraphic.h"
#include "accessiblelink.h"
#include "accessiblepage.h"
#include "accessiblespin.h"
#include "accessiblespinedit.h"
#include "tchart.h"
#include "timage.h"
#include "tpagecontrol.h"
#include "tshape.h"
#include "tspinedit.h"
#include "tupdown.h"

namespace widgets {

namespace {

// Asked once for each class a control derives from, the most derived first.
QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    // Only past this test is the static cast to QWidget below valid.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *control = static_cast<QWidget *>(object);
    // These tests go by the object and not by className, so an object of a class derived from one
    // of these controls is matched too, on the first call made for it.
    if (auto *image = qobject_cast<TImage *>(object))
        return image->isLink() ? accessibleLink(image) : new AccessibleGraphic(image);
    if (qobject_cast<TChart *>(object) || qobject_cast<TShape *>(object))
        return new AccessibleGraphic(control);
    if (auto *spin = qobject_cast<TUpDown *>(object))
        return new AccessibleSpin(spin);
    if (auto *spin = qobject_cast<TSpinEdit *>(object))
        return new AccessibleSpinEdit(spin);
    if (auto *page = qobject_cast<TTabSheet *>(object))
        return new AccessiblePage(page);
    // A plain widget made a window is the application's main window.
    if (className == QLatin1String("QWidget") && control->isWindow())
        return new QAccessibleWidget(control, QAccessible::Window);
    // Null passes the object on: Qt then tries its other factories and the next base class, down
    // to its own interfaces.
    return nullptr;
}

}

void installAccessibleInterfaces()
{
    // A static local is initialised on the first call only, so later calls do nothing; the comma
    // expression gives the void call a value to store.
    static const bool installed = (QAccessible::installFactory(controlFactory), true);
    Q_UNUSED(installed);
}

}
