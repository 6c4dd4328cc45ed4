// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' caption: the window's parameters as a caption words them,
// and the menu's switch that puts it on the pictures or not.
#include "talvin1.h"

#include "appsettings.h"
#include "raypagecaption.h"

#include "widgets/tapplication.h"

#include <QAction>
#include <QMenu>

CaptionParameters TForm1::captionParameters(CaptionParameters::Page page) const
{
    // The chart reads the reflection tab's fields.
    return captionParametersOf(page == CaptionParameters::Page::Transmission ? transmissionTab() : reflectionTab(), page);
}

QString TForm1::shownCaption(CaptionParameters::Page page) const
{
    return m_picturesCaptioned ? pictureCaption(captionParameters(page)) : QString();
}

QString TForm1::shownTableCaption() const
{
    return m_picturesCaptioned ? tableCaption(captionParameters(CaptionParameters::Page::Chart)) : QString();
}

void TForm1::addCaptionEntry(QMenu *view)
{
    m_picturesCaptioned = rememberedPictureCaption();
    view->addSeparator();
    QAction *caption = view->addAction(QCoreApplication::translate("MainMenu", "Légende des images"));
    caption->setObjectName(QStringLiteral("pictureCaptionAction"));
    caption->setCheckable(true);
    caption->setChecked(m_picturesCaptioned);
    addAction(caption);
    connect(caption, &QAction::toggled, this, [this](bool shown) {
        widgets::TApplication::instance().runReported([this, shown]() {
            m_picturesCaptioned = shown;
            rememberPictureCaption(shown);
        });
    });
}
