#pragma once

#include "model/values/StringEnum.h"

// The nine tabs of the emoji picker, in the order of its category bar and of every walk over
// the catalogue.
enum class EmojiStickerCategory {
    smileys,
    people,
    nature,
    food,
    activities,
    travel,
    objects,
    symbols,
    flags
};

template<> struct EnumTable<EmojiStickerCategory>
{
    static constexpr const char *context = "EmojiStickerCategory";
    static constexpr EnumCase<EmojiStickerCategory> cases[] = {
        {EmojiStickerCategory::smileys, "smileys", QT_TRANSLATE_NOOP("EmojiStickerCategory", "Smileys")},
        {EmojiStickerCategory::people, "people", QT_TRANSLATE_NOOP("EmojiStickerCategory", "People")},
        {EmojiStickerCategory::nature, "nature",
         QT_TRANSLATE_NOOP("EmojiStickerCategory", "Animals and Nature")},
        {EmojiStickerCategory::food, "food", QT_TRANSLATE_NOOP("EmojiStickerCategory", "Food and Drink")},
        {EmojiStickerCategory::activities, "activities",
         QT_TRANSLATE_NOOP("EmojiStickerCategory", "Activities")},
        {EmojiStickerCategory::travel, "travel",
         QT_TRANSLATE_NOOP("EmojiStickerCategory", "Travel and Places")},
        {EmojiStickerCategory::objects, "objects", QT_TRANSLATE_NOOP("EmojiStickerCategory", "Objects")},
        {EmojiStickerCategory::symbols, "symbols", QT_TRANSLATE_NOOP("EmojiStickerCategory", "Symbols")},
        {EmojiStickerCategory::flags, "flags", QT_TRANSLATE_NOOP("EmojiStickerCategory", "Flags")},
    };
};

namespace EmojiStickerCategories {

// The translated title, looked up each time it is shown.
inline QString title(EmojiStickerCategory category) { return Enums::label(category); }
// The name of the category's symbol ("face.smiling"); the picker draws our own glyph for it.
QString symbolName(EmojiStickerCategory category);

struct CodePointRange
{
    char32_t first;
    char32_t last; // inclusive
};
// The code points a category offers, walked in order; none for `flags`, which come from regions.
QList<CodePointRange> ranges(EmojiStickerCategory category);

} // namespace EmojiStickerCategories
