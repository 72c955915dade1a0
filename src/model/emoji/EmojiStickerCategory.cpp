/*
 * Fixed tables that give each emoji category its symbol name and its code point ranges. The ranges
 * are only candidates: EmojiStickerCatalog filters them by Unicode properties and removes repeats.
 */
#include "model/emoji/EmojiStickerCategory.h"

namespace EmojiStickerCategories {

QString symbolName(EmojiStickerCategory category)
{
    switch (category) {
    case EmojiStickerCategory::smileys: return QStringLiteral("face.smiling");
    case EmojiStickerCategory::people: return QStringLiteral("hand.raised.fill");
    case EmojiStickerCategory::nature: return QStringLiteral("pawprint.fill");
    case EmojiStickerCategory::food: return QStringLiteral("fork.knife");
    case EmojiStickerCategory::activities: return QStringLiteral("figure.run");
    case EmojiStickerCategory::travel: return QStringLiteral("car.fill");
    case EmojiStickerCategory::objects: return QStringLiteral("lightbulb.fill");
    case EmojiStickerCategory::symbols: return QStringLiteral("heart.fill");
    case EmojiStickerCategory::flags: return QStringLiteral("flag.fill");
    }
    // Tells the compiler that the switch is complete, so a value outside the enumerators is
    // undefined behaviour. A new category needs a case here and in ranges.
    Q_UNREACHABLE();
    return {};
}

// Order matters, since items appear as the ranges are walked. Ranges of different categories may
// overlap: 0x1F330 to 0x1F343 belongs to both nature and food.
QList<CodePointRange> ranges(EmojiStickerCategory category)
{
    switch (category) {
    case EmojiStickerCategory::smileys:
        return {{0x1F600, 0x1F64F}, {0x1F900, 0x1F92F}, {0x1F970, 0x1F97F}, {0x1FAE0, 0x1FAEF}};
    case EmojiStickerCategory::people:
        return {{0x1F440, 0x1F487}, {0x1F590, 0x1F596}, {0x1F645, 0x1F64F}, {0x1F9B0, 0x1F9DF}};
    case EmojiStickerCategory::nature:
        return {{0x1F300, 0x1F320}, {0x1F330, 0x1F343}, {0x1F400, 0x1F43F}, {0x1F980, 0x1F9AE}};
    case EmojiStickerCategory::food: return {{0x1F32D, 0x1F37F}};
    case EmojiStickerCategory::activities: return {{0x1F380, 0x1F3FA}, {0x1F93A, 0x1F945}};
    case EmojiStickerCategory::travel: return {{0x1F680, 0x1F6FF}};
    case EmojiStickerCategory::objects:
        return {{0x1F4A0, 0x1F5FF}, {0x1F9F0, 0x1F9FF}, {0x1FA70, 0x1FA7F}};
    // These blocks also hold many characters that are not emoji, which the catalogue drops.
    case EmojiStickerCategory::symbols: return {{0x2300, 0x23FF}, {0x2600, 0x27BF}, {0x1F500, 0x1F53D}};
    case EmojiStickerCategory::flags: return {};
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace EmojiStickerCategories
