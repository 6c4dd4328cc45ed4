// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/rays.h"
// The colour names only: the table needs no control.
#include "widgets/tcolor.h"

#include <QtGlobal>

namespace diagrams {

// One ray as every part of the program names and draws it. The texts are
// translated under the context of the file that shows them.
struct RayKind
{
    // The wavelength field's text at start, in nanometres.
    const char *wavelength;
    // The ray, its label and its curve on the chart.
    widgets::TColor colour;
    // The wavelength field's background.
    widgets::TColor fieldColour;
    // Where the ray's label stands before the first diagram.
    int labelLeft;
    int labelTop;
    const char *colourName;            // RayNames: "Bleu"
    const char *spokenColour;          // TForm1: after the wavelengths' caption
    const char *wavelengthTip;         // AccessibleNames: the field's tip and description
    const char *wavelengthFieldName;   // Failures: the field that does not parse
    const char *rayName;               // Failures: the ray without a solution
};

// The rays, in the order of optics::PerRay: one row each.
inline constexpr optics::PerRay<RayKind> rayTable = {{
    {"450", widgets::clBlue, widgets::clAqua, 491, 38, QT_TRANSLATE_NOOP("RayNames", "Bleu"),
     QT_TRANSLATE_NOOP("TForm1", " : bleu"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon bleu, en nanomètres entiers ; recopiée sur "
                                          "l'autre onglet quand on quitte le champ"),
     QT_TRANSLATE_NOOP("Failures", "Longueur d'onde du rayon bleu"), QT_TRANSLATE_NOOP("Failures", "Rayon bleu")},
    {"550", widgets::clGreen, widgets::clLime, 464, 27, QT_TRANSLATE_NOOP("RayNames", "Vert"),
     QT_TRANSLATE_NOOP("TForm1", " : vert"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon vert, en nanomètres entiers ; recopiée sur "
                                          "l'autre onglet quand on quitte le champ"),
     QT_TRANSLATE_NOOP("Failures", "Longueur d'onde du rayon vert"), QT_TRANSLATE_NOOP("Failures", "Rayon vert")},
    {"700", widgets::clRed, widgets::clRed, 508, 55, QT_TRANSLATE_NOOP("RayNames", "Rouge"),
     QT_TRANSLATE_NOOP("TForm1", " : rouge"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Longueur d'onde du rayon rouge, en nanomètres entiers ; recopiée sur "
                                          "l'autre onglet quand on quitte le champ"),
     QT_TRANSLATE_NOOP("Failures", "Longueur d'onde du rayon rouge"), QT_TRANSLATE_NOOP("Failures", "Rayon rouge")},
#ifdef TALVIN_FOURTH_RAY
    // The test build's row, its texts left untranslated: no user sees it.
    {"600", 0x0080FF, 0x80C0FF, 520, 70, "Orange", " : orange", "Longueur d'onde du rayon orange",
     "Longueur d'onde du rayon orange", "Rayon orange"},
#endif
}};

}
