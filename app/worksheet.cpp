// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "failuremessage.h"
#include "lightsourcenames.h"
#include "raynames.h"
#include "raypagecaption.h"
#include "raypage.h"
#include "rayworkingview.h"

#include "diagrams/raydiagram.h"
#include "optics/angletext.h"
#include "widgets/tapplication.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The texts of this file, translated under one context.
class WorksheetText
{
    // Gives the free functions below a static tr() without a QObject. The class name is the
    // translation context: renaming it would lose the existing translations.
    Q_DECLARE_TR_FUNCTIONS(WorksheetText)
};

// Reads the page's diagram without a test, so it must be set, even when no ray could be traced.
QString formName(const RayPage &tab)
{
    return tab.row.diagram->form == optics::GratingForm::Reflection ? WorksheetText::tr("Réflexion")
                                                                     : WorksheetText::tr("Transmission");
}

// "Déviation", as a heading or a line's last item begins.
QString quantityHeading(optics::Quantity quantity)
{
    QString name = quantityName(quantity);
    // An empty name has no first character to change.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

optics::Quantity quantityShown(const RayPage &tab)
{
    return tab.deviation->isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
}

// The failure must be set: a null exception pointer cannot be rethrown. Rethrowing is the way to
// reach the message inside it.
QString whyNoRay(const diagrams::RayDiagram &diagram)
{
    try {
        std::rethrow_exception(diagram.failure);
    } catch (const std::exception &error) {
        return failureReport(error);
    }
}

// A lamp's or white light's line: its name, the angle its label gives, and
// its working.
pictures::Worksheet::Row lineRow(const diagrams::RayDiagram &diagram, const QStringList &workings, std::size_t index)
{
    // The index must lie within the workings, and the working must hold a line, as it is
    // dereferenced below.
    const diagrams::RayWorking &working = diagram.workings[index];
    const QString separator = widgets::TApplication::instance().decimalSeparator();
    // A line that does not leave keeps its row, with a dash for its angle.
    const QString angle = working.quantity
                              ? QString::fromStdString(optics::angleText(*working.quantity, separator.toStdString()))
                              : QStringLiteral("—");
    // value() gives an empty text where the list is shorter than the workings, instead of failing.
    return {{lineName(*working.line), angle, workings.value(qsizetype(index))}};
}

// Every line of a lamp; of white light's hundreds, the fan's two edges, the
// shortest and longest wavelengths that leave in this order, and how many
// do.
std::vector<pictures::Worksheet::Row> lineRows(const diagrams::RayDiagram &diagram, const QStringList &workings,
                                               optics::LightSource source)
{
    std::vector<pictures::Worksheet::Row> rows;
    const std::size_t count = diagram.workings.size();
    if (source != optics::LightSource::WhiteLight) {
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(lineRow(diagram, workings, i));
        return rows;
    }
    // Holds indices, not rows, so that its ends are the fan's edges. They are the shortest and
    // longest wavelengths only while the workings stay in order of wavelength.
    std::vector<std::size_t> leaving;
    for (std::size_t i = 0; i < count; ++i) {
        if (diagram.workings[i].quantity)
            leaving.push_back(i);
    }
    // When nothing leaves, the two ends of the whole list stand in, both with a dash: of 5
    // workings, 0 and 4. The count - 1 needs a list that is not empty, which rayRows checks before
    // calling.
    const std::size_t first = leaving.empty() ? 0 : leaving.front();
    const std::size_t last = leaving.empty() ? count - 1 : leaving.back();
    rows.push_back(lineRow(diagram, workings, first));
    // A single leaving ray gets one row, not the same row twice.
    if (last != first)
        rows.push_back(lineRow(diagram, workings, last));
    const auto nanometres = [](double value) {
        return QString::fromStdString(
            optics::wavelengthText(value, widgets::TApplication::instance().decimalSeparator().toStdString()));
    };
    rows.push_back({{WorksheetText::tr("Lumière blanche de %1 à %2 nm, un rayon tous les %3 nm : %4 rayons "
                                       "diffractés sur %5 dans cet ordre.")
                         .arg(nanometres(optics::whiteLightFirst), nanometres(optics::whiteLightLast),
                              nanometres(optics::whiteLightStep), QString::number(leaving.size()),
                              QString::number(count))}});
    return rows;
}

}

QString parametersLine(const RayPage &tab)
{
    return pictureCaption(captionParametersOf(tab, captionedPage(tab)));
}

std::vector<pictures::Worksheet::Row> rayRows(const RayPage &tab)
{
    // The true marks the heading row; no other row made here sets it.
    std::vector<pictures::Worksheet::Row> rows{{{formName(tab)}, true}};
    const diagrams::RayDiagram *diagram = tab.working->diagram().get();
    // Without a diagram or an incident ray, the form still gets its heading and one row saying
    // why, when a failure was kept.
    if (!diagram || !diagram->incident) {
        rows.push_back({{diagram && diagram->failure
                             ? WorksheetText::tr("Aucun rayon tracé : %1").arg(whyNoRay(*diagram))
                             : WorksheetText::tr("Aucun rayon tracé.")}});
        return rows;
    }
    const QStringList &workings = tab.working->texts();
    // A combo box with nothing selected gives -1, which as an unsigned index would run far past
    // the table; it counts as the first source. The box must list its entries in the order of
    // optics::sources.
    const optics::LightSource source = optics::sources[std::size_t(std::max(tab.source->currentIndex(), 0))];
    // The first working speaks for all: either each one has a line or none has, and lineRow relies
    // on it.
    if (!diagram->workings.empty() && diagram->workings.front().line) {
        for (pictures::Worksheet::Row &row : lineRows(*diagram, workings, source))
            rows.push_back(std::move(row));
        return rows;
    }
    // Without lines there is a fixed number of rays, each with its row even if its label is empty
    // or its working absent.
    for (std::size_t i = 0; i < optics::rayCount; ++i) {
        const QString shown = tab.rayLabels[i]->caption();
        rows.push_back({{rayName(i, tab.wavelengths[i]->text(), tab.trueColours()), shown.isEmpty() ? QStringLiteral("—") : shown,
                         qsizetype(i) < workings.size() ? workings[qsizetype(i)] : QString()}});
    }
    return rows;
}

// The pictures are taken by value and moved into the sheet, so a caller can hand over its own
// without a copy.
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
    // Both forms share one table, and its quantity column is headed by the choice made on the
    // reflection page.
    sheet.tableHeader = {WorksheetText::tr("Rayon"), quantityHeading(quantityShown(reflection)),
                         WorksheetText::tr("Calcul")};
    // Reflection first, as in the parameters above; each form's heading row separates the two
    // blocks.
    for (const RayPage *tab : {&reflection, &transmission}) {
        for (pictures::Worksheet::Row &row : rayRows(*tab))
            sheet.tableRows.push_back(std::move(row));
    }
    sheet.name = WorksheetText::tr("fiche-talvin");
    return sheet;
}
