// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoganswers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

namespace checks {

void whenDialogOpens(std::function<void(QDialog &)> answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            answer(*dialog);
        }
    });
    poll->start(10);
}

void answerSaveDialog(const QString &fileName, const QString &filter)
{
    whenDialogOpens([fileName, filter](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        files.selectNameFilter(filter);
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
        dialog.accept();
    });
}

QByteArray clipboardData(const QString &format)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(format) : QByteArray();
}

}
