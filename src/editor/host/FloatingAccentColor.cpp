/*
 * Chooses an accent colour by trying sources from the most specific to the most general. The
 * stored note is asked through the view's host, and the surrounding text views are searched only
 * when that gives no colour.
 */
#include "editor/host/FloatingAccentColor.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"

namespace {

std::optional<QString> noteAccentHex(const QWidget &view)
{
    const auto hosted = HostedNote::of(&view);
    if (!hosted)
        return std::nullopt;
    const auto note = hosted->services.store().noteByID(hosted->id);
    if (!note)
        return std::nullopt;
    // A custom text colour outranks the one derived from a custom paper colour.
    if (const auto custom = note->validCustomTextColorHex())
        return custom;
    if (const auto paper = note->validCustomColorHex())
        return NoteTheme::fromCustomHex(*paper).textHex;
    // A sticky colour without a dark accent falls through to its ordinary text colour.
    if (appIsInDarkMode())
        if (const auto dark = StickyPalette::darkAccentHex(note->color))
            return dark;
    return StickyPalette::textHex(note->color);
}

} // namespace

QColor floatingObjectAccentColor(const QWidget &view, const std::optional<QColor> &ownColor)
{
    if (ownColor)
        return *ownColor;
    if (const auto hex = noteAccentHex(view))
        return ColorMath::colorFromHex(*hex).toQColor();
    // The note's text itself, or the one the view sits in, then any around it.
    const auto *own = qobject_cast<const MirvoTextView *>(&view);
    // The walk starts at the view itself when it is a text view and moves outward, passing over
    // those without a valid colour.
    for (const MirvoTextView *text = own ? own : enclosingTextView(view); text;
         text = enclosingTextView(*text))
        if (text->textColor().isValid())
            return text->textColor();
    return view.palette().color(QPalette::WindowText);
}
