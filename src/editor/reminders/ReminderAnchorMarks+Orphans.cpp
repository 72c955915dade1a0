/*
 * Finds text reminders whose words are gone and asks about them one after another. A check runs on
 * the next turn of the event loop and takes the first orphan; the answer removes that reminder or
 * remembers it as kept, then posts the next check, until none is left. One flag keeps a single
 * check waiting, another holds back further questions until the open one is answered. Words still
 * on the clipboard put the question off until the clipboard changes.
 */
#include "editor/reminders/ReminderAnchorMarks.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/reminders/ReminderOrphanQuestion.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <algorithm>

namespace {

// The reminder anchors of text cut or copied in the program that the clipboard still holds.
QSet<QUuid> anchorsOnTheClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasFormat(ClipboardFormats::reminderAnchors))
        return {};
    const QList<QUuid> ids =
        ClipboardFormats::decodeReminderAnchors(data->data(ClipboardFormats::reminderAnchors));
    return QSet<QUuid>(ids.cbegin(), ids.cend());
}

} // namespace

QList<NoteReminder> ReminderAnchorMarks::orphanedTextReminders(bool includingClipboard)
{
    QList<NoteReminder> orphans;
    const std::optional<QList<NoteReminder>> reminders = remindersOfNote(m_view);
    if (!reminders)
        return orphans;
    // Filled at most once per call, and only when a reminder without visible words gets that far,
    // so the clipboard is not decoded for nothing.
    std::optional<QSet<QUuid>> held;
    for (const NoteReminder &reminder : *reminders) {
        if (!reminder.anchor || reminder.anchor->kind != ReminderAnchor::Kind::textRange ||
            m_keptOrphanedReminders.contains(reminder.id) ||
            reminderAnchorHasVisibleText(reminder.anchor->id))
            continue;
        // Words cut to the clipboard may yet be pasted back: asked once the clipboard lets go
        // of them.
        if (!includingClipboard) {
            if (!held)
                held = anchorsOnTheClipboard();
            if (held->contains(reminder.anchor->id)) {
                // The unique connection keeps repeated checks from adding a second one, which
                // would call the check twice for each clipboard change.
                connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                        &ReminderAnchorMarks::checkOrphanedReminderAnchors, Qt::UniqueConnection);
                continue;
            }
        }
        orphans.append(reminder);
    }
    return orphans;
}

// Looks at the runs one by one and not at the range around them, because unmarked text between two
// runs must not keep a reminder alive.
bool ReminderAnchorMarks::reminderAnchorHasVisibleText(const QUuid &anchorID) const
{
    const QList<TextRange> runs = reminderAnchorRuns(anchorID);
    return std::ranges::any_of(runs, [this](const TextRange &run) {
        // Only a run wholly inside the moving selection counts as gone: with 10..20 moving out, a
        // run 12..18 is discounted, while 15..25 is still judged by all its words.
        if (m_selectionMovingOut && run.location >= m_selectionMovingOut->location &&
            run.end() <= m_selectionMovingOut->end())
            return false;
        const QString words = m_view.string(run);
        return std::ranges::any_of(words, [](QChar c) { return !c.isSpace(); });
    });
}

void ReminderAnchorMarks::checkOrphanedReminderAnchors()
{
    // The order matters: during a swap the exchange is not reached, so the flag is not left set
    // with no timer to clear it.
    if (m_isMutatingInlineReminderEmbed || std::exchange(m_orphanCheckPosted, true))
        return;
    // On the next turn: a reminder deleted with its words is gone from the note by then.
    QTimer::singleShot(0, this, [this] {
        m_orphanCheckPosted = false;
        if (m_askingAboutOrphans)
            return;
        for (const NoteReminder &reminder : orphanedTextReminders(false)) {
            // One question at a time; the next check asks about the next orphan.
            m_askingAboutOrphans = true;
            const QPointer<ReminderAnchorMarks> self(this);
            // Holds the id by value, since the list being walked is gone when a later answer
            // arrives. A kept id must be stored before the next check is posted, or the same
            // reminder would be asked about again.
            const auto answer = [self, id = reminder.id](bool remove) {
                if (!self)
                    return;
                self->m_askingAboutOrphans = false;
                if (remove)
                    removeNoteReminder(self->m_view, id);
                else
                    self->m_keptOrphanedReminders.insert(id);
                self->checkOrphanedReminderAnchors();
            };
            if (askToDeleteOrphanedReminder)
                askToDeleteOrphanedReminder(reminder, answer);
            else
                ReminderOrphanQuestion::ask(m_view.window(), reminder, answer);
            return;
        }
    });
}
