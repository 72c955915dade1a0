/*
 * Asks what to do with a reminder once the text it was set on is gone. Checks are put off to the
 * next turn of the event loop and gathered into one, which asks about the first orphan it finds.
 * The answer deletes the reminder or remembers it as kept, then starts another check, so several
 * orphans are handled one after the other.
 */
#include "editor/textview/MirvoTextView.h"

#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <algorithm>

namespace {

void askInAWindowModalQuestion(QWidget *parent, const NoteReminder &reminder,
                               const std::function<void(bool)> &answer)
{
    auto *box = new QMessageBox(QMessageBox::Question, MirvoTextView::tr("Delete Reminder?"),
                                MirvoTextView::tr("Delete the reminder?"), QMessageBox::NoButton,
                                parent);
    box->setWindowModality(Qt::WindowModal);
    // The box outlives this function and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QString words = reminder.anchorTextPreview.value_or(QString());
    box->setInformativeText(
        words.isEmpty()
            ? MirvoTextView::tr("The text it was set on is gone.")
            : MirvoTextView::tr("The text “%1” it was set on is gone.").arg(words));
    QPushButton *keep = box->addButton(MirvoTextView::tr("Keep"), QMessageBox::RejectRole);
    QPushButton *remove =
        box->addButton(MirvoTextView::tr("Delete Reminder"), QMessageBox::DestructiveRole);
    // Return and Escape both keep the reminder; deleting takes a deliberate choice.
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    // Any way of closing the box other than the delete button counts as keeping.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, remove, answer] { answer(box->clickedButton() == remove); });
    // Opening does not block; the answer arrives later through the finished signal.
    box->open();
}

} // namespace

bool MirvoTextView::reminderAnchorHasVisibleText(const QUuid &anchorID) const
{
    const QList<TextRange> runs = reminderAnchorRuns(anchorID);
    // One character that is not a space is enough. An anchor with no runs left has no visible text
    // either.
    return std::ranges::any_of(runs, [this](const TextRange &run) {
        const QString words = string(run);
        return std::ranges::any_of(words, [](QChar c) { return !c.isSpace(); });
    });
}

void MirvoTextView::checkOrphanedReminderAnchors()
{
    // The exchange lets only the first of several calls post a check. The mutating test comes
    // first, so a call turned away by it does not mark a check as posted.
    if (m_isMutatingInlineReminderEmbed || std::exchange(m_orphanCheckPosted, true))
        return;
    // On the next turn: a reminder deleted with its words is gone from the note by then.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work starts, so a later call can post the next check.
        m_orphanCheckPosted = false;
        // An open question starts a new check when it is answered, so nothing is lost by leaving
        // here.
        if (m_askingAboutOrphans)
            return;
        const std::optional<QList<NoteReminder>> reminders = noteReminders();
        if (!reminders)
            return;
        for (const NoteReminder &reminder : *reminders) {
            if (!reminder.anchor || reminder.anchor->kind != ReminderAnchor::Kind::textRange ||
                m_keptOrphanedReminders.contains(reminder.id) ||
                reminderAnchorHasVisibleText(reminder.anchor->id))
                continue;
            // One question at a time; the next check asks about the next orphan.
            m_askingAboutOrphans = true;
            const QPointer<MirvoTextView> self(this);
            // The id is copied because the reminder belongs to a local list that is gone by the
            // time a later answer comes.
            const auto answer = [self, id = reminder.id](bool remove) {
                if (!self)
                    return;
                self->m_askingAboutOrphans = false;
                if (remove)
                    self->removeReminder(id);
                else
                    self->m_keptOrphanedReminders.insert(id);
                self->checkOrphanedReminderAnchors();
            };
            // A handler set here replaces the message box. It must call the answer in the end,
            // since no further question is asked until then.
            if (askToDeleteOrphanedReminder)
                askToDeleteOrphanedReminder(reminder, answer);
            else
                askInAWindowModalQuestion(window(), reminder, answer);
            return;
        }
    });
}
