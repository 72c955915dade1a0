/*
 * Shapes single lines of text through one shared cache. shaped() looks up the whole text first,
 * which also gives its natural width, and only when that exceeds the room does it look up a cut
 * form for that exact width.
 */
#include "library/minis/MiniLineShapes.h"

#include <QtCore/QCache>
#include <QtGui/QFontMetricsF>

namespace MiniLineShapes {

namespace {

// A line that fits is kept once whatever the width; only a cut one is kept per width.
struct Key
{
    QString text;
    QFont font;
    Qt::TextElideMode elide = Qt::ElideRight;
    // -1 marks the whole, uncut line.
    double width = -1;

    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, int(key.elide), key.width);
}

QCache<Key, Shaped> &store()
{
    static QCache<Key, Shaped> lines(countLimit);
    return lines;
}

Shaped shapedNow(const QString &shown, const QFont &font, double naturalWidth)
{
    Shaped made{shown, naturalWidth, QFontMetricsF(font).height(), {}};
    made.line.set(shown, font);
    return made;
}

const Shaped &kept(const Key &key, const auto &make)
{
    if (const Shaped *found = store().object(key))
        return *found;
    auto *made = new Shaped(make());
    store().insert(key, made);
    // Each line costs 1, QCache's default, against a limit of 4096, so insert() does not drop
    // `made` at once and it can still be read here.
    return *made;
}

} // namespace

Shaped shaped(const QString &text, const QFont &font, Qt::TextElideMode elide, double available)
{
    // A copy, because the second lookup may insert a line and evict the one this came from.
    const Shaped whole = kept(Key{text, font, Qt::ElideRight, -1}, [&] {
        return shapedNow(text, font, QFontMetricsF(font).horizontalAdvance(text));
    });
    if (whole.naturalWidth <= available)
        return whole;
    return kept(Key{text, font, elide, available}, [&] {
        return shapedNow(QFontMetricsF(font).elidedText(text, elide, available), font,
                         whole.naturalWidth);
    });
}

} // namespace MiniLineShapes
