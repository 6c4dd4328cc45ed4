// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportspy.h"

#include "widgets/tapplication.h"

// Takes the place of the application's error sink while it lives, collects the reports and puts
// the previous sink back at the end. Spies may be nested if they are destroyed in reverse order.
ReportSpy::ReportSpy()
    : m_previous(widgets::TApplication::instance().errorSink())
{
    widgets::TApplication::instance().setErrorSink([this](const QString &caption, const QString &text) {
        m_reports.append({caption, text});
    });
}

ReportSpy::~ReportSpy()
{
    widgets::TApplication::instance().setErrorSink(m_previous);
}

QStringList ReportSpy::texts() const
{
    QStringList texts;
    for (const Report &report : m_reports)
        texts.append(report.text);
    return texts;
}

QStringList ReportSpy::messages() const
{
    QStringList messages;
    // A text without a line break is returned whole.
    for (const Report &report : m_reports)
        messages.append(report.text.section(QLatin1Char('\n'), 0, 0));
    return messages;
}
