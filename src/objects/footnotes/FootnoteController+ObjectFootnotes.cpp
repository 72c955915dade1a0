/*
 * Finds and removes the footnotes carried by floating objects and by the rows of floating
 * checklists. Objects are reached through the host's slot for their kind, rows by walking the
 * checklist records, because a row's footnote is stored on the row and not on the checklist.
 * Removal takes out both the footnote and its carrier's reference inside one undo group, so a
 * single Undo brings both back.
 */
#include "editor/footnotes/FootnoteController.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/slots/FloatingRecords.h"

namespace {

const QString removeFootnoteName = QStringLiteral("Remove Footnote");

// The kinds searched for an object that carries a footnote, in the order the search goes;
// checklist rows come right after the checklists.
constexpr std::array objectAnchorKinds{
    FloatingKind::image,         FloatingKind::table,          FloatingKind::checklist,
    FloatingKind::noteReference, FloatingKind::folderShortcut, FloatingKind::textBox,
    FloatingKind::codeBlock,     FloatingKind::video,          FloatingKind::file,
    FloatingKind::linkPreview,   FloatingKind::contactCard,
};

const QList<FloatingChecklist> &floatingChecklists(const FloatingObjectHost &host)
{
    return FloatingRecords<FloatingChecklist>::of(host);
}

// The checklist and row whose row carries the footnote, first checklist and row first.
std::optional<std::pair<QUuid, QUuid>> checklistItemAnchor(const FloatingObjectHost &host,
                                                           const QUuid &footnoteID)
{
    // A row without a footnote holds an empty optional, which never equals an ID, so it cannot
    // match by accident.
    for (const FloatingChecklist &checklist : floatingChecklists(host)) {
        for (const InlineChecklistItem &item : checklist.items) {
            if (item.footnoteID == footnoteID)
                return std::pair(checklist.id, item.id);
        }
    }
    return std::nullopt;
}

} // namespace

// Collects from two sources: the slots that carry footnotes, and then the checklist rows. The
// result is a set, so an ID found twice counts once.
QSet<QUuid> FootnoteController::objectFootnoteIDs() const
{
    QSet<QUuid> ids;
    const FloatingObjectHost &host = floatingObjectHost(m_view);
    for (const FloatingKind kind : allFloatingKinds) {
        const FloatingKindSlotBase *slot = host.installedSlot(kind);
        if (!slot || !slot->carriesFootnotes())
            continue;
        for (const QUuid &record : slot->recordIDs()) {
            if (const std::optional<QUuid> footnote = slot->footnoteOf(record))
                ids.insert(*footnote);
        }
    }
    for (const FloatingChecklist &checklist : floatingChecklists(host)) {
        for (const InlineChecklistItem &item : checklist.items) {
            if (item.footnoteID)
                ids.insert(*item.footnoteID);
        }
    }
    return ids;
}

// Stops at the first carrier found, in the order of the kinds list, and changes nothing when no
// carrier has the ID. For example, a footnote on a checklist row is looked for on images, tables
// and checklists themselves before the rows, and the kinds after checklists are never visited.
void FootnoteController::removeObjectFootnote(const QUuid &id)
{
    FloatingObjectHost &host = floatingObjectHost(m_view);
    NoteUndo *history = noteUndo(m_view);
    for (const FloatingKind kind : objectAnchorKinds) {
        FloatingKindSlotBase &slot = host.slot(kind);
        for (const QUuid &record : slot.recordIDs()) {
            // An image is reached through its view; one without a view is passed over.
            if (slot.footnoteOf(record) != id ||
                (kind == FloatingKind::image && !slot.liveView(record)))
                continue;
            // The balloon goes before the group opens, so anything its closing writes to the note
            // stays out of the removal's undo step.
            host.footnotes().dismissBalloonIfShowing(id);
            // From here to the end of the group both changes belong together: undoing only one
            // would leave a reference without its footnote, or a footnote that no object carries.
            NoteUndoRegistration::beginGroup(*history);
            removeFootnote(id);
            slot.setFootnote(record, std::nullopt, removeFootnoteName);
            NoteUndoRegistration::setActionName(*history, removeFootnoteName);
            NoteUndoRegistration::endGroup(*history);
            return;
        }
        if (kind != FloatingKind::checklist)
            continue;
        // Reached only when no checklist carries the footnote itself. Without checklist hosting or
        // a matching row, the search goes on with the next kind.
        ChecklistHosting *checklists = ChecklistHosting::of(host);
        const auto anchor = checklistItemAnchor(host, id);
        if (!checklists || !anchor)
            continue;
        NoteUndoRegistration::beginGroup(*history);
        checklists->removeItemFootnote(anchor->first, anchor->second);
        removeFootnote(id);
        NoteUndoRegistration::endGroup(*history);
        return;
    }
}
