/*
 * Deletes a note, asking first where needed. The question does not block: confirmDeleteNote
 * returns once the box is open, and the handler of its finished signal does the deletion and
 * passes the completion on. The box frees itself on close and takes its Space filter with it.
 */
#include "windows/NoteWindowManager.h"

#include "store/NoteStore.h"

#include <QtGui/QCursor>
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
    SpaceConfirms(QMessageBox &box, QAbstractButton &confirm)
        : QObject(&box), m_box(box), m_confirm(confirm)
    {
        // Installed on the application because a key press goes to the focused child, such as a
        // button or the checkbox, and not to the box first.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space || !watched->isWidgetType() ||
            static_cast<QWidget *>(watched)->window() != &m_box)
            return false;
        m_confirm.click();
        // Swallowed, so that a focused Cancel button or checkbox does not react to the same Space.
        return true;
    }

private:
    QMessageBox &m_box;
    QAbstractButton &m_confirm;
};

} // namespace

bool NoteWindowManager::hasEnabledReminders(const QList<QUuid> &noteIDs) const
{
    // A note that is not in the store counts as having no reminders, and an empty list gives
    // false.
    return std::ranges::any_of(noteIDs, [this](const QUuid &noteID) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        return note && std::ranges::any_of(note->reminders, &NoteReminder::isEnabled);
    });
}

void NoteWindowManager::confirmDeleteNote(const QUuid &noteID, bool alwaysConfirm,
                                          std::function<void()> completion)
{
    const bool remindersActive = hasEnabledReminders({noteID});
    if (!alwaysConfirm && !remindersActive) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        // Either reason is enough to skip the question. A note missing from the store does not
        // count as empty, so for it only the preference can.
        if ((note && note->hasNoBodyContent()) || m_store.preferences().suppressDeleteNoteWarning) {
            deleteNoteNow(noteID, std::move(completion));
            return;
        }
    }

    auto *box = new QMessageBox(QMessageBox::Warning, tr("Delete note?"), tr("Delete note?"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("deleteNoteConfirmation"));
    QString informative = tr("This note will remain in Recently Deleted for 30 days.");
    if (remindersActive)
        informative += u' ' + tr("Active reminders will also be removed.");
    box->setInformativeText(informative);
    QPushButton *deleteButton = box->addButton(tr("Delete"), QMessageBox::AcceptRole);
    box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(deleteButton);
    // Offered only where the answer would matter: with alwaysConfirm or active reminders the
    // question comes whatever the preference says.
    if (!alwaysConfirm && !remindersActive)
        box->setCheckBox(new QCheckBox(tr("Don't ask again"), box));
    new SpaceConfirms(*box, *deleteButton);

    connect(box, &QMessageBox::finished, this,
            [this, box, deleteButton, noteID, completion = std::move(completion)] {
                // Cancel and Escape end here, so the completion is not run and a ticked checkbox
                // is not saved.
                if (box->clickedButton() != deleteButton)
                    return;
                if (box->checkBox() && box->checkBox()->isChecked()) {
                    // Fetched when the box finishes, so changes made to the preferences while it
                    // was open are kept.
                    AppPreferences preferences = m_store.preferences();
                    preferences.suppressDeleteNoteWarning = true;
                    m_store.setPreferences(std::move(preferences));
                }
                deleteNoteNow(noteID, completion);
            });
    // The size must be settled before centring on the pointer: a box of 400 by 200 with the
    // pointer at (600, 500) lands near (400, 400).
    box->adjustSize();
    box->move(QCursor::pos() - box->rect().center());
    box->open();
}
