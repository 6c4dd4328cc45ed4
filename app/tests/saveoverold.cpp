// SPDX-License-Identifier: GPL-3.0-or-later
// Started by tst_filesizelimit under the limit it sets: the program's own
// start-up guards, then the reflection diagram saved as PNG over old.png in
// the folder given, through the window's save dialog, the question answered
// yes. Each question and each report is printed on a line of its own.
#include "buildform.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/reportspy.h"

#include "app/processguards.h"
#include "widgets/timage.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    guardProcessStart();
    QApplication qtApplication(argc, argv);
    widgets::TApplication application;
    if (argc != 2)
        return 2;
    const std::unique_ptr<TForm1> form = buildForm();
    form->show();
    ReportSpy spy;
    checks::SaveAnswers answers(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("old")),
                                QStringLiteral("Image PNG (*.png)"), QMessageBox::Yes);
    application.runReported([&form]() { form->onsavepicture(form->pic); });
    for (const QString &question : answers.questions())
        std::printf("question: %s\n", qUtf8Printable(question.simplified()));
    for (const QString &report : spy.texts())
        std::printf("report: %s\n", qUtf8Printable(report));
    return 0;
}
