// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The arguments Qt 6.4 takes for itself when its application object is
// made, as it reads them: with one dash or two, the value in the next
// argument (or after "=" for -style and -stylesheet).
struct QtArguments
{
    // The program's name and every argument Qt leaves to the program.
    QStringList rest;
    // The names of Qt's options given, without their dashes.
    QStringList given;
    // The value of each of those that takes one, by name: the last given,
    // as Qt keeps it.
    QHash<QString, QString> values;
    // A last option of Qt's that lacks its value, as typed; else empty.
    QString missingValue;
};

QtArguments separateQtArguments(const QStringList &arguments);
