#pragma once

#include "widgets/tapplication.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the application object the controls report to.
#define TALVIN_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication qtApplication(argc, argv);                                                                        \
        widgets::TApplication application;                                                                             \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
