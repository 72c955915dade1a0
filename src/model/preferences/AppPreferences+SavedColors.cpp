/*
 * Keeps the saved colours canonical, distinct and within the limit; adding and removing both clean
 * the given list first and return a new one.
 */
#include "model/preferences/AppPreferences.h"

#include "model/appearance/ColorMath.h"

#include <algorithm>

QStringList AppPreferences::sanitizedSavedNoteColorHexes(const QStringList &hexes)
{
    // Newest first, so of repeated colours the newest occurrence keeps its place.
    QStringList taken;
    // Given A, B, A, the walk from the back takes A, then B, and the reversal below gives B, A.
    for (auto it = hexes.crbegin(); it != hexes.crend() && taken.size() < savedColorLimit; ++it) {
        const auto hex = ColorMath::canonicalHex(*it);
        if (hex && !taken.contains(*hex))
            taken.append(*hex);
    }
    std::reverse(taken.begin(), taken.end());
    return taken;
}

QStringList AppPreferences::addingSavedNoteColor(const QString &hex, const QStringList &hexes)
{
    QStringList saved = sanitizedSavedNoteColorHexes(hexes);
    const auto added = ColorMath::canonicalHex(hex);
    // A colour already saved keeps its place instead of becoming the newest.
    if (!added || saved.contains(*added))
        return saved;
    saved.append(*added);
    // Adding to 256 colours makes 257, so the oldest one goes.
    if (saved.size() > savedColorLimit)
        saved.remove(0, saved.size() - savedColorLimit);
    return saved;
}

QStringList AppPreferences::removingSavedNoteColor(const QString &hex, const QStringList &hexes)
{
    QStringList saved = sanitizedSavedNoteColorHexes(hexes);
    if (const auto removed = ColorMath::canonicalHex(hex))
        saved.removeAll(*removed);
    return saved;
}
