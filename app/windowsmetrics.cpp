// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsmetrics.h"

#include "widgets/deferredicon.h"
#include "widgets/resourceimage.h"
#include "widgets/zoom.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// Fusion's frame of a group box: its picture, stretched below the title
// by the same margins.
const QString fusionGroupBoxPicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int fusionGroupBoxTopMargin = 3;
constexpr QMargins fusionGroupBoxCorners(6, 6, 6, 6);

}

// A zoomed control's frames, indicators and spacings grow with its font.
int WindowsMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    return widgets::zoom::scaled(designMetric(metric, option, widget), widget ? widgets::zoom::factorOf(widget) : 1);
}

int WindowsMetricsStyle::designMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return 13;
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Made when first drawn, so that no image plug-in is loaded before the
// window shows for an icon seldom seen. An icon chosen by an option is made
// at once: the option does not outlive the call.
QIcon WindowsMetricsStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Either may be gone by the time the icon is drawn.
    return widgets::deferredIcon([base = QPointer(baseStyle()), icon,
                                  widget = QPointer(const_cast<QWidget *>(widget))]() {
        return base ? base->standardIcon(icon, nullptr, widget) : QIcon();
    });
}

// Fusion reads its group-box picture guessing the format, which loads every
// image plug-in at the window's first paint; it is drawn here as Fusion
// draws it, from the picture read with its format named.
void WindowsMetricsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                        const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1String("fusion")) {
        const int topMargin = qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                              + fusionGroupBoxTopMargin;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), fusionGroupBoxCorners,
                          widgets::resourcePixmap(fusionGroupBoxPicture, "png"));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
