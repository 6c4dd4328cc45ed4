// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblenames.h"

#include "makeraddress.h"
#include "ouvrelien.h"
#include "raynames.h"
#include "talvin1.h"

#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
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

#include <array>

namespace {

// The texts of this file, translated under one context.
class AccessibleNames
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)
};

constexpr std::array<const char *, 3> wavelengthTips = {
    QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon bleu, en nanomètres entiers ; recopiée sur l'autre "
                                         "onglet quand on quitte le champ"),
    QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon vert, en nanomètres entiers ; recopiée sur l'autre "
                                         "onglet quand on quitte le champ"),
    QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon rouge, en nanomètres entiers ; recopiée sur l'autre "
                                         "onglet quand on quitte le champ"),
};

// What a control does, its unit, range and keys, said once: the tip shown
// when the pointer rests on it and what assistive technology reads.
struct ControlTip
{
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

std::vector<ControlTip> rayTabTips(const RayTab &tab)
{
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
    };
    for (std::size_t i = 0; i < tab.wavelengths.size(); ++i)
        tips.push_back({tab.wavelengths[i], AccessibleNames::tr(wavelengthTips[i])});
    return tips;
}

// The tab bar shows a tab's tip and assistive technology reads it as the
// tab's description; the page it opens says the same.
void showTabTip(widgets::TPageControl &pages, widgets::TTabSheet *page, const QString &text)
{
    const QString keys = AccessibleNames::tr(" ; Ctrl+Tab, Ctrl+Maj+Tab : onglet suivant, précédent");
    pages.tabBar()->setTabToolTip(pages.indexOf(page), text + keys);
    page->setAccessibleDescription(text + keys);
}

}

void nameRayTab(const RayTab &tab, widgets::TTabSheet &page, widgets::TShape &grating, const QString &drawingName)
{
    tab.drawing->setAccessibleName(drawingName);
    grating.setAccessibleName(AccessibleNames::tr("Réseau"));
    for (std::size_t i = 0; i < tab.wavelengths.size(); ++i)
        tab.rayLabels[i]->setSpokenPrefix(labelPrefix(i, tab.wavelengths[i]->text()));
    tab.spin->setAccessibleName(AccessibleNames::tr("%1 : pas à pas").arg(tab.incidence->accessibleName()));
    showTips(rayTabTips(tab));
    page.setSpokenOrder({tab.incidentLabel, tab.rayLabels[0], tab.rayLabels[1], tab.rayLabels[2]});
}

void nameControls(const TForm1 &form)
{
    nameRayTab(form.reflectionTab(), *form.TabSheet1, *form.talvin, AccessibleNames::tr("Schéma du réseau en réflexion"));
    nameRayTab(form.transmissionTab(), *form.TabSheet3, *form.Shape2, AccessibleNames::tr("Schéma du réseau en transmission"));
    showTips({{form.Image1, AccessibleNames::tr("Ouvre dans le navigateur la page web de l'auteur, %1")
                                .arg(linkTarget(QString::fromUtf8(makerAddress)))}});
    showTabTip(*form.PageControl1, form.TabSheet1,
               AccessibleNames::tr("Le réseau en réflexion : le rayon incident et les rayons diffractés, du même côté"));
    showTabTip(*form.PageControl1, form.TabSheet2,
               AccessibleNames::tr("L'angle choisi selon l'angle d'incidence, de 0 à 90°, pour les trois longueurs "
                                   "d'onde du réseau en réflexion"));
    showTabTip(*form.PageControl1, form.TabSheet3,
               AccessibleNames::tr("Le réseau en transmission : les rayons diffractés de l'autre côté du réseau"));
}
