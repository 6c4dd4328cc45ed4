// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace pictures {

// What a save dialog asks for and what it does with the answer.
struct SaveRequest
{
    QString title;
    QString folder;
    QStringList filters;
    QString filter;
    // The name the dialog offers.
    QString name;
    // The file to write for the name typed under the chosen filter; may
    // throw a WriteError for a name that cannot be one.
    std::function<QString(const QString &typed, const QString &filter)> fileToWrite;
    // Writes the file, whole or not at all.
    std::function<void(const QString &fileName)> write;
};

// Asks for a file name and writes the file there. An existing file is
// replaced only once the user said so, asked about the file written, not
// the name typed; answered no, the dialog opens again. Returns the file
// written; a cancelled dialog does nothing.
std::optional<QString> saveThroughDialog(QWidget *parent, const SaveRequest &request);

}
