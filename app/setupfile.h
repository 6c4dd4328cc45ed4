// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setupformat.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A set-up file that cannot be opened: the message names the file and its
// first fault, in the user's language.
class SetupFileError : public std::runtime_error
{
public:
    SetupFileError(const QString &fileName, const QString &fault);

    // The message for a file's name as shown: a terminal is given it cut and
    // its control characters escaped.
    static QString message(const QString &shownFile, const QString &fault);
    QString fileName() const { return m_fileName; }
    QString fault() const { return m_fault; }

private:
    QString m_fileName;
    QString m_fault;
};

// The file's bytes, once they can be a set-up: a regular file (a pipe
// would wait for a writer, a device never end), no longer than a set-up
// can be, read whole. A SetupFileError says why not.
QByteArray readSetupBytes(const QString &fileName);

// The set-up the file's bytes give over `base`; a SetupFileError names the
// file and the first fault.
Setup setupFromBytes(const QString &fileName, const QByteArray &bytes, const Setup &base);

// Reads and checks the whole file before anything uses it.
Setup readSetupFile(const QString &fileName, const Setup &base);

// Whole or not at all; a pictures::WriteError says why not.
void writeSetupFile(const QString &fileName, const Setup &setup);

// The file type's dialog filter and extension.
QString setupFilter();
inline constexpr char setupExtension[] = "talvin";
