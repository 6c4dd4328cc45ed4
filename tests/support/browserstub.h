// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives what the logo asks the browser to open, once set as the handler
// of the address's scheme (QDesktopServices::setUrlHandler).
class BrowserStub : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};
