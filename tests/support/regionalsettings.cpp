// SPDX-License-Identifier: GPL-3.0-or-later
#include "regionalsettings.h"

#include "widgets/tchart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>

void announceLocaleChange()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

// The axis labels are the scene's visible texts that are numbers; the
// titles are not.
QStringList axisNumbers(const widgets::TChart &chart)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    QStringList numbers;
    const auto items = chart.scene()->items();
    for (const QGraphicsItem *item : items) {
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
            text && text->isVisible() && number.match(text->toPlainText()).hasMatch())
            numbers << text->toPlainText();
    }
    return numbers;
}
