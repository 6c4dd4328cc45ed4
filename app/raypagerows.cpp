// SPDX-License-Identifier: GPL-3.0-or-later
#include "raypagerows.h"

#include "diagrams/raydiagram.h"

#include <QCoreApplication>

using widgets::TShape;

// Two constant rows that give the reflection and transmission pages their diagram layout, object
// names, places and brushes, so that code shared by both pages can work from a row alone. The
// designated initialisers have to follow the order of the fields in RayPageRow, and a field left
// out would silently take its default. Ray indices tie the parts together: label index 0 belongs
// to the first wavelength field, 1 to the second and 2 to the third, whatever the labels' drawing
// order. The extern declarations in the header give these constants external linkage, which a
// namespace-scope const lacks by itself.
const RayPageRow reflectionPage = {
    .diagram = &diagrams::reflection,
    .pictureName = QT_TRANSLATE_NOOP("TForm1", "talvin-reflexion"),
    .feedsChart = true,
    .gratingBackground = {"Shape1", {189, 405, 224, 17}},
    .gratingBackgroundBrush = {widgets::clMoneyGreen, TShape::BrushStyle::Solid},
    .drawing = {"pic", {2, 6, 600, 400}},
    .gratingBar = {"talvin", {189, 405, 224, 17}},
    .gratingBarBrush = ShapeBrush{widgets::clNavy, TShape::BrushStyle::Vertical},
    .incidentLabelAt = {87, 15},
    .labels = {{{"etikvert", 1}, {"etikrouge", 2}, {"etikbleu", 0}, {"etikincident", std::nullopt}}},
    .box = {"GroupBox1", {628, 1, 124, 404}},
    .incidenceCaption = {"Label1", {49, 18, 0, 0}},
    .wavelengthsCaption = {"Label3", {5, 113, 0, 0}},
    .densityCaption = {"Label4", {18, 241, 0, 0}},
    .logo = {"Image1", {39, 345, 50, 50}},
    .incidence = {"alphatxt", {43, 37, 38, 21}},
    .wavelengths = {{{"lambb", {36, 135, 50, 21}}, {"lambv", {36, 170, 50, 21}}, {"lambr", {36, 203, 50, 21}}}},
    .lineDensity = {"ntxt", {36, 257, 50, 21}},
    .spin = {"updown", {81, 37, 15, 21}},
    .deviation = {"optdev", {7, 291, 68, 16}},
    .diffraction = {"optdisp", {8, 310, 100, 18}},
    .calc = {"comcalc", {29, 67, 70, 25}},
    .calcBeforeDensity = true,
    .order = {"ordre", {632, 407, 76, 19}},
    .allOrders = {"tousordres", {632, 425, 118, 16}},
    .orderCaptionAt = {8, 384},
};

// Has no shape under the grating, no logo and no brush for the bar, hence the null names and
// nullopt. Places inside the box count from the box's corner: the incidence field starts at 43 and
// is 38 wide, so the spin buttons start at 81. The order caption counts from the picture's corner:
// 416 in a height of 432 leaves 16 pixels, as 384 in 400 does for reflection.
const RayPageRow transmissionPage = {
    .diagram = &diagrams::transmission,
    .pictureName = QT_TRANSLATE_NOOP("TForm1", "talvin-transmission"),
    .feedsChart = false,
    .gratingBackground = {nullptr, {}},
    .gratingBackgroundBrush = {},
    .drawing = {"pic2", {10, 5, 600, 432}},
    .gratingBar = {"Shape2", {181, 199, 238, 6}},
    .gratingBarBrush = std::nullopt,
    .incidentLabelAt = {87, 15},
    .labels = {{{"etikincident2", std::nullopt}, {"etikvert2", 1}, {"etikbleu2", 0}, {"etikrouge2", 2}}},
    .box = {"GroupBox2", {628, 1, 124, 404}},
    .incidenceCaption = {"Label2", {49, 18, 0, 0}},
    .wavelengthsCaption = {"Label5", {6, 139, 0, 0}},
    .densityCaption = {"Label6", {19, 263, 0, 0}},
    .logo = {nullptr, {}},
    .incidence = {"alpha2txt", {43, 37, 38, 21}},
    .wavelengths = {{{"lambb2", {37, 161, 50, 21}}, {"lambv2", {37, 196, 50, 21}}, {"lambr2", {37, 229, 50, 21}}}},
    .lineDensity = {"n2txt", {37, 279, 50, 21}},
    .spin = {"UpDown1", {81, 37, 15, 21}},
    .deviation = {"optdev2", {6, 346, 68, 16}},
    .diffraction = {"optdisp2", {7, 365, 100, 18}},
    .calc = {"comcalc2", {29, 67, 70, 25}},
    .calcBeforeDensity = false,
    .order = {"ordre2", {632, 407, 76, 19}},
    .allOrders = {"tousordres2", {632, 425, 118, 16}},
    .orderCaptionAt = {16, 416},
};
