/*
 * Holds the jot bar's draft, focus, open surface, destination and pending reminder, and sends the
 * jot. The setters announce changes through changed(), from which the view refreshes. submit()
 * settles the destination, passes the draft on and, only when a note ID comes back, clears the
 * draft and stores the confirmation. reset() puts the bar back to its starting state but keeps the
 * last jot's note, which the next implicit destination tries first.
 */
#include "capture/jotbar/JotBarViewModel.h"

#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderMinute.h"
#include "platform/time/Clock.h"
#include "store/NoteStore.h"
#include "windows/services/JotSubmissionManaging.h"

#include <QtCore/QCoreApplication>

JotBarViewModel::JotBarViewModel(NoteStore &store, const Clock &clock, QObject *parent)
    : QObject(parent), m_store(store), m_clock(clock),
      m_customReminderDate(clock.now().addingSeconds(3600))
{
}

void JotBarViewModel::setDraftText(const QString &text)
{
    change(m_draftText, text);
}

void JotBarViewModel::setLineCount(int lines)
{
    change(m_lineCount, lines);
}

void JotBarViewModel::setBarOnScreen(bool onScreen)
{
    m_isBarOnScreen = onScreen;
    Q_EMIT changed();
}

void JotBarViewModel::setOpenSurface(Surface surface)
{
    change(m_openSurface, surface);
}

void JotBarViewModel::setFocusedControl(FocusedControl control)
{
    change(m_focusedControl, control);
}

void JotBarViewModel::setDropdownMaxRows(int rows)
{
    change(m_dropdownMaxRows, rows);
}

// Takes the date as given; the lower limit of one minute ahead is applied in
// nudgeCustomReminderDate().
void JotBarViewModel::setCustomReminderDate(Date date)
{
    m_customReminderDate = date;
    Q_EMIT changed();
}

void JotBarViewModel::reset(bool clearDraft)
{
    // The line count belongs to the draft, so the two are cleared or kept together.
    if (clearDraft) {
        m_draftText.clear();
        m_lineCount = 1;
    }
    m_confirmation.reset();
    m_openSurface = Surface::none;
    m_selectedDestinationRowID.reset();
    m_selectedReminderIndex = 0;
    m_destination = Destination::implicit();
    m_pendingReminder.reset();
    m_detectedRecurrence.reset();
    m_confirmActionFocus = ConfirmAction::addReminder;
    m_focusedControl = FocusedControl::input;
    Q_EMIT changed();
}

void JotBarViewModel::cycleFocus(bool forward)
{
    const int count = 3;
    // Going back is a step of 2 modulo 3, which avoids a negative remainder: from 0 it gives 2,
    // from 2 it gives 1. The cast relies on the controls having the values 0 to 2.
    const int step = forward ? 1 : count - 1;
    setFocusedControl(FocusedControl((int(m_focusedControl) + step) % count));
}

// Without a window service no note can count as unlocked, so locked notes are then out of reach.
bool JotBarViewModel::isDestinationAccessible(const NoteRecord &note) const
{
    return !note.isLocked || (m_windows && m_windows->isNoteUnlocked(note.id));
}

std::optional<QUuid> JotBarViewModel::implicitDestinationNoteID()
{
    if (m_lastJotDestinationID) {
        const std::optional<NoteRecord> last = m_store.noteByID(*m_lastJotDestinationID);
        // A last note that has been deleted or locked again is passed over, and the note viewed
        // last is tried in its place.
        if (last && isDestinationAccessible(*last))
            return m_lastJotDestinationID;
    }
    if (!m_windows)
        return std::nullopt;
    // Only the note viewed last is tried: a jot never lands in a note the user did not expect.
    const std::optional<QUuid> open = m_windows->mostRecentlyViewedOpenNoteID();
    if (!open)
        return std::nullopt;
    const std::optional<NoteRecord> note = m_store.noteByID(*open);
    return note && isDestinationAccessible(*note) ? open : std::nullopt;
}

// Returns nothing when there is no window service, the draft is only whitespace or no note ID
// comes back; the draft stays as it was in each case.
std::optional<JotBarViewModel::ConfirmationInfo> JotBarViewModel::submit()
{
    if (!m_windows || m_draftText.trimmed().isEmpty())
        return std::nullopt;
    if (m_destination.kind == Destination::Kind::existing) {
        const std::optional<NoteRecord> chosen = m_store.noteByID(m_destination.noteID);
        if (!chosen || !isDestinationAccessible(*chosen)) {
            // A chosen note that was deleted or locked in the meantime turns into a new note, so
            // the jot still has somewhere to go. The change is signalled before sending.
            m_destination = Destination::newNote();
            Q_EMIT changed();
        }
    }
    // Works on a copy, so m_destination stays implicit after the implicit note has been looked up.
    // If none is found, the copy goes out as implicit.
    Destination sent = m_destination;
    if (sent.kind == Destination::Kind::implicit) {
        if (const std::optional<QUuid> implicit = implicitDestinationNoteID())
            sent = Destination::existing(*implicit);
    }
    const Date now = m_clock.now();
    const JotSubmissionService::Result result =
        JotSubmissionService(*m_windows).submit(m_draftText, sent, m_pendingReminder, now);
    if (!result.noteID)
        return std::nullopt;
    m_lastJotDestinationID = result.noteID;

    ConfirmationInfo info;
    // Read back after sending, so the title is the one the note has with the jot in it.
    const std::optional<NoteRecord> note = m_store.noteByID(*result.noteID);
    info.noteTitle = note ? note->displayTitle()
                          : QCoreApplication::translate("JotBar", "New note");
    // The minute the reminder goes off, not the seconds it was chosen at.
    if (result.reminderAttached && m_pendingReminder)
        info.reminderDate = reminderMinuteAtOrAfter(m_pendingReminder->fireDate);
    info.duplicate = result.reminderDuplicate;

    m_draftText.clear();
    m_lineCount = 1;
    m_confirmation = info;
    m_openSurface = Surface::none;
    Q_EMIT changed();
    return info;
}
