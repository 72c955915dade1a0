/*
 * Carries out the format choices made in a popover. Opacity values and their link are written to
 * the note's record through the store, without touching the text view. Styles, headings and
 * selection sizes need the live editor, so they run as callbacks that NoteFormatting calls with
 * the note's text view. Fonts, whole-note sizes and list markers are handed to NoteFormatting as
 * they come.
 */
#include "windows/context/NoteContextPopovers.h"

#include "editor/formatting/FontCommands.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/textview/reach/TextViewSync.h"
#include "model/appearance/NotePaletteSnapshot.h"
#include "model/popover/FormatPanelValues.h"
#include "objects/media/images/SliderGIFPauses.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NoteFormatting.h"

// An opacity is no content: the store stamps only the note's modification time.
void NoteContextPopovers::commitNoteOpacity(const QUuid &noteID, double opacity)
{
    // The panel's value goes through the commit rule before the lambda captures it, so the record
    // gets the committed opacity and not the raw one.
    const double stored = FormatPanelValues::committedOpacity(opacity);
    m_store.updateNote(noteID, true,
                       [stored](NoteRecord &record) { applyOpacity(record, stored); });
}

void NoteContextPopovers::commitTextOpacity(const QUuid &noteID, double opacity)
{
    const double stored = FormatPanelValues::committedOpacity(opacity);
    m_store.updateNote(noteID, true,
                       [stored](NoteRecord &record) { applyTextOpacity(record, stored); });
}

void NoteContextPopovers::setTextOpacityLinked(const QUuid &noteID, bool linked)
{
    // The leading :: picks the free function that edits a record; without it the name would find
    // this method, which takes a note ID.
    m_store.updateNote(noteID, true,
                       [linked](NoteRecord &record) { ::setTextOpacityLinked(record, linked); });
}

void NoteContextPopovers::toggleNoteTextStyle(const QUuid &noteID, TextStyle style)
{
    m_formatting.focusNoteTextAndRun(noteID, [style](MirvoTextView &view) {
        using Trait = FontCommands::FontTrait;
        switch (style) {
        case TextStyle::bold:
        case TextStyle::italic:
            // Bold and italic share one branch because both are font traits; underline and
            // strikethrough are text attributes and take another call.
            FontCommands::of(view).toggleFontTrait(style == TextStyle::bold ? Trait::Bold
                                                                            : Trait::Italic);
            // Follows the toggle, so the observer is told once the traits have changed.
            notifyMutationObserver(view);
            return;
        case TextStyle::underline:
            FontCommands::of(view).toggleTextAttribute(TextAttribute::UnderlineStyle,
                                                       UnderlineStyleBits::Single);
            return;
        case TextStyle::strikethrough:
            // Strikethrough is toggled with two style bits joined, single and thick, where
            // underline uses the single bit alone.
            FontCommands::of(view).toggleTextAttribute(TextAttribute::StrikethroughStyle,
                                                       UnderlineStyleBits::Single |
                                                           UnderlineStyleBits::Thick);
            return;
        }
    });
}

void NoteContextPopovers::applyNoteHeading(const QUuid &noteID, std::optional<int> level)
{
    // An empty level is passed on as it is, so HeadingRules decides what a choice without a
    // heading level does.
    m_formatting.focusNoteTextAndRun(noteID, [level](MirvoTextView &view) {
        HeadingRules::of(view).applyHeadingLevel(level, false);
    });
}

void NoteContextPopovers::applyNoteSelectionSize(const QUuid &noteID, double points)
{
    m_formatting.focusNoteTextAndRun(noteID, [points](MirvoTextView &view) {
        FontCommands::of(view).applyFontSizeToSelection(points);
    });
}

std::optional<HeadingState> NoteContextPopovers::noteHeadingState(const QUuid &noteID) const
{
    // A note without a window gives no state, and neither does one whose window shows no text
    // view; callers must handle the empty result.
    const MirvoTextView *view =
        m_windows.window(noteID) ? m_windows.shownTextView(noteID) : nullptr;
    return view ? std::optional(HeadingRules::of(*view).headingState()) : std::nullopt;
}

void NoteContextPopovers::holdGIFAnimations(bool held)
{
    // Neither call takes a note, so the hold is not tied to the note whose popover asked for it.
    if (held)
        suspendGIFAnimations();
    else
        resumeGIFAnimations();
}

void NoteContextPopovers::insertListMarker(const QUuid &noteID, const QString &marker)
{
    m_formatting.insertListMarker(noteID, marker);
}

void NoteContextPopovers::applyListMarker(const QUuid &noteID, const QString &marker)
{
    m_formatting.applyListMarker(noteID, marker);
}

void NoteContextPopovers::changeNoteFont(const QUuid &noteID, const NoteFontChoice &choice)
{
    m_formatting.changeFont(noteID, choice);
}

void NoteContextPopovers::setNoteTextSize(const QUuid &noteID, double size)
{
    m_formatting.setTextSize(noteID, size);
}

void NoteContextPopovers::previewNoteTextSize(const QUuid &noteID, double size)
{
    m_formatting.previewTextSize(noteID, size);
}
