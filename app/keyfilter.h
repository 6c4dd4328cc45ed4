// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

// The characters a field takes when typed: digits, "-", "." and backspace.
// Anything else, control characters included, is discarded.
bool passesKeyFilter(QChar key);
