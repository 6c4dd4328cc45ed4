// SPDX-License-Identifier: GPL-3.0-or-later
#include "tupdown.h"

#include "tapplication.h"
#include "tedit.h"

#include <QAccessible>
#include <QToolButton>

#include <algorithm>

namespace widgets {

// Steps a number that lives as text in an edit field. A request enters step, which reads the field
// through value(), clamps the next number, asks OnChangingEx and, if allowed, stores it in
// m_position and writes it back. What is typed wins over m_position, which serves only when the
// field holds no whole number.
TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton *arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        // A click on an arrow leaves the focus where it was.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this]() { step(TUpDownDirection::updUp); });
    connect(m_down, &QToolButton::clicked, this, [this]() { step(TUpDownDirection::updDown); });
}

void TUpDown::resizeEvent(QResizeEvent *)
{
    // The lower arrow takes an odd pixel: a height of 21 splits into 10 and 11.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

void TUpDown::setAssociate(TEdit *field)
{
    m_associate = field;
    field->setUpDown(this);
    writePosition(false);
}

void TUpDown::setRange(int min, int max)
{
    m_min = min;
    m_max = max;
    // std::clamp needs min no greater than max. The field's text is not rewritten here.
    m_position = std::clamp(m_position, min, max);
}

// When the spin button first appears it writes its position into its field
// once more, and the field takes that as a change: so a tab's diagram is drawn
// with the defaults as soon as the tab is first shown.
void TUpDown::showEvent(QShowEvent *)
{
    if (m_attached || !m_associate)
        return;
    // Set before the write, so that a showing during it does not write again.
    m_attached = true;
    TApplication::instance().runReported([this]() { writePosition(true); });
}

int TUpDown::value() const
{
    bool isNumber = false;
    const int typed = m_associate ? m_associate->text().toInt(&isNumber) : 0;
    // With the range 0 to 100, a typed 250 counts as 100; an empty field gives m_position.
    return isNumber ? std::clamp(typed, m_min, m_max) : m_position;
}

void TUpDown::step(TUpDownDirection direction)
{
    const int start = value();
    const int next = std::clamp(direction == TUpDownDirection::updUp ? start + 1 : start - 1, m_min, m_max);
    // At an end of the range the request stops here, before OnChangingEx is asked.
    if (next == start)
        return;

    bool allowChange = true;
    TApplication::instance().runReported([&]() {
        if (OnChangingEx)
            OnChangingEx(this, allowChange, static_cast<short>(next), direction);
    });
    if (!allowChange)
        return;
    m_position = next;
    TApplication::instance().runReported([this]() { writePosition(false); });
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}

void TUpDown::writePosition(bool asChange)
{
    if (!m_associate)
        return;
    const QString text = QString::number(m_position);
    // When the text is already in place, OnChange is called directly, so the handler runs though
    // nothing differs.
    if (asChange && m_associate->text() == text && m_associate->OnChange)
        m_associate->OnChange(m_associate);
    else
        m_associate->assignText(text);
}

}
