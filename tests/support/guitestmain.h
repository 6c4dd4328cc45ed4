// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/tapplication.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the application object the controls report to. A
// report that no test expected fails the run instead of opening a modal box
// that nobody would close.
#define TALVIN_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication qtApplication(argc, argv);                                                                        \
        widgets::TApplication application;                                                                             \
        int unexpectedReports = 0;                                                                                     \
        application.setErrorSink([&unexpectedReports](const QString &, const QString &text) {                          \
            ++unexpectedReports;                                                                                       \
            qCritical("unexpected error report: %s", qPrintable(text));                                                \
        });                                                                                                            \
        TestObject test;                                                                                               \
        const int failures = QTest::qExec(&test, argc, argv);                                                          \
        return failures != 0 ? failures : unexpectedReports;                                                           \
    }
