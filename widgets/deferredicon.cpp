// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferredicon.h"

#include <QIconEngine>

#include <optional>

namespace widgets {

namespace {

// Stands in for an icon until its pictures are needed: icon() runs the maker once and keeps the
// result, and drawing and size queries are passed on to it. When the sizes are given beforehand,
// isNull, and availableSizes for the normal mode and off state, answer from them without running
// the maker.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(std::function<QIcon()> make, std::optional<QList<QSize>> sizes)
        : m_make(std::move(make))
        , m_sizes(std::move(sizes))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    // The pictures are those of the normal mode and the off state.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (m_sizes && mode == QIcon::Normal && state == QIcon::Off)
            return *m_sizes;
        return icon().availableSizes(mode, state);
    }

    // An empty list of sizes means a null icon; without a list, the icon has to be made to tell.
    bool isNull() override { return m_sizes ? m_sizes->isEmpty() : icon().isNull(); }

    QString key() const override { return QStringLiteral("deferred"); }

    // The copy takes the made icon along if there is one; otherwise it runs its own copy of the
    // maker later.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &icon()
    {
        // The test is whether the maker has run, not whether its icon is null, so a null result is
        // kept too.
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QList<QSize>> m_sizes;
    std::optional<QIcon> m_icon;
};

}

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make), std::nullopt));
}

QIcon deferredIcon(std::function<QIcon()> make, QList<QSize> sizes)
{
    return QIcon(new DeferredIconEngine(std::move(make), std::move(sizes)));
}

}
