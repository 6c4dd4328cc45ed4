// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/tapplication.h"

#include <QList>
#include <QString>

// Receives what the application's error report would show, for as long as
// it lives.
class ReportSpy
{
public:
    struct Report
    {
        QString caption;
        QString text;
    };

    ReportSpy();
    ~ReportSpy();
    ReportSpy(const ReportSpy &) = delete;
    ReportSpy &operator=(const ReportSpy &) = delete;

    const QList<Report> &reports() const { return m_reports; }
    QStringList texts() const;
    // Each report's first line: the failure's message as the report has
    // always shown it, before the lines that tell why.
    QStringList messages() const;
    void clear() { m_reports.clear(); }

private:
    QList<Report> m_reports;
    widgets::TApplication::ErrorSink m_previous;
};
