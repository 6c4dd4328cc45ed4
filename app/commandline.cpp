// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"
#include "languages.h"
#include "qtarguments.h"
#include "setupfile.h"

#include "widgets/tapplication.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr char programName[] = "talvin";
constexpr qsizetype shownLength = 80;

// Whether the text reached the stream whole: a full disk or a closed pipe
// shows only at the flush.
bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

// Qt's single-dash words (-style, -reverse) are read as one option each, so
// that none is mistaken for a run of short options such as -v.
struct TalvinOptions
{
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QCoreApplication::translate("CommandLine", "Affiche l'aide sur les options.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Affiche la version.")};
    const QCommandLineOption alpha{
        QStringLiteral("alpha"),
        QCoreApplication::translate("CommandLine", "Ouvre avec cet angle d'incidence, en degrés, sur les deux onglets."),
        QCoreApplication::translate("CommandLine", "degrés")};
    const QCommandLineOption density{
        QStringLiteral("density"),
        QCoreApplication::translate("CommandLine", "Ouvre avec cette densité de traits, en traits par mm."),
        QCoreApplication::translate("CommandLine", "traits")};
    const QCommandLineOption wavelengths{
        QStringLiteral("wavelengths"),
        QCoreApplication::translate("CommandLine", "Ouvre avec ces longueurs d'onde, en nm, séparées par des virgules."),
        QCoreApplication::translate("CommandLine", "nm,nm,nm")};
    const QCommandLineOption order{
        QStringLiteral("order"),
        QCoreApplication::translate("CommandLine", "Ouvre dans cet ordre de diffraction, de -9 à 9."),
        QCoreApplication::translate("CommandLine", "ordre")};
    const QCommandLineOption quantity{
        QStringLiteral("quantity"),
        QCoreApplication::translate("CommandLine", "Ouvre en montrant la déviation ou l'angle de dispersion."),
        QStringLiteral("deviation|angle")};
    const QCommandLineOption source{
        QStringLiteral("source"), QCoreApplication::translate("CommandLine", "Ouvre avec cette source de lumière."),
        QStringLiteral("fields|white|mercury|sodium|hydrogen|helium|neon")};
    const QCommandLineOption page{QStringLiteral("page"),
                                  QCoreApplication::translate("CommandLine", "Ouvre sur cette page."),
                                  QStringLiteral("reflection|transmission|chart")};
    const QCommandLineOption exportTo{
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Écrit l'image de la page (.png, .svg, .pdf) ou les points du graphique (.csv)"
                                    " dans ce fichier, sans ouvrir de fenêtre."),
        QCoreApplication::translate("CommandLine", "fichier")};

    TalvinOptions()
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine",
            "Talvin montre le réseau de diffraction plan : les rayons d'un réseau en réflexion\n"
            "et d'un réseau en transmission, et un graphique de leurs angles selon l'incidence.\n"
            "Les options de Qt, comme -style, -platform et -reverse, sont acceptées aussi."));
        parser.addOption(help);
        parser.addOption(version);
        for (const QCommandLineOption *option : {&alpha, &density, &wavelengths, &order, &quantity, &source, &page, &exportTo})
            parser.addOption(*option);
        parser.addPositionalArgument(
            QStringLiteral("configuration"),
            QCoreApplication::translate("CommandLine", "Une configuration de Talvin (.talvin) à ouvrir."),
            QStringLiteral("[configuration.talvin]"));
    }
};

int answer(const QString &text)
{
    if (print(stdout, text))
        return 0;
    const int error = errno;
    print(stderr, QCoreApplication::translate("CommandLine",
                                              "Talvin n'a pas pu écrire sa réponse sur la sortie standard : %1.")
                          .arg(QString::fromLocal8Bit(std::strerror(error)))
                      + QLatin1Char('\n'));
    return 1;
}

// The marks and embeddings that reorder the text around them: one echoed as
// it is turns the rest of the terminal's line around.
bool isBidiControl(char32_t character)
{
    return character == U'\u061c' || character == U'\u200e' || character == U'\u200f'
           || (character >= U'\u202a' && character <= U'\u202e')
           || (character >= U'\u2066' && character <= U'\u2069');
}

QString escaped(char32_t character)
{
    switch (character) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (QChar::category(character) == QChar::Other_Control)
        return QStringLiteral("\\x%1").arg(uint(character), 2, 16, QLatin1Char('0'));
    if (isBidiControl(character))
        return QStringLiteral("\\u%1").arg(uint(character), 4, 16, QLatin1Char('0'));
    return QString::fromUcs4(&character, 1);
}

// An argument as a message quotes it: cut to a line's length and its control
// characters written as escapes, so that neither a huge argument nor an
// escape sequence floods or repaints the terminal.
QString shownArgument(const QString &argument)
{
    QString shown;
    for (const uint character : argument.toUcs4()) {
        const QString piece = escaped(char32_t(character));
        if (shown.size() + piece.size() > shownLength)
            return shown + QChar(0x2026);
        shown += piece;
    }
    return shown;
}

// The parser's own wording, so that Qt's translations of it apply; only the
// arguments are quoted as shown.
QString problemWith(const QCommandLineParser &parser, const QtArguments &qt)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(shownArgument(unknown.constFirst()));
    if (!unknown.isEmpty()) {
        QStringList shown;
        for (const QString &name : unknown)
            shown << shownArgument(name);
        return QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
            .arg(shown.join(QStringLiteral(", ")));
    }
    // Past unknown options, the parser names only options it knows.
    if (!parser.errorText().isEmpty())
        return parser.errorText();
    if (!qt.missingValue.isEmpty())
        return QCoreApplication::translate("QCommandLineParser", "Missing value after '%1'.").arg(qt.missingValue);
    // One set-up file at most.
    if (parser.positionalArguments().size() > 1)
        return QCoreApplication::translate("CommandLine", "Argument inattendu \"%1\".")
            .arg(shownArgument(parser.positionalArguments().at(1)));
    return {};
}

int refuse(const QString &problem)
{
    const QString name = QLatin1String(programName);
    print(stderr, QCoreApplication::translate("CommandLine", "%1 : %2").arg(name, problem) + QLatin1Char('\n')
                      + QCoreApplication::translate("CommandLine", "Essayez \"%1 --help\" pour voir les options.")
                            .arg(name)
                      + QLatin1Char('\n'));
    return 1;
}

// Without a display Qt aborts. Unless a platform or a display is named, Qt
// looks for X or Wayland through these variables; a platform named (such as
// offscreen, which needs no display) is Qt's to judge.
bool displayToBeFound(const QtArguments &qt)
{
    return qt.given.contains(QLatin1String("platform")) || qt.given.contains(QLatin1String("display"))
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString noDisplayFound()
{
    return QCoreApplication::translate(
        "CommandLine", "Talvin a besoin d'un affichage : aucun n'a été trouvé (DISPLAY, WAYLAND_DISPLAY).");
}

// Whether Qt is to try X alone: by default outside a Wayland session (in
// one, Qt tries Wayland first), or when that platform alone is named. A
// list of platforms, or any other, is Qt's to judge.
bool onlyXToBeTried(const QtArguments &qt)
{
    QString platform = qt.values.value(QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.section(QLatin1Char(':'), 0, 0) == QLatin1String("xcb") && !platform.contains(QLatin1Char(';'));
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

// The display Qt is to open when it is to try X alone, as it reads it:
// -display wins over DISPLAY, an empty one leaves it to DISPLAY.
std::optional<QString> xDisplayName(const QtArguments &qt)
{
    if (!onlyXToBeTried(qt))
        return std::nullopt;
    const QString given = qt.values.value(QStringLiteral("display"));
    return given.isEmpty() ? qEnvironmentVariable("DISPLAY") : given;
}

QString unopenedDisplay(const QString &name, XDisplay::Answer answer)
{
    const QString shown = shownArgument(name);
    switch (answer) {
    case XDisplay::Answer::NotADisplayName:
        return QCoreApplication::translate(
                   "CommandLine", "Talvin n'a pas pu ouvrir l'affichage \"%1\" : ce n'est pas un nom d'affichage.")
            .arg(shown);
    case XDisplay::Answer::NoSuchScreen:
        return QCoreApplication::translate("CommandLine",
                                           "Talvin n'a pas pu ouvrir l'affichage \"%1\" : cet écran n'existe pas.")
            .arg(shown);
    case XDisplay::Answer::Opened:
    case XDisplay::Answer::NoAnswer:
        break;
    }
    return QCoreApplication::translate(
               "CommandLine", "Talvin n'a pas pu ouvrir l'affichage \"%1\" : il ne répond pas ou refuse la connexion.")
        .arg(shown);
}

// Values as a field takes them: whole numbers, checked here so that a
// slip is told before any window opens.
constexpr std::int32_t largestIncidence = 90;
constexpr std::int32_t largestMeasure = 1000000;

QString optionProblem(const QString &name, const QString &fault)
{
    return QCoreApplication::translate("CommandLine", "Option --%1 : %2.").arg(name, fault);
}

// The option's keys, one for each tab, or the first fault.
std::optional<QString> addWholeNumber(StartSetup &start, const QString &name, const QString &value,
                                      std::int32_t lowest, std::int32_t highest,
                                      const std::function<QString(std::size_t tab)> &key)
{
    if (const auto fault = wholeNumberFault(value, lowest, highest))
        return optionProblem(name, *fault);
    for (std::size_t tab = 0; tab < std::tuple_size_v<decltype(Setup::tabs)>; ++tab)
        start.keys.emplace_back(key(tab), value);
    return std::nullopt;
}

// What the options and the set-up file ask the window to start on, or the
// first fault, in the options' order.
std::optional<QString> readStart(const TalvinOptions &options, StartSetup &start)
{
    const QCommandLineParser &parser = options.parser;
    if (!parser.positionalArguments().isEmpty()) {
        start.file = parser.positionalArguments().constFirst();
        try {
            start.bytes = readSetupBytes(start.file);
            setupFromBytes(start.file, start.bytes, Setup{});
        } catch (const SetupFileError &error) {
            return widgets::TApplication::reportText(
                SetupFileError::message(shownArgument(error.fileName()), error.fault()));
        }
    }
    if (parser.isSet(options.alpha)) {
        if (auto fault = addWholeNumber(start, options.alpha.names().constFirst(), parser.value(options.alpha),
                                        -largestIncidence, largestIncidence, incidenceKey))
            return fault;
    }
    if (parser.isSet(options.density)) {
        if (auto fault = addWholeNumber(start, options.density.names().constFirst(), parser.value(options.density), 1,
                                        largestMeasure, lineDensityKey))
            return fault;
    }
    if (parser.isSet(options.wavelengths)) {
        const QString name = options.wavelengths.names().constFirst();
        const QStringList values = parser.value(options.wavelengths).split(QLatin1Char(','));
        if (values.size() != qsizetype(optics::rayCount))
            return optionProblem(name, QCoreApplication::translate("CommandLine",
                                                                   "%1 longueurs d'onde séparées par des virgules sont "
                                                                   "attendues, non \"%2\"")
                                           .arg(optics::rayCount)
                                           .arg(shownArgument(parser.value(options.wavelengths))));
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
            if (auto fault = addWholeNumber(start, name, values[qsizetype(ray)], 1, largestMeasure,
                                            [ray](std::size_t tab) { return wavelengthKey(tab, ray); }))
                return fault;
        }
    }
    for (const QCommandLineOption *option : {&options.order, &options.quantity, &options.source, &options.page}) {
        if (!parser.isSet(*option))
            continue;
        const QString key = option->names().constFirst();
        Setup checked;
        if (const auto fault = setSetupKey(checked, key, parser.value(*option)))
            return optionProblem(key, *fault);
        start.keys.emplace_back(key, parser.value(*option));
    }
    if (parser.isSet(options.exportTo)) {
        start.exportFile = parser.value(options.exportTo);
        const QString extension = QFileInfo(start.exportFile).suffix().toLower();
        const QStringList known{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf"),
                                QStringLiteral("csv")};
        if (!known.contains(extension))
            return optionProblem(options.exportTo.names().constFirst(),
                                 QCoreApplication::translate("CommandLine",
                                                             "le fichier doit finir par .png, .svg, .pdf ou .csv, "
                                                             "non \"%1\"")
                                     .arg(shownArgument(start.exportFile)));
    }
    return std::nullopt;
}

CommandLineReading stopWith(int code)
{
    return {code, nullptr, {}};
}

CommandLineReading refuseDisplay(const QString &problem)
{
    print(stderr, problem + QLatin1Char('\n'));
    return stopWith(1);
}

}

CommandLineReading readCommandLine(int argc, char *argv[])
{
    // Copies: the application object may take arguments out of what it is
    // given, and Qt's own application reads them all again afterwards.
    int count = argc;
    std::vector<char *> arguments(argv, argv + argc + 1);
    QCoreApplication core(count, arguments.data());
    installTranslations(core);
    const QtArguments qt = separateQtArguments(QCoreApplication::arguments());
    TalvinOptions options;
    options.parser.parse(qt.rest);
    // First: the parser counts "--version=3" as --version given.
    if (const QString problem = problemWith(options.parser, qt); !problem.isEmpty())
        return stopWith(refuse(problem));
    if (options.parser.isSet(options.help))
        return stopWith(answer(options.parser.helpText()));
    if (options.parser.isSet(options.version))
        return stopWith(
            answer(QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QStringLiteral(TALVIN_VERSION))));
    StartSetup start;
    if (const auto problem = readStart(options, start))
        return stopWith(refuse(*problem));
    // An export opens no window, and so needs no display.
    if (!start.exportFile.isEmpty())
        return {std::nullopt, nullptr, std::move(start)};
    if (!displayToBeFound(qt))
        return refuseDisplay(noDisplayFound());
    // Qt's X platform aborts when its display does not answer: opened here
    // first, the display is named instead.
    const std::optional<QString> name = xDisplayName(qt);
    if (!name)
        return {std::nullopt, nullptr, std::move(start)};
    if (name->isEmpty())
        return refuseDisplay(noDisplayFound());
    auto display = std::make_unique<XDisplay>(name->toLocal8Bit().constData());
    if (const XDisplay::Answer answer = display->answer(); answer != XDisplay::Answer::Opened)
        return refuseDisplay(unopenedDisplay(*name, answer));
    return {std::nullopt, std::move(display), std::move(start)};
}
