// SPDX-License-Identifier: GPL-3.0-or-later
#include "formmap.h"

#include "app/tests/buildform.h"

#include "widgets/tpagecontrol.h"

#include <QTabBar>
#include <QTest>

FormMap::FormMap()
    : m_form(buildForm())
{
    // The chart too, which the program makes when its page first shows.
    m_form->ensurePageMade(m_form->TabSheet2);
    // Shown, so that every control has been laid out at its final size.
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qFatal("the offscreen window was never exposed");
}

FormMap::~FormMap() = default;

QRect FormMap::onScreen(const QWidget &control) const
{
    return onScreen(control, control.rect());
}

QRect FormMap::onScreen(const QWidget &control, const QRect &local) const
{
    return local.translated(control.mapTo(m_form.get(), QPoint(0, 0)) + m_origin);
}

QRect FormMap::tabOnScreen(int index) const
{
    const QTabBar &tabs = *m_form->PageControl1->tabBar();
    return onScreen(tabs, tabs.tabRect(index));
}

QWidget *FormMap::control(const QString &name) const
{
    return m_form->findChild<QWidget *>(name);
}
