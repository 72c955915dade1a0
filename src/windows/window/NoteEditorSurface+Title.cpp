/*
 * Fills the title part of the value an editor is built from or updated with. editorValue calls
 * addEmbeddedTitle once the store has given it the note's record. State comes from that record and
 * from the current inputs, and actions become closures that carry the note's identifier. Settings
 * a hidden title still needs are written first, the rest only when embeddedTitle yields a title.
 * Hiding the title's controls during a window drag bypasses that value and goes straight to the
 * view's title strip.
 */
#include "windows/window/NoteEditorSurface.h"

#include "editor/bridge/RichTextEditor.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"

// The embedded title's inputs: what it shows and where its actions go. Each action holds the
// store or the manager's closures and the note's identifier, never this widget.
void NoteEditorSurface::addEmbeddedTitle(RichTextEditor &value, const NoteRecord &record) const
{
    const QUuid id = m_inputs.noteID;
    const QPointer<NoteStore> store = m_store;
    // An absent action has to stay an empty function. Wrapped in a lambda it would look present to
    // whoever tests it, and calling it would throw std::bad_function_call.
    const auto forNote = [id](const std::function<void(const QUuid &)> &action) {
        return action ? std::function<void()>([action, id] { action(id); })
                      : std::function<void()>();
    };
    // Set before the check for a shown title, because bringing the title back is needed exactly
    // when it is hidden.
    value.scrollingTitleOnShowFromHidden = [store, id] {
        if (store)
            store->setTitleVisible(id, true);
    };
    value.scrollingTitleIsLocked = record.isLocked;
    value.scrollingTitleIsPinned = record.isPinned;
    value.scrollingTitleHasReminders = !record.reminders.isEmpty();
    value.scrollingTitleOnSetReminder = forNote(m_titleActions.openReminderPanel);
    // The toggle flips the pin the title was built with: the title is rebuilt when it changes.
    if (const auto setPinned = m_titleActions.setPinned)
        value.scrollingTitleOnTogglePin = [setPinned, id, pinned = record.isPinned] {
            // The pin is captured by value: built with true, this asks for false however often it
            // is called. sameContent compares scrollingTitleIsPinned, so a changed pin in the
            // store leads syncWithStore to hand over a new closure.
            setPinned(id, !pinned);
        };
    value.scrollingTitleOnLock = forNote(m_titleActions.lockNote);
    value.scrollingTitleOnRemoveLock = forNote(m_titleActions.removeLock);
    value.scrollingTitleBadgesOnLeft = m_inputs.badgesOnLeft;
    value.scrollingTitleRightReserved = m_inputs.titleRightReserved;
    value.scrollingTitleReturnArrowOnCloseEdge = m_inputs.peekArrowOnCloseEdge;

    const std::optional<EmbeddedTitle> title = embeddedTitle(record);
    // With the title hidden, the fields below keep the defaults of a fresh RichTextEditor, and
    // sameContent sees the difference in scrollingTitle.
    if (!title)
        return;
    value.scrollingTitle = title->text;
    // Without a scheduler a callback that does nothing is set instead of an empty function, so the
    // title can report a change without testing for it.
    if (const auto schedule = m_titleActions.scheduleTitleCommit)
        value.scrollingTitleOnChange = [schedule, id](const QString &text) { schedule(id, text); };
    else
        value.scrollingTitleOnChange = [](const QString &) {};
    value.scrollingTitleOnSubmit = [] {};
    // The font is chosen by the record and not by the inputs, so it matches the content taken from
    // the same record.
    value.scrollingTitleFont = NoteFontRegistry::shared().titleFont(record.fontChoice);
    value.scrollingTitleColor = title->color.toQColor();
    value.scrollingTitleCloseColor = title->closeColor.toQColor();
    if (title->rainbowPalette) {
        QList<QColor> palette;
        for (const Rgb &colour : *title->rainbowPalette)
            palette.append(colour.toQColor());
        value.scrollingTitleRainbowPalette = std::move(palette);
    }
    value.scrollingTitleAlignment = m_inputs.titleAlignment;
    value.scrollingTitleIsDividerHidden = m_inputs.titleDividerHidden;
    value.scrollingTitleDividerHex = m_inputs.appearance.titleDividerHex;
    value.scrollingTitleIsRainbow = m_inputs.titleRainbow;
    value.scrollingTitleAlwaysShown = m_inputs.titleAlwaysShown;
    value.scrollingTitleBackdropHex = m_inputs.appearance.topHex;
    // The backdrop stands for the note's paper, so it follows the note's opacity and not the text
    // opacity used for the title's colours.
    value.scrollingTitleBackdropOpacity = m_inputs.effectiveOpacity;
    value.scrollingTitleCloseButtonXStyle = m_inputs.closeButtonXStyle;
    value.scrollingTitleOnHideTitle = [store, id] {
        if (store)
            store->setTitleVisible(id, false);
    };
    value.scrollingTitleOnSetAlignment = [store, id](TitleAlignment alignment) {
        if (store)
            store->setTitleAlignment(id, alignment);
    };
    // Unlike the pin, the present state is read from the preferences at the time of the click: an
    // identifier found in the set gives false, one not found gives true. Repeated clicks therefore
    // alternate even if the title wasn't rebuilt in between.
    value.scrollingTitleOnToggleDivider = [store, id] {
        if (store)
            store->setTitleDividerHidden(
                id, !store->preferences().notesWithHiddenTitleDividers.contains(id));
    };
    value.scrollingTitleOnToggleAlwaysShown = [store, id] {
        if (store)
            store->setTitleAlwaysShown(
                id, !store->preferences().notesWithAlwaysShownTitles.contains(id));
    };
    value.scrollingTitleOnDelete = forNote(m_titleActions.deleteNote);
    // A stack in custom sort keeps its members: the title offers no close.
    if (title->showsClose)
        value.scrollingTitleOnClose = forNote(m_titleActions.closeNote);
}

void NoteEditorSurface::setWindowDragging(bool dragging)
{
    // An editor built during the drag shows its title whole: a drag is over in moments.
    if (MirvoTextView *view = builtTextView()) {
        // builtTextView is used so that starting a drag doesn't build an editor that is still
        // waiting.
        NoteTitleStrip::of(*view).setCloseButtonSuppressedForDrag(dragging);
        NoteTitleStrip::of(*view).setTitleAccessorySuppressedForDrag(dragging);
    }
}
