// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>

#include <utility>

class QChart;
class QWidget;

namespace pictures {

// For as long as it lives, the text on a page is drawn letter by letter,
// without the ligatures shaping would form ("ﬂ" for "fl"): a PDF keeps the
// glyphs drawn, and a reader searching it for "réflexion" would not find the
// ligature. (An SVG keeps the characters themselves.) The fonts are given
// back as they were.
class UnshapedText
{
public:
    explicit UnshapedText(QWidget *page);
    ~UnshapedText();
    UnshapedText(const UnshapedText &) = delete;
    UnshapedText &operator=(const UnshapedText &) = delete;

private:
    QWidget *m_page;
    bool m_pageHadFont;
    QFont m_pageFont;
    // Each chart's fonts are its own, set by its theme, not inherited.
    QList<std::pair<QChart *, QList<QFont>>> m_charts;
};

}
