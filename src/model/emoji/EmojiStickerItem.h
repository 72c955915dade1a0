#pragma once

#include <QtCore/QString>

// One emoji the picker offers.
struct EmojiStickerItem
{
    // What is inserted: one scalar, with U+FE0F where it is not shown as emoji by default; for a
    // flag, two regional indicators.
    QString emoji;
    // The folded, lower-case words a search matches against.
    QString searchText;
    // The spoken name; flags are also sorted by it.
    QString accessibilityLabel;

    bool operator==(const EmojiStickerItem &) const = default;
};
