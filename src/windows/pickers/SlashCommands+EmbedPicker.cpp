/*
 * Lists the notes that can be embedded in the edited one and shows them in a picker beside the
 * caret. Its two callbacks, one for a new note and one for an existing note, follow the same
 * order: dismiss the picker, insert the embed, then run the caller's follow-up. The list and its
 * titles are built once on opening, so later changes to the store do not reach an open picker.
 */
#include "windows/slash/SlashCommands.h"

#include "store/NoteStore.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "windows/insert/NoteInserts.h"
#include "windows/manager/NoteWindowLevels.h"
#include "windows/manager/rooms/NoteWindowLookup.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/pickers/PickerScreen.h"
#include "windows/pickers/PickerSurface.h"
#include "windows/pickers/SlashPicker.h"
#include "windows/pickers/SlashPickerPlacement.h"
#include "windows/placement/CurrentScreens.h"
#include "windows/window/NoteWindow.h"

#include <algorithm>

namespace {

// Most recently viewed first; equal times by the identifiers' text, so the order is fixed.
QList<NoteRecord> embedCandidates(NoteStore &store, const QUuid &editedID)
{
    // The sort keys are read once per note, so comparisons neither ask the store again nor rebuild
    // the identifier's text.
    struct Entry
    {
        Date viewed;
        QString key;
        NoteRecord note;
    };
    QList<Entry> entries;
    // The edited note is left out, so it cannot be chosen for embedding in itself.
    for (const NoteRecord &note : store.notes())
        if (note.id != editedID)
            entries.append({store.lastViewedAt(note.id),
                            note.id.toString(QUuid::WithoutBraces).toUpper(), note});
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.viewed != b.viewed ? a.viewed > b.viewed : a.key < b.key;
    });
    QList<NoteRecord> notes;
    notes.reserve(entries.size());
    for (Entry &entry : entries)
        notes.append(std::move(entry.note));
    return notes;
}

} // namespace

void SlashCommands::presentSlashEmbedPicker(const QUuid &noteID, const Rect &anchor,
                                            const std::function<void()> &afterChoice)
{
    NoteWindow *noteWindow = m_windowLookup.window(noteID);
    QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    // A missing window also gives a null text view, so this one check covers both.
    if (!textView)
        return;
    const QList<NoteRecord> notes = embedCandidates(m_store, noteID);

    auto *picker = new SlashEmbedPicker(*noteWindow, textView, m_shell.display.pressMonitor,
                                        SlashPicker::Keyboard::Takes);
    const QPointer<SlashCommands> self(this);
    const QPointer<SlashPicker> shown(picker);
    auto *view = new EmbedNotePicker(
        notes, NoteRecord::displayTitlesByID(notes),
        [self, shown, noteID, afterChoice] {
            // Picker and commands can go away independently, so each is checked on its own.
            if (shown)
                shown->dismiss(true);
            if (self)
                self->m_inserts.insertNewNoteEmbed(noteID);
            // Checked again because the insertion runs other code in between. The follow-up does
            // not depend on whether the insertion succeeded.
            if (self && afterChoice)
                afterChoice();
        },
        [self, shown, noteID, afterChoice](const QUuid &chosen) {
            if (shown)
                shown->dismiss(true);
            if (self)
                self->m_inserts.insertNoteEmbed(noteID, chosen);
            if (self && afterChoice)
                afterChoice();
        });
    const Size size = Size::from(QSizeF(EmbedNotePicker::pickerSize));
    // If no screen holds the note window, its own frame serves as the area to place the picker in.
    const Rect area = visibleFrameHolding(m_shell.display.screens(), noteWindow->frame())
                          .value_or(noteWindow->frame());
    m_windowLookup.room<NoteWindowLevels>().placePopoverWithNote(*picker->panel(), noteID);
    picker->present(new PickerSurface(view),
                    SlashPickerPlacement::besideCaret(anchor, PickerScreen::pointer(), area, size));
}
