/*
 * Adds and removes footnotes of tables and floating checklists. Two templates work on a record
 * with an id and a footnoteID: they change a copy of the slot's list, then apply it in the same
 * undo group as the footnote itself, so one undo reverts both. The table methods also tell the
 * view about its footnote; the checklist methods leave it at the record.
 */
#include "objects/tables/TableHosting.h"

#include "editor/footnotes/FloatingFootnotes.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingUndoGroup.h"
#include "objects/tables/view/FloatingTableView.h"

namespace {

const QString insertFootnoteName = QStringLiteral("Insert Footnote");
const QString removeFootnoteName = QStringLiteral("Remove Footnote");

// Gives the new footnote's id, or none when the record is gone or no footnote could be made; the
// list is then left as it was.
template<class Record>
std::optional<QUuid> insertFootnote(FloatingObjectHost &host, FloatingRecordSlot<Record> &slot,
                                    const QUuid &id)
{
    QList<Record> records = slot.records();
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const Record &r) { return r.id == id; });
    if (found == records.end())
        return std::nullopt;
    std::optional<QUuid> made;
    inFloatingUndoGroup(host.undoManager(), insertFootnoteName, [&] {
        made = host.footnotes().createFootnote();
        if (!made)
            return;
        // The iterator points into the local copy, so the slot sees the id only through apply.
        found->footnoteID = made;
        slot.apply(records, insertFootnoteName);
    });
    if (made)
        host.scheduleFootnoteBalloon(*made);
    return made;
}

template<class Record>
bool removeFootnote(FloatingObjectHost &host, FloatingRecordSlot<Record> &slot, const QUuid &id)
{
    QList<Record> records = slot.records();
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const Record &r) { return r.id == id; });
    // A record without a footnote ends here, before an empty undo group could be opened.
    if (found == records.end() || !found->footnoteID)
        return false;
    const QUuid footnote = *found->footnoteID;
    FloatingFootnotes &footnotes = host.footnotes();
    // The balloon is closed while the footnote it shows still exists.
    footnotes.dismissBalloonIfShowing(footnote);
    inFloatingUndoGroup(host.undoManager(), removeFootnoteName, [&] {
        footnotes.removeFootnote(footnote);
        found->footnoteID.reset();
        slot.apply(records, removeFootnoteName);
    });
    return true;
}

} // namespace

void TableHosting::insertFootnoteForFloatingTable(const QUuid &id)
{
    const auto made = insertFootnote<FloatingTable>(m_host, m_slot, id);
    if (FloatingTableView *view = m_slot.view(id); view && made)
        view->setFootnoteID(made);
}

void TableHosting::removeFootnoteFromFloatingTable(const QUuid &id)
{
    if (!removeFootnote<FloatingTable>(m_host, m_slot, id))
        return;
    if (FloatingTableView *view = m_slot.view(id))
        view->setFootnoteID(std::nullopt);
}

void TableHosting::insertFootnoteForFloatingChecklist(const QUuid &id)
{
    insertFootnote(m_host, m_host.recordSlot<FloatingChecklist>(), id);
}

void TableHosting::removeFootnoteFromFloatingChecklist(const QUuid &id)
{
    removeFootnote(m_host, m_host.recordSlot<FloatingChecklist>(), id);
}
