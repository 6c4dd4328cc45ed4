// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QFileDialog;

// Answers to the modal dialogs an export opens, given before it opens them,
// and what the clipboard holds afterwards.
namespace checks {

// Runs answer on the next modal dialog, once it is open.
void whenDialogOpens(std::function<void(QDialog &)> answer);
// The same for a save dialog; any other dialog is turned down.
void whenSaveDialogOpens(std::function<void(QFileDialog &)> answer);
// Types the name into a save dialog's name field and accepts it, as a user
// would, with the filter chosen.
void answerSaveDialog(const QString &fileName, const QString &filter);
// For as long as it lives, answers every save dialog and question box that
// opens, as a user would: the first save dialog with the name typed and the
// filter chosen, every later one cancelled; each question with the button
// given, its text kept.
class SaveAnswers
{
public:
    SaveAnswers(const QString &fileName, const QString &filter, QMessageBox::StandardButton reply);

    int dialogsOpened() const { return m_dialogsOpened; }
    const QStringList &questions() const { return m_questions; }

private:
    void answerOpenDialog();

    QString m_fileName;
    QString m_filter;
    QMessageBox::StandardButton m_reply;
    int m_dialogsOpened = 0;
    QStringList m_questions;
    QPointer<QWidget> m_answered;
    QTimer m_poll;
};

// The clipboard's data in that format; empty when it holds none.
QByteArray clipboardData(const QString &format);

}
