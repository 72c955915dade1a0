/*
 * Carries the popover's formatting choices to the note. Opacity and its link are written to the
 * note's record through the store, while text styles, headings and selection sizes act on the text
 * view handed over by focusNoteTextAndRun. The whole-note font and size calls forward to the
 * manager's general functions.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/NotePaletteSnapshot.h"
#include "model/popover/FormatPanelValues.h"
#include "objects/media/images/ImageHosting.h"
#include "store/NoteStore.h"

// An opacity is no content: the store stamps only the note's modification time.
void NoteWindowManager::commitNoteOpacity(const QUuid &noteID, double opacity)
{
    // Worked out once before the update, so the lambda captures the final value and not the raw
    // one.
    const double stored = FormatPanelValues::committedOpacity(opacity);
    m_store.updateNote(noteID, true, [stored](NoteRecord &record) {
        applyOpacity(record, stored);
    });
}

void NoteWindowManager::commitTextOpacity(const QUuid &noteID, double opacity)
{
    const double stored = FormatPanelValues::committedOpacity(opacity);
    m_store.updateNote(noteID, true, [stored](NoteRecord &record) {
        applyTextOpacity(record, stored);
    });
}

void NoteWindowManager::setTextOpacityLinked(const QUuid &noteID, bool linked)
{
    // The leading :: in the lambda picks the free function; without it the name would find this
    // member, which takes an id and not a record.
    m_store.updateNote(noteID, true, [linked](NoteRecord &record) {
        ::setTextOpacityLinked(record, linked);
    });
}

void NoteWindowManager::changeNoteFont(const QUuid &noteID, const NoteFontChoice &choice)
{
    changeFont(noteID, choice);
}

void NoteWindowManager::setNoteTextSize(const QUuid &noteID, double size)
{
    setTextSize(noteID, size);
}

void NoteWindowManager::previewNoteTextSize(const QUuid &noteID, double size)
{
    previewTextSize(noteID, size);
}

void NoteWindowManager::toggleNoteTextStyle(const QUuid &noteID, TextStyle style)
{
    focusNoteTextAndRun(noteID, [style](MirvoTextView &view) {
        using Trait = MirvoTextView::FontTrait;
        // Bold and italic are traits of the font, so they share one branch that ends by notifying
        // the mutation observer. Underline and strikethrough are text attributes toggled with
        // style bits, and strikethrough combines Single with Thick.
        switch (style) {
        case TextStyle::bold:
        case TextStyle::italic:
            view.toggleFontTrait(style == TextStyle::bold ? Trait::Bold : Trait::Italic);
            view.notifyMutationObserver();
            return;
        case TextStyle::underline:
            view.toggleTextAttribute(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single);
            return;
        case TextStyle::strikethrough:
            view.toggleTextAttribute(TextAttribute::StrikethroughStyle,
                                     UnderlineStyleBits::Single | UnderlineStyleBits::Thick);
            return;
        }
    });
}

void NoteWindowManager::applyNoteHeading(const QUuid &noteID, std::optional<int> level)
{
    focusNoteTextAndRun(noteID,
                        [level](MirvoTextView &view) { view.applyHeadingLevel(level, false); });
}

void NoteWindowManager::applyNoteSelectionSize(const QUuid &noteID, double points)
{
    focusNoteTextAndRun(noteID,
                        [points](MirvoTextView &view) { view.applyFontSizeToSelection(points); });
}

std::optional<HeadingState> NoteWindowManager::noteHeadingState(const QUuid &noteID) const
{
    // Empty when the note has no window or no shown text view, so callers must not take an empty
    // result for a heading state.
    const MirvoTextView *view = window(noteID) ? shownTextView(noteID) : nullptr;
    return view ? std::optional(view->headingState()) : std::nullopt;
}

void NoteWindowManager::holdGIFAnimations(bool held)
{
    // The calls are static and take no note id, so a hold reaches beyond one note and needs a
    // matching call with false to resume.
    if (held)
        ImageHosting::suspendGIFAnimations();
    else
        ImageHosting::resumeGIFAnimations();
}
