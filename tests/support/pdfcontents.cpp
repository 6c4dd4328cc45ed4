// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfcontents.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace checks {

namespace {

// Runs poppler's command line tools on a PDF and collects what they print or draw. The first
// function returns a failure text, empty on success, so readPdf can chain its three calls and stop
// at the first that fails. pdfPage uses it too, but takes its result from a picture file.
QString run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program cannot be started, so a missing tool ends
    // here as well as one that needs over 20 seconds.
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2 %3")
            .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return {};
}

}

QString spacesFolded(const QString &text)
{
    return text.simplified();
}

PdfContents readPdf(const QString &fileName)
{
    PdfContents contents;
    contents.error = run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")}, &contents.text);
    if (contents.error.isEmpty())
        contents.error = run(QStringLiteral("pdfinfo"), {fileName}, &contents.info);
    if (contents.error.isEmpty())
        contents.error = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), fileName}, &contents.metadata);
    // Line and page breaks are folded too, so a phrase can be found even where the page wraps it.
    contents.text = spacesFolded(contents.text);
    return contents;
}

QImage pdfPage(const QString &fileName, int dotsPerInch)
{
    // The folder is deleted on return; by then the QImage has loaded the file.
    const QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"), QStringLiteral("-singlefile"),
              fileName, prefix},
             nullptr)
             .isEmpty())
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

}
