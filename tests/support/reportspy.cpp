#include "reportspy.h"

#include "widgets/tapplication.h"

ReportSpy::ReportSpy()
{
    widgets::TApplication::instance().setErrorSink([this](const QString &caption, const QString &text) {
        m_reports.append({caption, text});
    });
}

ReportSpy::~ReportSpy()
{
    widgets::TApplication::instance().setErrorSink({});
}

QStringList ReportSpy::texts() const
{
    QStringList texts;
    for (const Report &report : m_reports)
        texts.append(report.text);
    return texts;
}
