// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "optics/lightsource.h"
#include "optics/quantity.h"
#include "optics/rays.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

// Everything a user sets in the window, the fields as typed: a field
// holding "abc" is kept as "abc", to be reported when it is computed.
struct SetupTab
{
    QString incidence;
    optics::PerRay<QString> wavelengths;
    QString lineDensity;

    bool operator==(const SetupTab &) const = default;
};

// The window's pages, in their tabs' order.
enum class SetupPage { Reflection, Chart, Transmission };

struct Setup
{
    // Reflection, then transmission.
    std::array<SetupTab, 2> tabs;
    optics::Quantity quantity = optics::Quantity::Deviation;
    std::int32_t order = 1;
    bool allOrders = false;
    // Both tabs' light, chosen on either.
    optics::LightSource source = optics::LightSource::Fields;
    // The view's option: every ray in its wavelength's colour.
    bool trueColours = false;
    SetupPage page = SetupPage::Reflection;

    bool operator==(const Setup &) const = default;
};

// The set-up file: UTF-8 text, read line by line, the same in every
// locale, written by the program and by hand alike:
//
//     [Talvin]
//     version=1
//     page=reflection            reflection, chart or transmission
//     quantity=deviation         deviation or angle
//     order=1                    a whole number from -9 to 9
//     allOrders=false            true or false
//     source=fields              fields, white, mercury, sodium, hydrogen,
//                                helium or neon
//     trueColours=false          true or false
//     reflection.alpha=30        the fields, as typed; likewise
//     reflection.wavelength1=450 transmission.alpha and so on, one
//     reflection.density=1200    wavelength a ray, in the rays' order
//
// Blank lines and lines starting with "#" or ";" are comments; spaces
// around a key and its value are dropped, and CR LF line ends are taken.
// In a value, "\\" is a backslash and "\xHH" the character of that code
// below 0x80: written for every control character (a newline, a NUL) and
// for a space at either end, which would otherwise be dropped. The keys of
// other groups and unknown keys are ignored, a missing key keeps the value
// the reading starts from; "version" may not be missing, nor newer than
// this program's.
inline constexpr int setupVersion = 1;
// A set-up is a few hundred bytes: anything much longer is not one.
inline constexpr qsizetype largestSetupFile = 64 * 1024;

QByteArray writeSetup(const Setup &setup);

// The set-up the text gives over `base`, or the first fault found, in the
// user's language, with its line.
std::variant<Setup, QString> readSetup(const QByteArray &text, const Setup &base);

// Sets one key as a file's line would: the fault, if its value is not one
// the key takes (an unknown key is one).
std::optional<QString> setSetupKey(Setup &setup, const QString &key, const QString &value);

// The fault of a value that is not a whole number from lowest to highest.
std::optional<QString> wholeNumberFault(const QString &value, std::int32_t lowest, std::int32_t highest);

// The key of a tab's field, as the file names it: "reflection.alpha",
// "transmission.wavelength2" (the second ray's), ...
QString incidenceKey(std::size_t tab);
QString wavelengthKey(std::size_t tab, std::size_t ray);
QString lineDensityKey(std::size_t tab);
