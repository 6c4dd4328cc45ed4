// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The manual's page in the first of the languages that has one, French
// otherwise.
QString manualSource(const QStringList &uiLanguages);

// Shows the manual in a window of its own, the same one each time.
void showManual(QWidget *parent);
