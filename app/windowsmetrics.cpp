// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsmetrics.h"

#include "widgets/deferredicon.h"
#include "widgets/zoom.h"

#include <QPointer>
#include <QWidget>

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
