#pragma once

#include "model/emoji/EmojiStickerCategory.h"
#include "model/emoji/EmojiStickerItem.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <optional>

// The emoji of the picker, built from the Unicode properties and names of the code points in
// each category's ranges, and one flag per two-letter ISO region named in the locale. It ships
// no list of its own. Immutable once built, so any thread may read it.
class EmojiStickerCatalog
{
public:
    // Where flags come from: region identifiers in the platform's order and their display names
    // (empty when the locale has none).
    struct Regions
    {
        QStringList identifiers;
        std::function<QString(const QString &code)> displayName;

        // ICU's ISO regions, named in `locale`.
        static Regions iso(const QLocale &locale);
    };

    explicit EmojiStickerCatalog(const QLocale &locale);
    EmojiStickerCatalog(const QLocale &locale, const Regions &regions);

    // The process's catalogue, built on first use in the locale current then.
    static const EmojiStickerCatalog &shared();

    const QList<EmojiStickerItem> &items(EmojiStickerCategory category) const;
    // Every category's items in category order, each emoji once, at its first place.
    const QList<EmojiStickerItem> &allItems() const { return m_allItems; }

    // An exact emoji gives that item alone; otherwise the items whose search text holds every
    // folded word of the query; no words at all gives every item.
    QList<EmojiStickerItem> search(QStringView query) const;

    // The first category holding the first emoji character of `text` (exact string equality).
    std::optional<EmojiStickerCategory> category(const QString &text) const;

    // Case and diacritics folded in the catalogue's locale; "_" and "-" become spaces.
    QString folded(QStringView text) const;

private:
    QList<EmojiStickerItem> rangeItems(EmojiStickerCategory category) const;
    QList<EmojiStickerItem> flagItems(const Regions &regions) const;

    QLocale m_locale;
    std::array<QList<EmojiStickerItem>, 9> m_itemsByCategory;
    QList<EmojiStickerItem> m_allItems;
};
