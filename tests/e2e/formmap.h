// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"
#include "tests/support/reportspy.h"

#include <QPoint>
#include <QRect>

#include <memory>

// The main window built and shown offscreen in the test process, to tell
// where each control of the real window lies on the screen. The controls
// have fixed pixel geometry, and both platforms take the same fonts from
// fontconfig, so only the window's origin differs.
class FormMap
{
public:
    FormMap();
    ~FormMap();

    TForm1 &form() const { return *m_form; }
    // What the form reported while it was built; nothing, normally.
    const ReportSpy &reports() const { return m_reports; }

    void setWindowOrigin(QPoint origin) { m_origin = origin; }

    QRect onScreen(const QWidget &control) const;
    // A rectangle given in the control's own coordinates.
    QRect onScreen(const QWidget &control, const QRect &local) const;
    QRect tabOnScreen(int index) const;

    // The control of that object name, or null.
    QWidget *control(const QString &name) const;

private:
    ReportSpy m_reports;
    std::unique_ptr<TForm1> m_form;
    QPoint m_origin;
};
