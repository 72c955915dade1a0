/*
 * Compares two titles through `textEquals`; all six fields must match, so a new count alone makes
 * them unequal and the label renders again.
 */
#include "library/window/LibraryTitlebarInfo.h"

#include "model/values/text/TextEquality.h"

bool LibraryTitlebarInfo::operator==(const LibraryTitlebarInfo &other) const
{
    return textEquals(glyphName, other.glyphName) &&
           textEquals(glyphColorHex, other.glyphColorHex) && textEquals(emoji, other.emoji) &&
           textEquals(section, other.section) && textEquals(count, other.count) &&
           textEquals(selection, other.selection);
}
