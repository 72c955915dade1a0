/*
 * Checks whether the store has room for another note and, when it has none, offers to clear out
 * notes that hold nothing. Empty notes are split by title: those with a placeholder title are
 * offered here, and the titled ones are left to a second question in NoteDeletion. The caller's
 * retry travels through both questions and runs at the end, if a slot is free by then.
 */
#include "windows/notes/NewNotes.h"

#include "model/note/NoteLimit.h"
#include "model/note/NoteTitles.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Logging.h"
#include "platform/desktop/AlertRequest.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NewNotesPeers.h"
#include "windows/notes/NoteDeletion.h"

#include <QtCore/QPointer>

bool NewNotes::atNoteLimit() const
{
    // The note that brings the count up to noteLimit is still created; the next one is refused.
    return m_store.notes().size() >= noteLimit;
}

void NewNotes::presentNoteLimitPrompt(std::function<void()> retry)
{
    qCInfo(lcNewNote).noquote()
        << QStringLiteral("note limit of %1 reached; no note created").arg(noteLimit);
    const QList<FloatingImage> defaultImages =
        defaultFloatingImagesFromJson(m_store.preferences().defaultFloatingImages);
    QList<NoteRecord> untitledEmpty;
    QList<NoteRecord> titledEmpty;
    for (const NoteRecord &note : m_store.notes()) {
        if (note.isEmptyNote(defaultImages))
            (NoteTitles::isPlaceholderTitle(note.title) ? untitledEmpty : titledEmpty).append(note);
    }
    // Only once a slot is free: answering "Keep" to everything must not bring the prompt back.
    const QPointer<NewNotes> self(this);
    auto retryIfRoom = [self, retry = std::move(retry)] {
        if (self && retry && !self->atNoteLimit())
            retry();
    };

    if (untitledEmpty.isEmpty() && !titledEmpty.isEmpty()) {
        // The move leaves retryIfRoom empty, which is fine only because this branch returns; the
        // path below copies it instead.
        m_windows.room<NoteDeletion>().offerTitledEmptyCleanup(titledEmpty, std::move(retryIfRoom));
        return;
    }
    AlertRequest alert;
    alert.message = tr("Note limit reached");
    alert.anchor = m_windows.alertAnchor();
    // No empty note of either kind is left here, so there is nothing to offer and the retry is
    // dropped.
    if (untitledEmpty.isEmpty()) {
        alert.style = AlertRequest::Style::Informational;
        alert.informativeText =
            tr("You've reached the maximum of %1 notes. Delete some before creating another.")
                .arg(noteLimit);
        alert.buttons = {tr("OK")};
        m_windows.postAlert(alert);
        return;
    }
    const qsizetype count = untitledEmpty.size();
    const QString label = count == 1 ? tr("1 empty note") : tr("%1 empty notes").arg(count);
    alert.style = AlertRequest::Style::Warning;
    alert.informativeText = tr("You've reached the maximum of %1 notes. Found %2 with no title, "
                               "body, attachments, or reminders. Delete to make room?")
                                .arg(noteLimit)
                                .arg(label);
    alert.buttons = {count == 1 ? tr("Delete Empty Note") : tr("Delete %1 Empty Notes").arg(count),
                     tr("Cancel")};
    alert.finished = [self, untitledEmpty, titledEmpty, retryIfRoom](int button) {
        if (!self || button != 0)
            return;
        // The list dates from when the alert was posted, so each note is checked again before it
        // goes.
        for (const NoteRecord &note : untitledEmpty)
            self->m_windows.room<NoteDeletion>().deleteNoteIfStillBlank(note.id);
        // With no titled notes in the list, this runs retryIfRoom at once.
        self->m_windows.room<NoteDeletion>().offerTitledEmptyCleanup(titledEmpty, retryIfRoom);
    };
    m_windows.postAlert(alert);
}
