// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "failuremessage.h"
#include "raynames.h"
#include "raypagecaption.h"
#include "raypage.h"
#include "rayworkingview.h"

#include "diagrams/raydiagram.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated under one context.
class WorksheetText
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetText)
};

QString formName(const RayPage &tab)
{
    return tab.row.diagram->form == optics::GratingForm::Reflection ? WorksheetText::tr("Réflexion")
                                                                     : WorksheetText::tr("Transmission");
}

// "Déviation", as a heading or a line's last item begins.
QString quantityHeading(optics::Quantity quantity)
{
    QString name = quantityName(quantity);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

optics::Quantity quantityShown(const RayPage &tab)
{
    return tab.deviation->isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
}

QString whyNoRay(const diagrams::RayDiagram &diagram)
{
    try {
        std::rethrow_exception(diagram.failure);
    } catch (const std::exception &error) {
        return failureReport(error);
    }
}

}

QString parametersLine(const RayPage &tab)
{
    return pictureCaption(captionParametersOf(tab, captionedPage(tab)));
}

std::vector<pictures::Worksheet::Row> rayRows(const RayPage &tab)
{
    std::vector<pictures::Worksheet::Row> rows{{{formName(tab)}, true}};
    const diagrams::RayDiagram *diagram = tab.working->diagram().get();
    if (!diagram || !diagram->incident) {
        rows.push_back({{diagram && diagram->failure
                             ? WorksheetText::tr("Aucun rayon tracé : %1").arg(whyNoRay(*diagram))
                             : WorksheetText::tr("Aucun rayon tracé.")}});
        return rows;
    }
    const QStringList &workings = tab.working->texts();
    for (std::size_t i = 0; i < optics::rayCount; ++i) {
        const QString shown = tab.rayLabels[i]->caption();
        rows.push_back({{rayName(i, tab.wavelengths[i]->text(), tab.trueColours()), shown.isEmpty() ? QStringLiteral("—") : shown,
                         qsizetype(i) < workings.size() ? workings[qsizetype(i)] : QString()}});
    }
    return rows;
}

pictures::Worksheet worksheetOf(const RayPage &reflection, const RayPage &transmission,
                                pictures::PagePicture reflectionPicture, pictures::PagePicture transmissionPicture,
                                pictures::PagePicture chartPicture)
{
    pictures::Worksheet sheet;
    sheet.title = WorksheetText::tr("Talvin — réseau de diffraction plan");
    sheet.parameters = {parametersLine(reflection), parametersLine(transmission)};
    sheet.reflection = std::move(reflectionPicture);
    sheet.transmission = std::move(transmissionPicture);
    sheet.chart = std::move(chartPicture);
    sheet.tableHeader = {WorksheetText::tr("Rayon"), quantityHeading(quantityShown(reflection)),
                         WorksheetText::tr("Calcul")};
    for (const RayPage *tab : {&reflection, &transmission}) {
        for (pictures::Worksheet::Row &row : rayRows(*tab))
            sheet.tableRows.push_back(std::move(row));
    }
    sheet.name = WorksheetText::tr("fiche-talvin");
    return sheet;
}
