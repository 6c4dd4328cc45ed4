// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblenames.h"

#include "raynames.h"
#include "raypage.h"

#include "diagrams/raytable.h"

#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tupdown.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated under one context.
class AccessibleNames
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

}

void nameRayTab(const RayPage &tab, const QString &drawingName)
{
    tab.drawing->setAccessibleName(drawingName);
    tab.gratingBar->setAccessibleName(AccessibleNames::tr("Réseau"));
    tab.incidence->setAccessibleDescription(
        AccessibleNames::tr("Angle d'incidence, en degrés entiers, de %1 à %2").arg(tab.spin->min()).arg(tab.spin->max()));
    for (std::size_t i = 0; i < optics::rayCount; ++i) {
        tab.wavelengths[i]->setAccessibleDescription(AccessibleNames::tr(diagrams::rayTable[i].wavelengthDescription));
        tab.rayLabels[i]->setSpokenPrefix(labelPrefix(i, tab.wavelengths[i]->text()));
    }
    tab.lineDensity->setAccessibleDescription(AccessibleNames::tr("Densité du réseau, en traits par millimètre"));
    tab.spin->setAccessibleName(AccessibleNames::tr("%1 : pas à pas").arg(tab.incidence->accessibleName()));
    tab.spin->setAccessibleDescription(AccessibleNames::tr("Augmente ou diminue l'angle d'incidence d'un degré"));
    tab.calc->setAccessibleDescription(AccessibleNames::tr("Recalculer le schéma"));
    tab.deviation->setAccessibleDescription(AccessibleNames::tr("Chaque rayon est étiqueté de sa déviation"));
    tab.diffraction->setAccessibleDescription(AccessibleNames::tr("Chaque rayon est étiqueté de son angle de diffraction"));
    std::vector<QWidget *> spoken{tab.incidentLabel};
    spoken.insert(spoken.end(), tab.rayLabels.begin(), tab.rayLabels.end());
    tab.page->setSpokenOrder(spoken);
}

void nameControls(const RayPage &reflection, const RayPage &transmission)
{
    nameRayTab(reflection, AccessibleNames::tr("Schéma du réseau en réflexion"));
    nameRayTab(transmission, AccessibleNames::tr("Schéma du réseau en transmission"));
}
