// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

constexpr char programName[] = "talvin";

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Qt's single-dash words (-style, -reverse) are read as one option each, so
// that none is mistaken for a run of short options such as -v.
struct TalvinOptions
{
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Displays help on commandline options.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information.")};

    TalvinOptions()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "Talvin shows the plane diffraction grating in its first order: the rays of a reflection\n"
            "and of a transmission grating, and a chart of their angles against the incidence.\n"
            "Qt's own options, such as -style, -platform and -reverse, are accepted as well."));
        parser.addOption(help);
        parser.addOption(version);
    }
};

}

std::optional<int> answerInformationRequest(int argc, char *argv[])
{
    // Copies: the application object may take arguments out of what it is
    // given, and Qt's own application reads them all again afterwards.
    int count = argc;
    std::vector<char *> arguments(argv, argv + argc + 1);
    const QCoreApplication core(count, arguments.data());
    TalvinOptions options;
    // Qt's options are unknown here; they are Qt's to judge once it runs.
    options.parser.parse(QCoreApplication::arguments());
    if (options.parser.isSet(options.help)) {
        print(stdout, options.parser.helpText());
        return 0;
    }
    if (options.parser.isSet(options.version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QStringLiteral(TALVIN_VERSION)));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseUnknownArguments(const QStringList &arguments)
{
    TalvinOptions options;
    QString problem;
    if (!options.parser.parse(arguments))
        problem = options.parser.errorText();
    else if (!options.parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(options.parser.positionalArguments().constFirst());
    if (problem.isEmpty())
        return std::nullopt;
    print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(QLatin1String(programName), problem));
    return 1;
}
