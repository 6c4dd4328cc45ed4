// SPDX-License-Identifier: GPL-3.0-or-later
#include "readouttext.h"

#include "chartnames.h"

#include "optics/angletext.h"
#include "widgets/chartmarker.h"
#include "widgets/tapplication.h"
#include "widgets/tlineseries.h"

#include <QCoreApplication>

namespace chart {

namespace {

// The texts of this file, translated under one context.
class ChartReadout
{
    Q_DECLARE_TR_FUNCTIONS(ChartReadout)
};

}

QString readoutText(double incidence, const QStringList &curveNames,
                    const std::vector<const widgets::TLineSeries *> &series)
{
    const std::string separator = widgets::TApplication::instance().decimalSeparator().toStdString();
    // The angle is written without decimals but looked up below as given, so a whole angle keeps
    // the two in step.
    QStringList parts{ChartReadout::tr("α = %1°").arg(wholeNumber(incidence))};
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Empty when the curve has no point at this angle, which is then said in words.
        const std::optional<double> value = widgets::valueAt(*series[i], incidence);
        // The sweep computes its values in single precision, so narrowing a point's value back
        // loses nothing.
        const QString shown = value ? QString::fromStdString(optics::angleText(static_cast<float>(*value), separator))
                                    : ChartReadout::tr("pas de solution");
        // Names and series are matched by position; a missing name comes out empty.
        parts << ChartReadout::tr("%1 : %2").arg(curveNames.value(qsizetype(i)), shown);
    }
    return parts.join(QStringLiteral(" · "));
}

}
