// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The address ouvrelien opens for that one.
QString linkTarget(const QString &address);

// Opens a web address in the user's browser, with "http://" put in front
// unless it already stands somewhere in it, in any letter case. An address
// longer than 255 characters with its prefix is not opened. True when the
// browser was started.
bool ouvrelien(const QString &address);
