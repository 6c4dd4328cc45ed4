// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsmetrics.h"

#include "widgets/zoom.h"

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
