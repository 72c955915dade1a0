/*
 * Carries out the delete key on floating objects and answers questions about the reminders
 * anchored to them. The key tries Select All first, then the multi-selection, then the single
 * selection. Each path opens an undo group, gathers deletion statuses, asks for confirmation,
 * removes the records and closes the group. The question may run an event loop in which the text
 * view dies, so a guarded pointer is tested after it before any member or the undo history is used
 * again.
 */
#include "editor/floating/FloatingSelection.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/floating/FloatingObjectDeletionConfirmation.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

// The note the view edits, reached through its window; none outside a note window.
struct HostNote
{
    // Guarded because the window's services may go away while a deletion question is open; users
    // test it before each call.
    QPointer<NoteWindowServices> manager;
    QUuid noteID;

    // Reads the store afresh on each call. A closed window and a note no longer in the store both
    // give an empty list.
    QList<NoteReminder> reminders() const
    {
        const auto note = manager ? manager->store().noteByID(noteID) : std::nullopt;
        return note ? note->reminders : QList<NoteReminder>();
    }
};

std::optional<HostNote> hostNote(const QWidget *view)
{
    const auto note = HostedNote::of(view);
    if (!note)
        return std::nullopt;
    return HostNote{&note->services, note->id};
}

} // namespace

// True means the key is used up; false lets the text handle it. After a confirmed Select All with
// no object left selected, the last line gives false and the selected text goes too.
bool FloatingSelection::handleFloatingObjectDeletion()
{
    if (m_selectAllActive) {
        // Cancelling the question keeps everything, the selected text too: the key is used up.
        if (!deleteFloatingSelectAll())
            return true;
        // A Select All also selected the text, which the key then deletes.
    }
    // The key is used up here even when the question was cancelled.
    if (!m_multiSelectedIDs.isEmpty()) {
        deleteFloatingMultiSelection();
        return true;
    }
    return m_textView.floatingObjectHost().deleteSelectedFloatingObject() ||
           deleteSelectedFloatingObject();
}

bool FloatingSelection::deleteSelectedFloatingObject()
{
    FloatingObjectHost &host = m_textView.floatingObjectHost();
    // The host's own deleteSelectedFloatingObject had its turn before this; what is still selected
    // is handled through its slot.
    const auto selected = host.selectedObjectWithSlot();
    if (!selected)
        return false;
    const auto &[slot, kind, id] = *selected;
    // A note or folder embed that is gone still takes the key, and nothing changes.
    const bool embed = kind == FloatingKind::noteReference || kind == FloatingKind::folderShortcut;
    if (!slot.recordIDs().contains(id))
        return embed;
    NoteUndo *history = m_textView.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    QPointer<MirvoTextView> view(&m_textView);
    const bool confirmed = confirmFloatingObjectDeletionOf(slot.deletionStatuses(QSet{id}));
    // With the view gone, its history may be gone as well, so the group is not closed here. The
    // key still counts as used.
    if (!view)
        return true;
    if (confirmed) {
        slot.setSelectedID(std::nullopt);
        slot.removeRecords(QSet{id});
        // The whole phrase is the translation key, put together at run time: a table gives "Delete
        // Table", a folder embed "Remove Folder Embed". Each such phrase needs its own entry in
        // the FloatingObjects context.
        const QString action = kind == FloatingKind::folderShortcut
                                   ? QStringLiteral("Remove Folder Embed")
                                   : QStringLiteral("Delete ") + slot.name();
        NoteUndoRegistration::setActionName(
            *history, QCoreApplication::translate("FloatingObjects", action.toUtf8().constData()));
        if (embed)
            host.updateFloatingExclusionPaths();
    }
    NoteUndoRegistration::endGroup(*history);
    // A cancelled question still uses the key: the text stays as it was.
    return true;
}

// False stands for a cancelled question and for a view that died during it. The caller then
// returns at once and touches no member.
bool FloatingSelection::deleteFloatingSelectAll()
{
    FloatingObjectHost &host = m_textView.floatingObjectHost();
    NoteUndo *history = m_textView.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    const auto statuses = host.deletionStatuses(std::nullopt);
    QPointer<MirvoTextView> view(&m_textView);
    const bool confirmed = confirmFloatingObjectDeletionOf(statuses);
    if (!view)
        return false;
    if (confirmed) {
        host.removeAllFloatingObjects();
        NoteUndoRegistration::setActionName(*history, tr("Delete Attachments"));
        host.updateFloatingExclusionPaths();
        // Cleared only after a confirmed removal, so a cancelled question leaves Select All in
        // force.
        m_selectAllActive = false;
    }
    NoteUndoRegistration::endGroup(*history);
    return confirmed;
}

void FloatingSelection::deleteFloatingMultiSelection()
{
    FloatingObjectHost &host = m_textView.floatingObjectHost();
    // A copy, because the member is emptied below before the ids are used for the removal.
    const QSet<QUuid> ids = m_multiSelectedIDs;
    NoteUndo *history = m_textView.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(*history);
    const auto statuses = host.deletionStatuses(ids);
    QPointer<MirvoTextView> view(&m_textView);
    const bool confirmed = confirmFloatingObjectDeletionOf(statuses);
    if (!view)
        return;
    if (confirmed) {
        m_multiSelectedIDs.clear();
        host.deselectAll();
        host.removeFloatingObjects(ids);
        NoteUndoRegistration::setActionName(*history, tr("Delete Attachments"));
        host.updateFloatingExclusionPaths();
    }
    NoteUndoRegistration::endGroup(*history);
}

// Settles whether a deletion goes ahead and, if so, deletes the reminders of the objects. The
// caller removes the objects themselves afterwards. An installed callback replaces the built-in
// question; without one, and with nothing to ask about, the answer is yes and no dialog appears.
bool FloatingSelection::confirmFloatingObjectDeletionOf(
    const QList<FloatingObjectDeletionAttachmentStatus> &statuses)
{
    namespace Confirmation = FloatingObjectDeletionConfirmation;
    const auto host = hostNote(&m_textView);
    // Taken before the question, so the wording and the later clean-up work from the same list.
    const QList<NoteReminder> reminders = host ? host->reminders() : QList<NoteReminder>();
    QPointer<MirvoTextView> view(&m_textView);
    bool confirmed = true;
    if (confirmFloatingObjectDeletion) {
        confirmed = confirmFloatingObjectDeletion(statuses);
    } else if (const auto asked = Confirmation::question(
                   statuses, [&reminders](const FloatingObjectDeletionAttachmentStatus &status) {
                       return Confirmation::hasLiveReminder(reminders, status);
                   })) {
        confirmed = Confirmation::present(&m_textView, *asked);
    }
    // The question runs its own event loop: the view, and its history with it, may be gone.
    if (!view || !confirmed)
        return false;
    // The services are tested again, as the window may have closed during the question while the
    // view lived on.
    if (host && host->manager) {
        for (const QUuid &reminder : Confirmation::remindersOfDeletedObjects(reminders, statuses))
            host->manager->deleteReminder(host->noteID, reminder);
    }
    return true;
}

// A disabled reminder at the anchor does not count; outside a note window the answer is false.
bool hasEnabledReminderAt(const MirvoTextView &view, const ReminderAnchor &anchor)
{
    const auto host = hostNote(&view);
    if (!host)
        return false;
    const QList<NoteReminder> reminders = host->reminders();
    return std::any_of(reminders.cbegin(), reminders.cend(), [&anchor](const NoteReminder &r) {
        return r.isEnabled && r.anchor == anchor;
    });
}

std::optional<QUuid> reminderAt(const MirvoTextView &view, const ReminderAnchor &anchor)
{
    const auto host = hostNote(&view);
    if (!host)
        return std::nullopt;
    return FloatingObjectDeletionConfirmation::floatingObjectReminder(host->reminders(), anchor);
}

// No value means the view is in no note window, while an empty list means no reminders were found
// for its note.
std::optional<QList<NoteReminder>> remindersOfNote(const MirvoTextView &view)
{
    const auto host = hostNote(&view);
    return host ? std::optional(host->reminders()) : std::nullopt;
}

// Does nothing outside a note window or once its services are gone.
void removeNoteReminder(const MirvoTextView &view, const QUuid &reminderID)
{
    if (const auto host = hostNote(&view); host && host->manager)
        host->manager->deleteReminder(host->noteID, reminderID);
}

// The panel is a callback set from elsewhere. Menus can ask here first, because opening without
// one does nothing.
bool offersObjectReminderPanel(const MirvoTextView &view)
{
    return bool(FloatingSelection::of(view).openFloatingObjectReminderPanel);
}

void openObjectReminderPanel(const MirvoTextView &view, const ReminderAnchor &anchor,
                             const QString &label)
{
    if (const auto &open = FloatingSelection::of(view).openFloatingObjectReminderPanel)
        open(anchor, label);
}
