// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoganswers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace checks {

void whenDialogOpens(std::function<void(QDialog &)> answer)
{
    // The timer has no parent and outlives this call: it waits until some modal dialog comes up,
    // firing inside that dialog's own event loop, then deletes itself.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            // Stopped before the answer, which may run an event loop of its own: a further timeout
            // there would answer a second dialog.
            poll->stop();
            answer(*dialog);
        }
    });
    poll->start(10);
}

void whenSaveDialogOpens(std::function<void(QFileDialog &)> answer)
{
    whenDialogOpens([answer](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog))
            answer(*files);
        else
            dialog.reject();
    });
}

void answerSaveDialog(const QString &fileName, const QString &filter)
{
    whenDialogOpens([fileName, filter](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        files.selectNameFilter(filter);
        // Set after the filter, as choosing one can change the suffix of a name already there. The
        // object name is the one in Qt's own file dialog, not a native one.
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
        dialog.accept();
    });
}

SaveAnswers::SaveAnswers(const QString &fileName, const QString &filter, QMessageBox::StandardButton reply)
    : m_fileName(fileName)
    , m_filter(filter)
    , m_reply(reply)
{
    QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this]() { answerOpenDialog(); });
    m_poll.start(10);
}

// Each answer is given once the poll has returned, so that a dialog the
// answer opens in its turn is answered too; a dialog is answered once each
// time it comes up.
void SaveAnswers::answerOpenDialog()
{
    QWidget *open = QApplication::activeModalWidget();
    if (open == m_answered)
        return;
    // Null when no modal dialog is open, so the same object shown again later counts as new.
    m_answered = open;
    if (auto *question = qobject_cast<QMessageBox *>(open)) {
        m_questions << question->text();
        QTimer::singleShot(0, question, [question, reply = m_reply]() { question->button(reply)->click(); });
    } else if (auto *files = qobject_cast<QFileDialog *>(open)) {
        // A save dialog active again after a question above it counts as another: refusing to
        // overwrite takes the count from 1 to 2, which cancels it.
        if (++m_dialogsOpened > 1) {
            QTimer::singleShot(0, files, [files]() { files->reject(); });
            return;
        }
        files->selectNameFilter(m_filter);
        files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(m_fileName);
        // QFileDialog protects accept(), so the call goes through the base class; being virtual,
        // it still runs the file dialog's version.
        QTimer::singleShot(0, files, [files]() { static_cast<QDialog *>(files)->accept(); });
    }
}

QByteArray clipboardData(const QString &format)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(format) : QByteArray();
}

}
