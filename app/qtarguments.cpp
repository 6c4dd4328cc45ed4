// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtarguments.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorts a command line into the options Qt's application object takes and the arguments left to
// the program. An argument after the first that starts with a dash loses one or two dashes, is cut
// at "=" and is looked up by name in a fixed table. The Value found there decides whether the
// option stands alone, takes the next argument, or takes either that or the text after "=".
enum class Value { None, Next, NextOrJoined };

struct QtOption
{
    const char *name;
    Value value;
};

// QGuiApplication's and QApplication's, then the X11 platform's. Qt's own
// QCoreApplication already takes -qmljsdebugger out of the arguments.
constexpr QtOption qtOptions[] = {
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"reverse", Value::None},
    {"session", Value::Next},
    {"testability", Value::None},
    {"style", Value::NextOrJoined},
    {"stylesheet", Value::NextOrJoined},
    {"widgetcount", Value::None},
    {"qdevel", Value::None},
    {"qdebug", Value::None},
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
};

// Compares the whole name, so "styles" finds nothing; null means the word is no option of Qt's.
const QtOption *qtOption(QStringView name)
{
    const auto found = std::find_if(std::begin(qtOptions), std::end(qtOptions),
                                    [name](const QtOption &option) { return name == QLatin1String(option.name); });
    return found == std::end(qtOptions) ? nullptr : found;
}

}

QtArguments separateQtArguments(const QStringList &arguments)
{
    QtArguments separated;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const QStringView word = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype assignment = word.indexOf(QLatin1Char('='));
        // The program's name, at index 0, goes to rest even if it starts with a dash.
        const QtOption *option = index > 0 && argument.startsWith(QLatin1Char('-'))
                                     ? qtOption(assignment < 0 ? word : word.left(assignment))
                                     : nullptr;
        // Qt reads "-reverse=1" or "-platform=xcb" as no option of its own.
        if (!option || (assignment >= 0 && option->value != Value::NextOrJoined)) {
            separated.rest << argument;
            continue;
        }
        const QString name = QLatin1String(option->name);
        separated.given << name;
        if (option->value == Value::None)
            continue;
        // Stepping index here keeps the loop from reading the value as an argument: "-title
        // -reverse" gives title the value "-reverse". With no next argument, the option stays in
        // given without a value.
        if (assignment >= 0)
            separated.values.insert(name, word.mid(assignment + 1).toString());
        else if (++index == arguments.size())
            separated.missingValue = argument;
        else
            separated.values.insert(name, arguments.at(index));
    }
    return separated;
}
