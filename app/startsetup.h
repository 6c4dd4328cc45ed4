// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setupformat.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class TForm1;

// What the command line asks the window to start on, every part of it
// already checked: a set-up file's bytes, then the options' keys over it.
struct StartSetup
{
    QString file;
    QByteArray bytes;
    std::vector<std::pair<QString, QString>> keys;
    // Where the page's picture is to be written instead of a window shown.
    QString exportFile;

    bool isEmpty() const { return file.isEmpty() && keys.empty(); }
};

// The set-up to start on over the window's starting values.
Setup startingSetup(const StartSetup &start, const Setup &base);

// Opens the start's set-up into the window and writes the page out, the
// reports of the computation going to the standard error instead of a
// message box: the exit code, 0 only once the file is whole.
int exportStartPage(TForm1 &window, const StartSetup &start);
