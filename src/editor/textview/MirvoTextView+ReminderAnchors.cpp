/*
 * Connects selected text with the note's reminders. The menu entry looks for a reminder anchored
 * in the selection and offers to remove it, or else to set a new one; setting one opens the host's
 * panel with a new anchor id, a preview and the selected range.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderAnchorContext.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

std::optional<QUuid> MirvoTextView::reminderIDForTextRange(const TextRange &range) const
{
    // An empty range and one ending exactly at the end of the text are both accepted.
    if (range.location < 0 || range.length < 0 || range.end() > string().size())
        return std::nullopt;
    std::optional<QUuid> anchorID;
    TextFormats::forEachRun(
        *document(), range, [&anchorID](const TextRange &, const QTextCharFormat &format) {
            // The first anchor in text order wins when the range touches several.
            if (anchorID)
                return;
            if (const auto text = TextFormats::text(format, TextAttribute::ReminderAnchor))
                anchorID = Identifier::parse(*text);
        });
    // An anchor in the text is not enough by itself: the result depends on reminderAt finding a
    // reminder for it.
    if (!anchorID)
        return std::nullopt;
    return reminderAt(ReminderAnchor{ReminderAnchor::Kind::textRange, *anchorID, {}});
}

void MirvoTextView::addReminderMenuEntry(QMenu &menu, const TextRange &selection)
{
    const auto note = NoteWindowHost::noteOf(this);
    if (!note || !note->services.offersReminderPanel())
        return;
    // The actions run later, when the view may be gone; the guarded pointer then turns them into
    // no-ops.
    const QPointer<MirvoTextView> self(this);
    if (const std::optional<QUuid> reminder = reminderIDForTextRange(selection)) {
        menu.addAction(tr("Remove Reminder"), &menu, [self, id = *reminder] {
            if (self)
                self->removeReminder(id);
        });
        return;
    }
    menu.addAction(tr("Set Reminder…"), &menu, [self] {
        if (self)
            self->openSelectionReminderPanel();
    });
}

void MirvoTextView::openSelectionReminderPanel()
{
    const auto note = NoteWindowHost::noteOf(this);
    const TextRange selection = selectedRange();
    // The selection is read again here, since it may have changed after the menu was built.
    if (!note || selection.length <= 0 || selection.end() > string().size())
        return;
    const QString preview =
        reminderAnchorPreviewText(string().mid(selection.location, selection.length));
    // Text that yields no preview opens no panel.
    if (preview.isEmpty())
        return;
    // Each call makes a new identifier, so two reminders set on the same words do not share an
    // anchor.
    note->services.showAnchoredReminderPanel(
        note->id, ReminderAnchorContext{{ReminderAnchor::Kind::textRange, Identifier::make(), {}},
                                        preview,
                                        selection,
                                        std::nullopt});
}
