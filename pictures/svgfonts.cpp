// SPDX-License-Identifier: GPL-3.0-or-later
#include "svgfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace pictures {

namespace {

// Rewrites the value of each font-family attribute in an SVG into a list of families headed by the
// one Qt resolves the asked name to. A regular expression finds the attributes, a hash resolves
// each distinct value once for the whole document, and the text between the values is copied over
// as it stands.
QString familiesFor(const QString &asked)
{
    const QString drawn = QFontInfo(QFont(asked)).family();
    const bool fixedPitch = QFontDatabase::isFixedPitch(drawn);
    QStringList families{drawn};
    const QStringList common = fixedPitch ? QStringList{QStringLiteral("Courier New"), QStringLiteral("monospace")}
                                          : QStringList{QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                                                        QStringLiteral("sans-serif")};
    for (const QString &family : common) {
        if (!families.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    // Escaped because the list goes back between the attribute's quotes: a quote or an ampersand
    // in a family name would end the value or break the XML.
    return families.join(QStringLiteral(", ")).toHtmlEscaped();
}

}

QByteArray withDrawnFontFamilies(const QByteArray &svg)
{
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    const QString text = QString::fromUtf8(svg);
    QHash<QString, QString> named;
    QString rewritten;
    rewritten.reserve(text.size());
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : attribute.globalMatch(text)) {
        const QString asked = match.captured(1);
        auto found = named.constFind(asked);
        if (found == named.constEnd())
            found = named.insert(asked, familiesFor(asked));
        // Copies from the end of the last value to the start of this one, so the attribute's name
        // and quotes stay.
        rewritten += QStringView(text).mid(copied, match.capturedStart(1) - copied);
        rewritten += *found;
        copied = match.capturedEnd(1);
    }
    rewritten += QStringView(text).mid(copied);
    return rewritten.toUtf8();
}

}
