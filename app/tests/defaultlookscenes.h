// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/talvin1.h"

#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tspinedit.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The window in a few set-ups that show every colour a ray, a label and a
// curve take: each set-up with each page shown, as a picture of the whole
// window, named "<set-up>-<page>".
inline const QStringList defaultLookScenes = {QStringLiteral("defaults"), QStringLiteral("allorders"),
                                              QStringLiteral("zeroorder")};

inline void stageDefaultLook(TForm1 &form, const QString &scene)
{
    form.comcalcclick(nullptr);
    form.oncalcclick2(nullptr);
    if (scene == QLatin1String("allorders")) {
        form.alphatxt->setText(QStringLiteral("30"));
        form.alpha2txt->setText(QStringLiteral("30"));
        form.tousordres->assignChecked(true);
    } else if (scene == QLatin1String("zeroorder")) {
        form.ordre->assignValue(0);
    }
}

inline std::vector<std::pair<QString, QImage>> defaultLookPictures(TForm1 &form, const QString &scene)
{
    const std::vector<std::pair<const char *, widgets::TTabSheet *>> pages = {
        {"reflection", form.TabSheet1}, {"chart", form.TabSheet2}, {"transmission", form.TabSheet3}};
    std::vector<std::pair<QString, QImage>> pictures;
    for (const auto &[name, page] : pages) {
        form.PageControl1->setActivePage(page);
        pictures.emplace_back(scene + QLatin1Char('-') + QLatin1String(name), form.grab().toImage());
    }
    return pictures;
}
