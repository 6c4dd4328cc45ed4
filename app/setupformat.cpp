// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupformat.h"

#include "optics/grating.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Turns a Setup into the text of a set-up file and back, giving a fault instead when the text
// cannot be used. Apart from the version, each setting is a row of keyTable, which writeSetup,
// readSetup and setSetupKey share, so they agree on names and value forms. Reading goes in passes
// that rely on the ones before: textLines checks and decodes the bytes, groupEntries collects the
// group's keys, versionFault judges the version, then the rows fill a copy of the base. In the
// variants passed along, index 0 is the result and index 1 the first fault.
const QString groupName = QStringLiteral("Talvin");
const QString versionKey = QStringLiteral("version");
constexpr qsizetype shownLength = 40;
// Indexed like Setup::tabs. These words begin the keys in the file, so changing one makes existing
// files' keys unknown.
constexpr std::array tabNames{"reflection", "transmission"};

bool isEscaped(char16_t character)
{
    return character < 0x20 || character == 0x7f;
}

QString escaped(const QString &value)
{
    QString written;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t character = value[i].unicode();
        // blanksDropped strips the ends of a value on reading, so a space there survives only as
        // an escape: " 5" is written \x205. Inner spaces stay as they are, and tabs are escaped
        // anywhere as control characters.
        const bool endSpace = character == u' ' && (i == 0 || i == value.size() - 1);
        if (character == u'\\')
            written += QStringLiteral("\\\\");
        else if (isEscaped(character) || endSpace)
            written += QStringLiteral("\\x") + QString::number(uint(character), 16).rightJustified(2, u'0').toUpper();
        else
            written += value[i];
    }
    return written;
}

// A value as a fault quotes it: written as in the file, cut to a short
// line.
QString shown(const QString &value)
{
    // Escaped before it is cut, so the limit applies to what the user sees and no control
    // character reaches a message. A long value shows 40 characters and an ellipsis.
    const QString written = escaped(value);
    return written.size() > shownLength ? written.left(shownLength) + QChar(0x2026) : written;
}

// Gives -1 for a character that is not a hexadecimal digit; both cases of letter are taken.
int hexDigit(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A field's text as the file writes it, or why it cannot be one.
struct Unescaped
{
    QString value;
    std::optional<QString> fault;
};

// The inverse of escaped, and wider: it takes \xHH for any character up to 7F, including ones that
// escaped writes plainly. A backslash that starts neither form is a fault, which quotes up to four
// characters from it.
Unescaped unescaped(const QString &written)
{
    QString value;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] != u'\\') {
            value += written[i];
            continue;
        }
        if (i + 1 < written.size() && written[i + 1] == u'\\') {
            value += u'\\';
            ++i;
            continue;
        }
        if (i + 3 < written.size() && written[i + 1] == u'x') {
            const int high = hexDigit(written[i + 2]);
            const int low = hexDigit(written[i + 3]);
            // A first digit below 8 keeps the code within 7F. In \x205 the digits 2 and 0 give 32,
            // a space; i moves on 3 and the loop's own step reaches the 5, which is then plain
            // text.
            if (high >= 0 && high < 8 && low >= 0) {
                value += QChar(char16_t(high * 16 + low));
                i += 3;
                continue;
            }
        }
        return {
            {},
            QCoreApplication::translate("SetupFile", "« %1 » n'est pas un échappement connu (\\\\ ou \\xHH de 00 à 7F)")
                .arg(written.mid(i, 4))};
    }
    return {value, std::nullopt};
}

std::optional<std::int32_t> wholeNumber(const QString &value, std::int32_t lowest, std::int32_t highest)
{
    const QString digits = value.startsWith(u'-') ? value.mid(1) : value;
    // Nine digits at most, so toInt cannot overflow: 999999999 fits in 32 bits. Only ASCII digits
    // after an optional minus pass, so "+5", "1 000" and an empty value are refused, while "007"
    // is 7.
    if (digits.isEmpty() || digits.size() > 9
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const std::int32_t number = value.toInt();
    if (number < lowest || number > highest)
        return std::nullopt;
    return number;
}

QString rangeFault(const QString &value, std::int32_t lowest, std::int32_t highest)
{
    return QCoreApplication::translate("SetupFile", "un nombre entier de %1 à %2 est attendu, non « %3 »")
        .arg(QString::number(lowest), QString::number(highest), shown(value));
}

// One key of the file: how it is written from a set-up and read into one.
// A new setting is one row.
struct KeyRow
{
    QString name;
    std::function<QString(const Setup &)> write;
    // The fault, if the value is not one the key takes.
    std::function<std::optional<QString>(Setup &, const QString &)> read;
};

// Builds a row for a setting that takes one of a fixed list of words. Both lambdas keep their own
// copy of the list, since the row outlives this call. Words are compared exactly, case included,
// and the member changes only on a match.
template <typename T> KeyRow choiceRow(const char *name, T Setup::*member, std::vector<std::pair<QString, T>> choices)
{
    return {QLatin1String(name),
            [member, choices](const Setup &setup) {
                for (const auto &[word, value] : choices) {
                    if (value == setup.*member)
                        return word;
                }
                // Reached when the member's value has no word in the list. A value added to one of
                // the enums needs its word in keyTable, or it is written empty and refused on
                // reading.
                return QString();
            },
            [member, choices](Setup &setup, const QString &given) -> std::optional<QString> {
                QStringList words;
                for (const auto &[word, value] : choices) {
                    if (word == given) {
                        setup.*member = value;
                        return std::nullopt;
                    }
                    words << word;
                }
                return QCoreApplication::translate("SetupFile", "l'une des valeurs %1 est attendue, non « %2 »")
                    .arg(words.join(QStringLiteral(", ")), shown(given));
            }};
}

// Builds a row for free text. One accessor serves both directions, and the text is not checked
// here beyond its escapes.
KeyRow textRow(const QString &name, std::function<QString &(Setup &)> field)
{
    return {name,
            [field](const Setup &setup) {
                // The accessor wants a Setup it may change, so it is given a copy. The reference
                // it returns points into that copy, which lives until the escaped text is made.
                Setup read = setup;
                return escaped(field(read));
            },
            [field](Setup &setup, const QString &written) -> std::optional<QString> {
                Unescaped read = unescaped(written);
                // The field is touched only when the whole value was unescaped, so a fault leaves
                // the set-up as it was.
                if (!read.fault)
                    field(setup) = read.value;
                return read.fault;
            }};
}

// The order of the rows is the order of the lines that writeSetup produces. Reading looks rows up
// by name, so a file may give its keys in any order.
std::vector<KeyRow> keyTable()
{
    using optics::LightSource;
    using optics::Quantity;
    const std::vector<std::pair<QString, bool>> truths{{QStringLiteral("false"), false},
                                                        {QStringLiteral("true"), true}};
    std::vector<KeyRow> rows{
        choiceRow<SetupPage>("page", &Setup::page,
                             {{QStringLiteral("reflection"), SetupPage::Reflection},
                              {QStringLiteral("chart"), SetupPage::Chart},
                              {QStringLiteral("transmission"), SetupPage::Transmission}}),
        choiceRow<Quantity>("quantity", &Setup::quantity,
                            {{QStringLiteral("deviation"), Quantity::Deviation},
                             {QStringLiteral("angle"), Quantity::DiffractionAngle}}),
        {QStringLiteral("order"), [](const Setup &setup) { return QString::number(setup.order); },
         [](Setup &setup, const QString &value) -> std::optional<QString> {
             const auto order = wholeNumber(value, -optics::highestOrder, optics::highestOrder);
             if (!order)
                 return rangeFault(value, -optics::highestOrder, optics::highestOrder);
             setup.order = *order;
             return std::nullopt;
         }},
        choiceRow<bool>("allOrders", &Setup::allOrders, truths),
        choiceRow<LightSource>("source", &Setup::source,
                               {{QStringLiteral("fields"), LightSource::Fields},
                                {QStringLiteral("white"), LightSource::WhiteLight},
                                {QStringLiteral("mercury"), LightSource::Mercury},
                                {QStringLiteral("sodium"), LightSource::Sodium},
                                {QStringLiteral("hydrogen"), LightSource::Hydrogen},
                                {QStringLiteral("helium"), LightSource::Helium},
                                {QStringLiteral("neon"), LightSource::Neon}}),
        choiceRow<bool>("trueColours", &Setup::trueColours, truths),
    };
    // Adds the text fields of each tab: reflection.alpha, reflection.wavelength1 and on through
    // the rays, reflection.density, then the same for transmission. The lambdas capture tab and
    // ray by value because they run long after the loops have ended.
    for (std::size_t tab = 0; tab < tabNames.size(); ++tab) {
        rows.push_back(
            textRow(incidenceKey(tab), [tab](Setup &setup) -> QString & { return setup.tabs[tab].incidence; }));
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
            rows.push_back(textRow(wavelengthKey(tab, ray),
                                   [tab, ray](Setup &setup) -> QString & { return setup.tabs[tab].wavelengths[ray]; }));
        rows.push_back(
            textRow(lineDensityKey(tab), [tab](Setup &setup) -> QString & { return setup.tabs[tab].lineDensity; }));
    }
    return rows;
}

const std::vector<KeyRow> &keys()
{
    // Built at the first call and kept, so later calls share one table and references to its rows
    // stay valid.
    static const std::vector<KeyRow> table = keyTable();
    return table;
}

// Only spaces and tabs: any other character at a value's end is the
// value's.
QString blanksDropped(const QString &line)
{
    qsizetype first = 0;
    qsizetype end = line.size();
    while (first < end && (line[first] == u' ' || line[first] == u'\t'))
        ++first;
    // Stops at first, so a line of blanks gives an empty string.
    while (end > first && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return line.mid(first, end - first);
}

struct Entry
{
    int line;
    QString key;
    QString value;
};

QString atLine(int line, const QString &fault)
{
    return QCoreApplication::translate("SetupFile", "ligne %1 : %2").arg(QString::number(line), fault);
}

// The text as lines, or why it is not text: a NUL or another control
// character is a binary file's, an invalid sequence not UTF-8's.
std::variant<QStringList, QString> textLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Testing bytes before decoding is enough: in UTF-8 every byte of a character beyond ASCII is
    // 0x80 or above, so none can pass for a control character.
    for (const char byte : bytes) {
        if (isEscaped(char16_t(uchar(byte))) && byte != '\n' && byte != '\r' && byte != '\t')
            return std::variant<QStringList, QString>(
                std::in_place_index<1>, QCoreApplication::translate("SetupFile", "ce n'est pas un fichier texte"));
    }
    // Stateless makes a sequence cut short at the end of the bytes an error, instead of holding it
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    if (decoder.hasError())
        return std::variant<QStringList, QString>(
            std::in_place_index<1>, QCoreApplication::translate("SetupFile", "ce n'est pas du texte en UTF-8"));
    QStringList lines = decoded.split(u'\n');
    // Splitting at the line feed leaves the carriage return of a CRLF ending on the line. Only one
    // is dropped.
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return std::variant<QStringList, QString>(std::in_place_index<0>, lines);
}

// The keys of the [Talvin] group, each once, or the first fault of the
// lines' form.
std::variant<std::vector<Entry>, QString> groupEntries(const QStringList &lines)
{
    using Result = std::variant<std::vector<Entry>, QString>;
    std::vector<Entry> entries;
    // Maps each key to the line that gave it, for the duplicate's message. It spans the whole
    // file, so a key repeated in a second [Talvin] section is still a duplicate.
    QHash<QString, int> seen;
    std::optional<QString> group;
    bool opened = false;
    const Result notASetup(
        std::in_place_index<1>,
        QCoreApplication::translate(
            "SetupFile", "ce n'est pas une configuration de Talvin : le fichier ne commence pas par [Talvin]"));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int line = int(index) + 1;
        const QString trimmed = blanksDropped(lines[index]);
        if (trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(u';'))
            continue;
        const bool isGroup = trimmed.startsWith(u'[') && trimmed.endsWith(u']');
        if (isGroup)
            group = blanksDropped(trimmed.mid(1, trimmed.size() - 2));
        // The first line that says anything says what the file is.
        if (!opened && (!isGroup || *group != groupName))
            return notASetup;
        opened = true;
        if (isGroup)
            continue;
        const qsizetype equals = trimmed.indexOf(u'=');
        const QString key = blanksDropped(trimmed.left(equals));
        // Without an equals sign, left(-1) gives the whole line as the key, so the sign is tested
        // by itself. This comes before the group test, so a malformed line is a fault in other
        // groups too.
        if (equals < 0 || key.isEmpty())
            return Result(std::in_place_index<1>,
                          atLine(line, QCoreApplication::translate(
                                           "SetupFile", "ni un groupe « [nom] », ni une ligne « clé=valeur »")));
        // Other groups' keys are skipped before the duplicate test, so they may reuse names.
        if (*group != groupName)
            continue;
        // Keys are not yet matched with the table here, so an unknown key given twice is a fault
        // as well.
        if (const auto before = seen.constFind(key); before != seen.constEnd())
            return Result(
                std::in_place_index<1>,
                atLine(line, QCoreApplication::translate("SetupFile", "la clé « %1 » est déjà donnée ligne %2")
                                 .arg(shown(key), QString::number(*before))));
        seen.insert(key, line);
        // The first equals sign divides the line: "a=b=c" gives the key a and the value b=c.
        entries.push_back({line, key, blanksDropped(trimmed.mid(equals + 1))});
    }
    // Nothing but blank lines and comments, or an empty file.
    if (!opened)
        return notASetup;
    return Result(std::in_place_index<0>, std::move(entries));
}

// Runs before the other values are read, so a file from a later version is refused for its version
// and not for a word this one does not know. Versions from 1 to setupVersion pass.
std::optional<QString> versionFault(const std::vector<Entry> &entries)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [](const Entry &entry) { return entry.key == versionKey; });
    if (found == entries.end())
        return QCoreApplication::translate("SetupFile", "la clé « version » manque");
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    const auto version = wholeNumber(found->value, 1, highest);
    if (!version)
        return atLine(
            found->line,
            QCoreApplication::translate("SetupFile", "%1 : %2").arg(versionKey, rangeFault(found->value, 1, highest)));
    if (*version > setupVersion)
        return atLine(found->line, QCoreApplication::translate(
                                       "SetupFile", "version %1, plus récente que la version %2 que ce Talvin lit")
                                       .arg(QString::number(*version), QString::number(setupVersion)));
    return std::nullopt;
}

}

std::optional<QString> wholeNumberFault(const QString &value, std::int32_t lowest, std::int32_t highest)
{
    if (wholeNumber(value, lowest, highest))
        return std::nullopt;
    return rangeFault(value, lowest, highest);
}

QString incidenceKey(std::size_t tab)
{
    // at throws std::out_of_range for a tab that has no name.
    return QStringLiteral("%1.alpha").arg(QLatin1String(tabNames.at(tab)));
}

QString wavelengthKey(std::size_t tab, std::size_t ray)
{
    // Rays count from 0 in the code and from 1 in the file: tab 0, ray 0 is
    // reflection.wavelength1.
    return QStringLiteral("%1.wavelength%2").arg(QLatin1String(tabNames.at(tab))).arg(ray + 1);
}

QString lineDensityKey(std::size_t tab)
{
    return QStringLiteral("%1.density").arg(QLatin1String(tabNames.at(tab)));
}

QByteArray writeSetup(const Setup &setup)
{
    // The group comes first because groupEntries refuses a file that opens with anything else.
    QString written = QStringLiteral("[%1]\n%2=%3\n").arg(groupName, versionKey).arg(setupVersion);
    for (const KeyRow &row : keys())
        written += row.name + u'=' + row.write(setup) + u'\n';
    return written.toUtf8();
}

// Takes the value in the file's form, escapes included. The set-up changes only when no fault is
// returned. The version is not in the table, so it is unknown here.
std::optional<QString> setSetupKey(Setup &setup, const QString &key, const QString &value)
{
    for (const KeyRow &row : keys()) {
        if (row.name == key)
            return row.read(setup, value);
    }
    return QCoreApplication::translate("SetupFile", "la clé « %1 » est inconnue").arg(shown(key));
}

std::variant<Setup, QString> readSetup(const QByteArray &bytes, const Setup &base)
{
    using Result = std::variant<Setup, QString>;
    const auto lines = textLines(bytes);
    if (lines.index() == 1)
        return Result(std::in_place_index<1>, std::get<1>(lines));
    const auto entries = groupEntries(std::get<0>(lines));
    if (entries.index() == 1)
        return Result(std::in_place_index<1>, std::get<1>(entries));
    if (const auto fault = versionFault(std::get<0>(entries)))
        return Result(std::in_place_index<1>, *fault);
    // Keys the file leaves out keep the base's values. Working on a copy means a fault halfway
    // through drops the values already read.
    Setup setup = base;
    for (const Entry &entry : std::get<0>(entries)) {
        const auto row = std::find_if(keys().begin(), keys().end(),
                                      [&entry](const KeyRow &known) { return known.name == entry.key; });
        // Passes over unknown keys, where setSetupKey refuses them. The version entry comes this
        // way too, already judged above.
        if (row == keys().end())
            continue;
        if (const auto fault = row->read(setup, entry.value))
            return Result(
                std::in_place_index<1>,
                atLine(entry.line, QCoreApplication::translate("SetupFile", "%1 : %2").arg(entry.key, *fault)));
    }
    return Result(std::in_place_index<0>, setup);
}
