// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblenames.h"

#include "makeraddress.h"
#include "ouvrelien.h"
#include "raynames.h"
#include "raypage.h"

#include "diagrams/raytable.h"

#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QCoreApplication>
#include <QTabBar>

namespace {

// The texts of this file, translated under one context.
class AccessibleNames
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

// What a control does, its unit, range and keys, said once: the tip shown
// when the pointer rests on it and what assistive technology reads.
struct ControlTip
{
    // Borrowed from the tab and never null: showTips uses it unchecked.
    QWidget *control;
    QString text;
};

void showTips(const std::vector<ControlTip> &tips)
{
    for (const ControlTip &tip : tips) {
        tip.control->setToolTip(tip.text);
        tip.control->setAccessibleDescription(tip.text);
    }
}

// Writes the ranges into the texts as they stand at the call, so the spin button and the order box
// must have their limits before this runs, and a later change of limits needs another call to be
// told.
std::vector<ControlTip> rayTabTips(const RayPage &tab)
{
    // The angle field, the spin button and the animation all take their bounds from tab.spin, so
    // the three tips cannot disagree; the order box gives its own. The animation names the upper
    // bound first because its tip describes the climb before the return: with limits of 0 and 90
    // it says up to 90, then up to 0.
    std::vector<ControlTip> tips = {
        {tab.incidence, AccessibleNames::tr("Angle d'incidence α en degrés entiers ; flèches ↑ ↓ : pas à pas de %1 à %2")
                            .arg(tab.spin->min())
                            .arg(tab.spin->max())},
        {tab.lineDensity, AccessibleNames::tr("Densité du réseau, en traits par millimètre, nombre entier ; recopiée "
                                              "sur l'autre onglet quand on quitte le champ")},
        {tab.spin, AccessibleNames::tr("Augmente ou diminue l'angle d'incidence d'un degré, de %1 à %2 ; touches ↑ ↓ "
                                       "dans le champ de l'angle")
                       .arg(tab.spin->min())
                       .arg(tab.spin->max())},
        {tab.calc, AccessibleNames::tr("Recalcule le schéma avec les longueurs d'onde et la densité saisies")},
        {tab.deviation, AccessibleNames::tr("Étiquette chaque rayon de sa déviation, l'angle entre le rayon et l'ordre "
                                            "zéro : |α + β| en réflexion, l'écart à la réflexion miroir ; |α − β| en "
                                            "transmission ; pour les deux schémas et le graphique")},
        {tab.diffraction, AccessibleNames::tr("Étiquette chaque rayon de son angle de diffraction β, compté depuis la "
                                              "normale ; pour les deux schémas et le graphique")},
        {tab.order, AccessibleNames::tr("L'ordre m des rayons diffractés, de %1 à %2, le même sur les deux schémas et "
                                        "le graphique ; flèches ↑ ↓ : pas à pas")
                        .arg(tab.order->minimum())
                        .arg(tab.order->maximum())},
        {tab.allOrders, AccessibleNames::tr("Trace aussi, plus clairs et numérotés, les autres ordres qui sortent du "
                                            "réseau, et l'ordre zéro en gris")},
        {tab.animate, AccessibleNames::tr("Anime α : un degré par pas jusqu'à %1, puis jusqu'à %2, et ainsi de suite, à "
                                          "la vitesse choisie dans le menu Affichage ; Espace sur le schéma ; une "
                                          "touche, un clic ou un second appui l'arrête")
                          .arg(tab.spin->max())
                          .arg(tab.spin->min())},
        {tab.source, AccessibleNames::tr("La lumière qui éclaire le réseau : les trois longueurs d'onde saisies, la "
                                         "lumière blanche de 380 à 780 nm en éventail, ou les raies d'une lampe, "
                                         "chacune dans sa couleur ; la même sur les deux schémas et le graphique ; "
                                         "flèches ↑ ↓ : source suivante, précédente")},
    };
    // Field i and row i of the ray table must stand for the same ray. The tip is a variable here,
    // not a literal, so the tool that collects texts for translation cannot find it on this line;
    // it has to be marked under this context where it is written, or it stays in the table's
    // language.
    for (std::size_t i = 0; i < optics::rayCount; ++i)
        tips.push_back({tab.wavelengths[i], AccessibleNames::tr(diagrams::rayTable[i].wavelengthTip)});
    return tips;
}

// The tab bar shows a tab's tip and assistive technology reads it as the
// tab's description; the page it opens says the same.
void showTabTip(widgets::TPageControl &pages, widgets::TTabSheet *page, const QString &text)
{
    // Brings its own separator, so the text it follows must come without closing punctuation.
    const QString keys = AccessibleNames::tr(" ; Ctrl+Tab, Ctrl+Maj+Tab : onglet suivant, précédent");
    // The tab is reached by the position of its page, so the page must already have been added to
    // the control.
    pages.tabBar()->setTabToolTip(pages.indexOf(page), text + keys);
    page->setAccessibleDescription(text + keys);
}

}

// Reads the wavelength texts and the colour setting as they are now. Nothing here follows later
// edits, so the spoken prefixes change only when they are set again.
void nameRayTab(const RayPage &tab, const QString &drawingName)
{
    tab.drawing->setAccessibleName(drawingName);
    tab.gratingBar->setAccessibleName(AccessibleNames::tr("Réseau"));
    // The index ties three things together: the wavelength field, the label beside its ray and the
    // name labelPrefix makes for it. The loop runs over the fields, so there must be at least as
    // many labels.
    for (std::size_t i = 0; i < tab.wavelengths.size(); ++i)
        tab.rayLabels[i]->setSpokenPrefix(labelPrefix(i, tab.wavelengths[i]->text(), tab.trueColours()));
    // Built from the name of the angle field, which must be set first: a field named "Incidence"
    // gives "Incidence : pas à pas", while an unnamed one would leave only the part from the colon
    // on.
    tab.spin->setAccessibleName(AccessibleNames::tr("%1 : pas à pas").arg(tab.incidence->accessibleName()));
    tab.animate->setAccessibleName(AccessibleNames::tr("Animer α"));
    showTips(rayTabTips(tab));
    // The order is handed over as one whole list, so a label left out of it would have no place
    // there. With three rays it holds four widgets, the incident label and then rays 0, 1 and 2.
    std::vector<QWidget *> spoken{tab.incidentLabel};
    spoken.insert(spoken.end(), tab.rayLabels.begin(), tab.rayLabels.end());
    tab.page->setSpokenOrder(spoken);
}

// Needs both ray pages and the chart page to be in the control already, since each tab's tip is
// set by looking up its page. The chart page gets only a tab tip here, as it has no RayPage to
// pass to nameRayTab.
void nameControls(const RayPage &reflection, const RayPage &transmission, widgets::TPageControl &pages,
                  widgets::TTabSheet &chartPage)
{
    nameRayTab(reflection, AccessibleNames::tr("Schéma du réseau en réflexion"));
    nameRayTab(transmission, AccessibleNames::tr("Schéma du réseau en transmission"));
    // Goes through showTips, like the other controls, so that the tip and the spoken description
    // stay the same. The address passes through linkTarget, as it does for the about box, so both
    // show it in the same form.
    showTips({{reflection.logo, AccessibleNames::tr("Ouvre dans le navigateur la page web de l'auteur, %1")
                                .arg(linkTarget(QString::fromUtf8(makerAddress)))}});
    showTabTip(pages, reflection.page,
               AccessibleNames::tr("Le réseau en réflexion : le rayon incident et les rayons diffractés, du même côté"));
    // The tabs may be described in any sequence: each call finds its tab by page, not by a fixed
    // index.
    showTabTip(pages, &chartPage,
               AccessibleNames::tr("L'angle choisi selon l'angle d'incidence, de 0 à 90°, pour la lumière du réseau "
                                   "en réflexion : ses trois longueurs d'onde, les raies d'une lampe ou la lumière "
                                   "blanche"));
    showTabTip(pages, transmission.page,
               AccessibleNames::tr("Le réseau en transmission : les rayons diffractés de l'autre côté du réseau"));
}
