#include "windows/notes/NoteFormatting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/FontCommands.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/FontRun.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <cmath>
#include <memory>

namespace {

constexpr double fallbackTextSize = 18;

double clampedTextSize(double size)
{
    if (!std::isfinite(size))
        return fallbackTextSize;
    return std::clamp(size, FontCommands::minimumFontSize, FontCommands::maximumFontSize);
}

struct NoteFont
{
    NoteFontChoice choice;
    QList<FontRun> runs;
};

} // namespace

void NoteFormatting::changeFont(const QUuid &noteID, const NoteFontChoice &choice)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && record->fontChoice == choice)
        return;
    // A new font replaces every font the note's text had of its own.
    applyFont(noteID, choice, {});
    MirvoTextView *textView = record ? m_windows.liveTextView(noteID) : nullptr;
    if (!textView)
        return;
    // Undo and redo both swap in the font kept here and keep the one they replace.
    auto kept = std::make_shared<NoteFont>(NoteFont{record->fontChoice, record->fontRuns});
    const QPointer<NoteFormatting> self(this);
    const auto swap = [self, noteID, kept] {
        const std::optional<NoteRecord> current =
            self ? self->m_store.noteByID(noteID) : std::nullopt;
        if (!current)
            return;
        self->applyFont(noteID, kept->choice, kept->runs);
        *kept = {current->fontChoice, current->fontRuns};
    };
    NoteUndo *history = noteUndo(*textView);
    NoteUndoRegistration::registerChange(*history, swap, swap);
    NoteUndoRegistration::setActionName(*history, tr("Change Font"));
}

void NoteFormatting::applyFont(const QUuid &noteID, const NoteFontChoice &choice,
                               const QList<FontRun> &runs)
{
    m_store.updateNote(noteID, true, [&](NoteRecord &record) {
        record.fontChoice = choice;
        record.fontStyle = choice.preset.value_or(choice.fallback);
        record.fontRuns = runs;
    });
    // A note without an editor shows the stored font once its editor is built. While its
    // history is replayed, the text's own recorded edits put the fonts back: editing the text
    // then would cut the history it replays.
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    const NoteUndo *history = textView ? noteUndo(*textView) : nullptr;
    if (!textView || NoteUndoRegistration::isReplaying(*history))
        return;
    FontCommands::of(*textView).applyNoteFontChoice(choice);
    if (!runs.isEmpty())
        FontCommands::of(*textView).applyFontRuns(runs);
}

void NoteFormatting::setTextSize(const QUuid &noteID, double size)
{
    const double clamped = clampedTextSize(size);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    m_store.updateNote(noteID, true, [clamped](NoteRecord &record) { record.fontSize = clamped; });
    if (!record || record->fontSize == clamped)
        return;
    // The editor follows the record; only the undo history lives in it.
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    const double previous = record->fontSize;
    const QPointer<NoteFormatting> self(this);
    NoteUndo *history = noteUndo(*textView);
    NoteUndoRegistration::registerChange(
        *history,
        [self, noteID, previous] {
            if (self)
                self->setTextSize(noteID, previous);
        },
        [self, noteID, clamped] {
            if (self)
                self->setTextSize(noteID, clamped);
        });
    NoteUndoRegistration::setActionName(*history, tr("Change Text Size"));
}

void NoteFormatting::previewTextSize(const QUuid &noteID, double size)
{
    // The open text only: the record changes when the size is committed.
    if (MirvoTextView *textView = m_windows.liveTextView(noteID))
        FontCommands::of(*textView).applyBaseFontSize(clampedTextSize(size));
}
