// SPDX-License-Identifier: GPL-3.0-or-later
#include "startsetup.h"

#include "setupfile.h"
#include "talvin1.h"

#include "widgets/tapplication.h"

#include <cstdio>

Setup startingSetup(const StartSetup &start, const Setup &base)
{
    Setup setup = start.file.isEmpty() ? base : setupFromBytes(start.file, start.bytes, base);
    for (const auto &[key, value] : start.keys)
        setSetupKey(setup, key, value);
    return setup;
}

namespace {

void printLine(const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}

int exportStartPage(TForm1 &window, const StartSetup &start)
{
    widgets::TApplication &application = widgets::TApplication::instance();
    // What a user would be shown of the computation (a field that does not
    // parse, a ray without a solution) is told, and the picture shows it.
    application.setErrorSink([](const QString &, const QString &text) { printLine(text); });
    application.runReported([&]() { window.openSetup(startingSetup(start, window.startingValues())); });
    return application.runReported([&]() { window.exportPage(start.exportFile); }) ? 0 : 1;
}
