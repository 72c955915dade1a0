/*
 * Works out where the welcome note stands and which colour its text takes, from the arguments
 * alone and without touching the store or a window. noteTextColor chains the other two colour
 * functions: noteTextHex picks the hex and parsedTextColor turns it into a colour.
 */
#include "windows/launch/WelcomeNoteText.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

namespace WelcomeNoteText {

namespace {

constexpr double inset = 24;

} // namespace

// For a visible frame of 1440 by 900 at the origin and a 300 by 200 note, x is 24 and y is 900 -
// 24 - 200 = 676.
Rect frame(const Rect &visibleFrame, Size size)
{
    // Screen space grows upward: the top edge is maxY.
    return Rect(visibleFrame.minX() + inset, visibleFrame.maxY() - inset - size.height, size.width,
                size.height);
}

// The first match wins. The two custom cases come before darkMode is looked at, so such a note
// keeps its text colour in both themes.
QString noteTextHex(const NoteRecord &record, bool darkMode)
{
    if (const std::optional<QString> own = record.validCustomTextColorHex())
        return *own;
    if (const std::optional<QString> paper = record.validCustomColorHex())
        return NoteTheme::fromCustomHex(*paper).textHex;
    if (darkMode)
        return StickyPalette::darkAccentHex(record.color)
            .value_or(StickyPalette::textHex(record.color));
    return StickyPalette::textHex(record.color);
}

Rgb parsedTextColor(QStringView hex)
{
    QString digits = hex.toString();
    digits.remove(u'#');
    return Rgb::fromHex(digits).value_or(Rgb{0.5, 0.5, 0.5, 1});
}

Rgb noteTextColor(const NoteRecord &record, bool darkMode)
{
    return parsedTextColor(noteTextHex(record, darkMode));
}

} // namespace WelcomeNoteText
