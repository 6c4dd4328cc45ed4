// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// The message a failure shows the user, in the user's language. The core's
// failures are told from their kind, with a field's whole text (NULs
// included) where it is part of the message; any other failure says its
// own message.
QString failureMessage(const std::exception &error);

// Why a failure of the core happened, one sentence for the field that does
// not parse or for each ray without a solution, in the user's language and
// with the regional decimal separator: "Rayon vert (550 nm), ordre 2 :
// sin β = 1,32, hors de [−1 ; 1] : pas de rayon diffracté." Empty where
// the failure names neither.
QStringList failureReasons(const std::exception &error);

// What the error report shows: the message as the report has always ended
// it, then the reasons, one a line.
QString failureReport(const std::exception &error);
