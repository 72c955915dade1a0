/*
 * Picks the accent, text colour and strength that a footnote balloon is drawn with. The text view
 * is first resolved to its stored note record. With a record, the palette gives hex colours for
 * the current dark or light mode; without one, the colours are read from the view itself.
 */
#include "editor/footnotes/FootnoteBalloonColors.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"

namespace {

std::optional<NoteRecord> hostNoteRecord(const MirvoTextView &textView)
{
    const auto hosted = HostedNote::of(&textView);
    if (!hosted)
        return std::nullopt;
    return hosted->services.store().noteByID(hosted->id);
}

Rgb viewAccent(const MirvoTextView &textView)
{
    const Rgb background = Rgb::fromQColor(textView.backgroundColor());
    // A background of 0.01 alpha or less would give an all but invisible accent, so the text
    // colour stands in, and yellow when that is invalid too.
    if (background.alpha > 0.01)
        return background;
    return textView.textColor().isValid() ? Rgb::fromQColor(textView.textColor())
                                          : Rgb::fromQColor(Qt::yellow);
}

} // namespace

FootnoteBalloonSource::Colors footnoteBalloonColors(const MirvoTextView &textView,
                                                    bool piledInStack)
{
    const std::optional<NoteRecord> note = hostNoteRecord(textView);
    if (!note) {
        const Rgb accent = viewAccent(textView);
        // Without a valid text colour the text takes the accent, and the strength keeps its
        // defaults whatever piledInStack says.
        return {accent,
                textView.textColor().isValid() ? Rgb::fromQColor(textView.textColor()) : accent,
                {}};
    }
    const bool dark = appIsInDarkMode();
    return {ColorMath::colorFromHex(FootnotePopoverPalette::accentHex(*note, dark)),
            ColorMath::colorFromHex(FootnotePopoverPalette::textHex(*note, dark)),
            FootnoteBalloonStrength::of(&*note, piledInStack)};
}
