// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

#include <QAccessible>

namespace widgets {

TLabel::TLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    resize(sizeHint());
    nameAfterCaption();
}

void TLabel::setSpokenPrefix(const QString &prefix)
{
    m_spokenPrefix = prefix;
    nameAfterCaption();
}

// Qt announces no change of an accessible name by itself.
void TLabel::nameAfterCaption()
{
    if (m_spokenPrefix.isEmpty())
        return;
    const QString name = m_spokenPrefix + text();
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

}
