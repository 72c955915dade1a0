/*
 * Asks before a note is deleted, unless the note and the preferences allow it to go without a
 * question. Both ways end in deleteNoteNow, which deals with locks and runs the completion. The
 * question also accepts Space, through an event filter that lives as long as its message box.
 */
#include "windows/notes/NoteDeletion.h"

#include "store/NoteStore.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Space clicks "Delete", but only for key presses aimed at the question itself: other windows
// keep their Space.
class SpaceConfirms final : public QObject
{
public:
    // The box is the parent and deletes this object, and Qt drops the filter with it. Installed on
    // the application, the filter sees events for every window and has to sort them out itself.
    SpaceConfirms(QMessageBox &box, QAbstractButton &confirm)
        : QObject(&box), m_box(box), m_confirm(confirm)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The order matters: the event type is checked before the cast to a key event, and the
        // widget type before the cast to a widget.
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != &m_box)
            return false;
        m_confirm.click();
        // Stops the key here, so a focused Cancel button or checkbox does not react to Space as
        // well.
        return true;
    }

private:
    QMessageBox &m_box;
    QAbstractButton &m_confirm;
};

} // namespace

// IDs no longer in the store count as having no reminders.
bool NoteDeletion::hasEnabledReminders(const QList<QUuid> &noteIDs) const
{
    return std::ranges::any_of(noteIDs, [this](const QUuid &noteID) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        return note && std::ranges::any_of(note->reminders, &NoteReminder::isEnabled);
    });
}

void NoteDeletion::confirmDeleteNote(const QUuid &noteID, bool alwaysConfirm,
                                     std::function<void()> completion)
{
    const bool remindersActive = hasEnabledReminders({noteID});
    // Enabled reminders bring up the question even if the user chose not to be asked again.
    if (!alwaysConfirm && !remindersActive) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        if ((note && note->hasNoBodyContent()) || m_store.preferences().suppressDeleteNoteWarning) {
            deleteNoteNow(noteID, std::move(completion));
            return;
        }
    }

    AlertRequest question;
    question.style = AlertRequest::Style::Warning;
    question.message = tr("Delete note?");
    question.informativeText = tr("This note will remain in Recently Deleted for 30 days.");
    if (remindersActive)
        question.informativeText += u' ' + tr("Active reminders will also be removed.");
    question.buttons = {tr("Delete"), tr("Cancel")};
    QMessageBox *box = AnchoredAlert::make(question);
    box->setObjectName(QStringLiteral("deleteNoteConfirmation"));
    // Offered only where the preference would have an effect; the other two cases ask regardless.
    if (!alwaysConfirm && !remindersActive)
        box->setCheckBox(new QCheckBox(tr("Don't ask again"), box));
    // Needs a default button on the box, as the pointer is dereferenced. The box owns the new
    // object.
    new SpaceConfirms(*box, *box->defaultButton());

    // Null when no checkbox was added, and cleared if the box is destroyed first.
    QPointer<QCheckBox> dontAskAgain = box->checkBox();
    AnchoredAlert::begin(box, m_windows.alertAnchor(), nullptr,
                         [self = QPointer(this), dontAskAgain, noteID,
                          completion = std::move(completion)](int response) {
                             // Any answer but the first button ends here, without running the
                             // completion.
                             if (!self || response != AnchoredAlert::firstButtonResponse)
                                 return;
                             if (dontAskAgain && dontAskAgain->isChecked()) {
                                 // Saved before the deletion, so the choice stands even if the
                                 // deletion is refused.
                                 AppPreferences preferences = self->m_store.preferences();
                                 preferences.suppressDeleteNoteWarning = true;
                                 self->m_store.setPreferences(std::move(preferences));
                             }
                             self->deleteNoteNow(noteID, completion);
                         });
}
