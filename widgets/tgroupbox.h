// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace widgets {

// A group box that can follow its parent's right edge, keeping the distance
// it had when anchored.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    TGroupBox(const QString &caption, QWidget *parent);

    void anchorTopRight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_rightDistance = -1;
};

}
