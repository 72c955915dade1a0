#pragma once

#include "model/checklists/TextMeasurer.h"

#include <QtCore/QHash>
#include <QtCore/QString>

// Remembers what another measurer answered, so a panel laid out again after one row changed
// measures only that row. It holds at most `capacity` wrapped heights and starts afresh past
// that. Main thread only: it keeps state.
class CachingTextMeasurer final : public TextMeasurer
{
public:
    explicit CachingTextMeasurer(const TextMeasurer &inner, qsizetype capacity = 4096);

    Metrics metrics(const QFont &font) const override;
    double wrappedHeight(const QString &text, const QFont &font, double width) const override;

    const TextMeasurer &inner() const { return *m_inner; }

private:
    struct HeightKey
    {
        QString text;
        QString font;
        double width = 0;
        bool operator==(const HeightKey &) const = default;
        friend size_t qHash(const HeightKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.width);
        }
    };

    const TextMeasurer *m_inner;
    qsizetype m_capacity;
    mutable QHash<QString, Metrics> m_metrics;
    mutable QHash<HeightKey, double> m_heights;
};
