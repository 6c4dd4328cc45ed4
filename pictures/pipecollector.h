// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

namespace pictures {

// A file name that collects in memory whatever is written to it: the
// writing end of a pipe, drained as it is written, by a thread of its own.
// A pipe knows neither a full disk nor a file-size limit, so what is
// collected is all that was written.
class PipeCollector
{
public:
    // errno when no pipe could be made, else 0.
    int open();
    ~PipeCollector();

    QString writingEnd() const;
    // Closes the writing end and returns every byte written to it.
    QByteArray collected();

private:
    void finish();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    QByteArray m_bytes;
    std::thread m_drain;
};

}
