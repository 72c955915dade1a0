/*
 * Answers repeated text measurements from two hashes and asks the wrapped measurer only on a miss.
 * Font metrics are kept without a limit, wrapped heights up to the capacity.
 */
#include "model/checklists/CachingTextMeasurer.h"

#include <QtGui/QFont>

// The inner measurer is not owned and must outlive this one.
CachingTextMeasurer::CachingTextMeasurer(const TextMeasurer &inner, qsizetype capacity)
    : m_inner(&inner), m_capacity(std::max<qsizetype>(capacity, 1))
{}

TextMeasurer::Metrics CachingTextMeasurer::metrics(const QFont &font) const
{
    const QString key = font.key();
    if (const auto known = m_metrics.constFind(key); known != m_metrics.cend())
        return *known;
    const Metrics measured = m_inner->metrics(font);
    m_metrics.insert(key, measured);
    return measured;
}

double CachingTextMeasurer::wrappedHeight(const QString &text, const QFont &font,
                                          double width) const
{
    HeightKey key{text, font.key(), width};
    if (const auto known = m_heights.constFind(key); known != m_heights.cend())
        return *known;
    const double measured = m_inner->wrappedHeight(text, font, width);
    // A full cache is emptied whole, before the insertion, so the newest height survives.
    if (m_heights.size() >= m_capacity)
        m_heights.clear();
    m_heights.insert(std::move(key), measured);
    return measured;
}
