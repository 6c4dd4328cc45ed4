// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QDialog;

// Answers to the modal dialogs an export opens, given before it opens them,
// and what the clipboard holds afterwards.
namespace checks {

// Runs answer on the next modal dialog, once it is open.
void whenDialogOpens(std::function<void(QDialog &)> answer);
// Types the name into a save dialog's name field and accepts it, as a user
// would, with the filter chosen.
void answerSaveDialog(const QString &fileName, const QString &filter);
// The clipboard's data in that format; empty when it holds none.
QByteArray clipboardData(const QString &format);

}
