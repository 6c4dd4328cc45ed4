// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

int placedAlong(int start, int length, int availableStart, int availableLength)
{
    if (length >= availableLength)
        return availableStart;
    return std::clamp(start, availableStart, availableStart + availableLength - length);
}

}

QPoint placedWithin(const QRect &frame, const QRect &available)
{
    return {placedAlong(frame.left(), frame.width(), available.left(), available.width()),
            placedAlong(frame.top(), frame.height(), available.top(), available.height())};
}

std::optional<QRect> availableAreaOf(const QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(window->frameGeometry().topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

void placeOnItsScreen(QWidget *window)
{
    const std::optional<QRect> available = availableAreaOf(window);
    if (!available)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint placed = placedWithin(frame, *available);
    window->move(window->pos() + (placed - frame.topLeft()));
}
