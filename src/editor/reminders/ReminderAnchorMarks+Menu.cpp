/*
 * Builds the text menu's reminder entry and carries out its choice. An anchor in the selection
 * that leads to a reminder gives removal; otherwise the entry opens the panel for a new one. That
 * action reads the view's selection again when it is chosen, not the one the menu was built for.
 * No mark is put on the text here: the panel receives a fresh anchor id together with the range
 * and its preview.
 */
#include "editor/reminders/ReminderAnchorMarks.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/formatting/TextFormats.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderAnchorContext.h"
#include "model/values/Identifier.h"

#include <QtCore/QPointer>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

std::optional<QUuid> ReminderAnchorMarks::reminderIDForTextRange(const TextRange &range) const
{
    if (range.location < 0 || range.length < 0 || range.end() > m_view.string().size())
        return std::nullopt;
    std::optional<QUuid> anchorID;
    TextFormats::forEachRun(
        *m_view.document(), range, [&anchorID](const TextRange &, const QTextCharFormat &format) {
            // The callback cannot stop the walk, so later runs are passed over once an id is
            // found. A value that does not parse leaves the id empty, and the search goes on with
            // the next run.
            if (anchorID)
                return;
            if (const auto text = TextFormats::text(format, TextAttribute::ReminderAnchor))
                anchorID = Identifier::parse(*text);
        });
    if (!anchorID)
        return std::nullopt;
    return reminderAt(m_view, ReminderAnchor{ReminderAnchor::Kind::textRange, *anchorID, {}});
}

void ReminderAnchorMarks::addReminderMenuEntry(QMenu &menu, const TextRange &selection)
{
    const auto note = HostedNote::of(&m_view);
    if (!note || !note->services.offersReminderPanel())
        return;
    const QPointer<ReminderAnchorMarks> self(this);
    // An anchor for which no reminder is found falls through to the set entry.
    if (const std::optional<QUuid> reminder = reminderIDForTextRange(selection)) {
        // The id is copied because the optional ends with this scope, and the guarded pointer
        // covers a menu that outlives the marks.
        menu.addAction(MirvoTextView::tr("Remove Reminder"), &menu, [self, id = *reminder] {
            if (self)
                removeNoteReminder(self->m_view, id);
        });
        return;
    }
    menu.addAction(MirvoTextView::tr("Set Reminder…"), &menu, [self] {
        if (self)
            self->openSelectionReminderPanel();
    });
}

void ReminderAnchorMarks::openSelectionReminderPanel()
{
    const auto note = HostedNote::of(&m_view);
    const TextRange selection = m_view.selectedRange();
    if (!note || selection.length <= 0 || selection.end() > m_view.string().size())
        return;
    const QString preview =
        reminderAnchorPreviewText(m_view.string().mid(selection.location, selection.length));
    if (preview.isEmpty())
        return;
    note->services.showAnchoredReminderPanel(
        note->id, ReminderAnchorContext{{ReminderAnchor::Kind::textRange, Identifier::make(), {}},
                                        preview,
                                        selection,
                                        std::nullopt});
}
