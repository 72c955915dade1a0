/*
 * Takes a submitted jot from choosing its note to showing the result. jotToNote picks a usable
 * target, appends the text, adds the reminder, writes to disk and then schedules the window to
 * come forward; without a usable target, or when the append fails, jotIntoNewNote does the same
 * with a fresh note. Bringing a note forward happens in delayed steps, first the window and then
 * the editor's caret. Each step finds the window again by note ID, as it may have closed in the
 * meantime.
 */
#include "windows/jots/JotRouting.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/jots/JotLayout.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/notes/NewNotes.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/JotBarControl.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <algorithm>

// The registry, store and scheduler are held by reference and must outlive this object.
JotRouting::JotRouting(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell)
{}

void JotRouting::sortNotesByLastViewed(QList<NoteRecord> &notes)
{
    // The keys are the store's, live views first, looked up at each comparison.
    std::stable_sort(notes.begin(), notes.end(), [this](const NoteRecord &a, const NoteRecord &b) {
        // Latest view first, and the stable sort keeps ties in their incoming order: notes viewed
        // at 10:05, 10:02 and 10:05 come out as first, third, second.
        return m_store.lastViewedAt(a.id) > m_store.lastViewedAt(b.id);
    });
}

std::optional<QUuid> JotRouting::mostRecentlyViewedOpenNoteID()
{
    // Sorting works on a local list, so the order of the store's own notes stays as it is.
    QList<NoteRecord> open = m_store.openNotes();
    sortNotesByLastViewed(open);
    return open.isEmpty() ? std::nullopt : std::optional(open.first().id);
}

bool JotRouting::isNoteUnlocked(const QUuid &noteID) const
{
    return m_windows.isNoteUnlocked(noteID);
}

bool JotRouting::isDuplicateReminder(const QUuid &noteID, const NoteReminder &candidate)
{
    return m_windows.room<NoteReminders>().isDuplicateReminder(noteID, candidate);
}

bool JotRouting::hasVisibleWindow(const QUuid &noteID) const
{
    const QWidget *noteWindow = asWidget(m_windows.window(noteID));
    // Qt also counts a window as visible while others cover it or it is minimized, so true does
    // not mean the user can see the note.
    return noteWindow && noteWindow->isVisible();
}

// None means that the jot needs a new note: the caller forced one, no note is open, the record is
// gone, or the note is locked and has not been unlocked. A named note that fails these checks is
// not replaced by the most recently viewed one.
std::optional<QUuid> JotRouting::usableJotTarget(const std::optional<QUuid> &noteID, bool forceNew)
{
    std::optional<QUuid> candidate;
    if (forceNew)
        return std::nullopt;
    if (noteID) {
        candidate = noteID;
    } else {
        candidate = mostRecentlyViewedOpenNoteID();
    }
    if (!candidate)
        return std::nullopt;
    const std::optional<NoteRecord> record = m_store.noteByID(*candidate);
    // The record's lock flag stays set while the note is unlocked, so the registry has to be asked
    // as well.
    if (!record || (record->isLocked && !m_windows.isNoteUnlocked(*candidate)))
        return std::nullopt;
    return candidate;
}

std::optional<QUuid> JotRouting::jotToNote(const QString &text, const std::optional<QUuid> &noteID,
                                           bool forceNew, const std::optional<Date> &reminderDate,
                                           const std::optional<NoteReminderRecurrence> &recurrence,
                                           bool inlineEmbed)
{
    const std::optional<QUuid> target = usableJotTarget(noteID, forceNew);
    if (!target)
        return jotIntoNewNote(text, reminderDate, recurrence, inlineEmbed);
    const QUuid id = *target;
    const std::optional<TextRange> inserted = appendJotToNote(id, text);
    // Nothing was placed in the target, so sending the same text and reminder to a new note does
    // not duplicate the jot.
    if (!inserted) {
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("jotToNote: RTFD round-trip failed for %1; routing jot to a new note")
                   .arg(id.toString(QUuid::WithoutBraces).toUpper());
        return jotIntoNewNote(text, reminderDate, recurrence, inlineEmbed);
    }
    // The reminder needs the inserted range and must come before the write below, so that text and
    // reminder reach the disk together.
    if (reminderDate)
        addJotReminder(id, text, inserted, *reminderDate, recurrence, inlineEmbed);
    // The text is already in the note at this point, so a failed write is reported as none and not
    // retried in a new note, which would leave the jot in two places.
    if (!writeJotToDisk(id))
        return std::nullopt;
    const QWidget *noteWindow = asWidget(m_windows.window(id));
    // A veiled or peeked note (below full opacity) takes the jot without coming forward.
    if (!m_windows.room<FullPicturePresence>().isFullPictureShown() && noteWindow &&
        noteWindow->isVisible() && noteWindow->windowOpacity() == 1.0) {
        const QPointer<JotRouting> self(this);
        // The window comes forward after 0.08 s and its editor takes the caret 0.05 s later, about
        // 0.13 s after the jot in all.
        m_scheduler.schedule(Clock::seconds(jotNoteActivationDelaySeconds), this, [self, id] {
            if (self)
                self->activateJotNoteWindow(id);
        });
    }
    return id;
}

std::optional<QUuid>
JotRouting::jotIntoNewNote(const QString &text, const std::optional<Date> &reminderDate,
                           const std::optional<NoteReminderRecurrence> &recurrence,
                           bool inlineEmbed)
{
    // At the limit no note is made and the caller gets none at once. The prompt's callback holds
    // copies of the jot and its reminder and submits them again with forceNew set, so the limit is
    // checked once more; the result of that second attempt does not reach the first caller.
    if (m_windows.room<NewNotes>().atNoteLimit()) {
        const QPointer<JotRouting> self(this);
        m_windows.room<NewNotes>().presentNoteLimitPrompt([self, text, reminderDate, recurrence,
                                                           inlineEmbed] {
            if (self)
                self->jotToNote(text, std::nullopt, true, reminderDate, recurrence, inlineEmbed);
        });
        return std::nullopt;
    }
    const QUuid id = m_store.createNote(m_windows.nextNewNoteFrame()).id;
    m_store.updateNote(id,
                       [this, &text](NoteRecord &record) { applyNewJotNoteText(record, text); });
    if (reminderDate) {
        // The length is read back from the record because the layout for list notes may make the
        // stored text differ from the jot's. The range then covers the whole note.
        const qsizetype length = m_store.noteByID(id).value_or(NoteRecord{}).text.size();
        addJotReminder(id, text, TextRange{0, length}, *reminderDate, recurrence, inlineEmbed);
    }
    // The window opens even when this write failed, so the text is still on screen; only the
    // return value tells of the failure.
    const bool written = writeJotToDisk(id);
    m_windows.openNoteWindow(id, false, true, false);
    const QPointer<JotRouting> self(this);
    // A new note waits 0.15 s where an existing one waits 0.08 s; with the focus delay its caret
    // is set after about 0.2 s.
    m_scheduler.schedule(Clock::seconds(newJotNoteActivationDelaySeconds), this, [self, id] {
        if (self)
            self->activateNewJotNoteWindow(id);
    });
    return written ? std::optional(id) : std::nullopt;
}

bool JotRouting::writeJotToDisk(const QUuid &noteID)
{
    // The editor would hand the jot on only once typing pauses, the store write it 0.2 s later:
    // a crash in between would lose a jot the bar already called added.
    if (!m_windows.room<NoteFlush>().flushEditorContent(noteID))
        return false;
    // The flush above has to come first, or the file would be written from a record that lacks the
    // editor's latest text. The failure flag is meaningful only after this save.
    m_store.saveNotesNow();
    return !m_store.notesSaveFailed();
}

void JotRouting::applyNewJotNoteText(NoteRecord &record, const QString &text) const
{
    switch (m_store.preferences().defaultListStyle) {
    case DefaultListStyle::Checklist:
        record.isChecklist = true;
        record.isBulletList = false;
        break;
    case DefaultListStyle::Bullet:
        record.isBulletList = true;
        record.isChecklist = false;
        break;
    // The list flags stay as createNote left them, and the layout below reads whatever they are.
    case DefaultListStyle::None:
        break;
    }
    record.text = JotLayout::newNoteText(text, record.isChecklist, record.isBulletList);
    // Both rich text forms are dropped because they would no longer match the plain text just set.
    record.richTextData.reset();
    record.richTextDataV2.reset();
}

void JotRouting::activateNewJotNoteWindow(const QUuid &noteID)
{
    QWidget *noteWindow = asWidget(m_windows.window(noteID));
    if (!noteWindow)
        return;
    // Full opacity is set before the full picture check, so a new note is never left faded; while
    // a full picture is shown, it just does not take the keyboard.
    noteWindow->setWindowOpacity(1.0);
    if (m_windows.room<FullPicturePresence>().isFullPictureShown())
        return;
    activateJotNoteWindow(noteID);
}

void JotRouting::activateJotNoteWindow(const QUuid &noteID)
{
    NoteWindowHost *host = NoteWindowHost::of(asWidget(m_windows.window(noteID)));
    if (!host)
        return;
    // The application is activated before the window is ordered front, so that the window can
    // become the key one.
    m_windows.activateApplication();
    // The note takes the keyboard, so the bar going away gives nothing back.
    if (JotBarControl *jotBar = m_windows.jotBar())
        jotBar->clearPreviousApp();
    host->makeKeyAndOrderFront();
    const QPointer<JotRouting> self(this);
    // Focus waits another 0.05 s for the window to come forward, and the editor is looked up again
    // then.
    m_scheduler.schedule(Clock::seconds(jotFocusDelaySeconds), this, [self, noteID] {
        if (self)
            self->focusEditorAtEnd(noteID);
    });
}

void JotRouting::focusEditorAtEnd(const QUuid &noteID)
{
    NoteWindowHost *host = NoteWindowHost::of(asWidget(m_windows.window(noteID)));
    // A window without a shown text view has nothing to focus, so host is used below only when
    // both exist.
    MirvoTextView *textView = host ? m_windows.shownTextView(noteID) : nullptr;
    if (!textView)
        return;
    host->makeFirstResponder(textView);
    // An empty range at the text's length puts the caret after the last character, where the user
    // can type on after the jot. Scrolling follows, since it uses this selection.
    textView->setSelectedRangeQuietly(TextRange{textView->textLength(), 0});
    textView->scrollGuard().scrollRangeToVisible(textView->selectedRange());
}
