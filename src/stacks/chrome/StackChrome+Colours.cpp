/*
 * Picks the bubble's accent and the bar's tint from one note's record, and reports whether the
 * appearance is dark. Both colours go through the same choices in the same order: a valid custom
 * colour wins, then the dark palette if the preference asks for it, then the light palette.
 * Without a note they fall back to the application palette.
 */
#include "stacks/chrome/StackChrome.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Rgb.h"
#include "platform/desktop/DesktopAppearance.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChromePeers.h"
#include "stacks/geometry/PileGeometry.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

// The chrome takes its colour from the note at the end of the pile's order, in the appearance
// the notes are drawn in (the dark-mode preference, not the desktop's).

namespace {

QColor colourOf(const QString &hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

// The record of the last member not peeked out; none when every member is out.
std::optional<NoteRecord> lastTuckedNote(StackRegistry &registry,
                                         const StackWindowServices &windows, const NoteStack &stack)
{
    // Also none when the store finds no record for that member, so callers need just one fallback.
    const std::optional<QUuid> memberID = registry.pileGeometry().lastTuckedMemberID(stack);
    return memberID ? windows.store().noteByID(*memberID) : std::nullopt;
}

} // namespace

QColor StackChrome::stackBubbleAccentColor(const NoteStack &stack) const
{
    const std::optional<NoteRecord> note = lastTuckedNote(room.registry, room.windows, stack);
    if (!note)
        return QGuiApplication::palette().color(QPalette::Highlight);
    if (const std::optional<QString> custom = note->validCustomColorHex())
        return colourOf(NoteTheme::fromCustomHex(*custom).borderHex);
    if (room.windows.store().preferences().isDarkMode) {
        // A colour with no dark paper falls through to its light accent even in dark mode; one
        // with dark paper but no dark header uses the paper.
        if (const std::optional<QString> paper = StickyPalette::darkPaperHex(note->color))
            return colourOf(StickyPalette::darkHeaderHex(note->color).value_or(*paper));
    }
    return colourOf(StickyPalette::accentHex(note->color));
}

QColor StackChrome::stackBarTintColor(const NoteStack &stack) const
{
    const std::optional<NoteRecord> note = lastTuckedNote(room.registry, room.windows, stack);
    if (!note)
        return QGuiApplication::palette().color(QPalette::Window);
    // Checked before the preference, so a custom colour gives the same tint in light and dark
    // mode.
    if (const std::optional<QString> custom = note->validCustomColorHex())
        return colourOf(NoteTheme::fromCustomHex(*custom).topHex);
    if (room.windows.store().preferences().isDarkMode) {
        if (const std::optional<QString> paper = StickyPalette::darkPaperHex(note->color))
            return colourOf(*paper);
    }
    return colourOf(StickyPalette::topHex(note->color));
}

// Does not read the isDarkMode preference that the two colour methods go by, so the answers can
// differ.
bool StackChrome::isDarkAppearance() const
{
    return DesktopAppearance::isDark();
}
