#include "objects/checklists/ChecklistHosting.h"

#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "objects/hosting/FloatingFootnotes.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>

ChecklistHosting &ChecklistHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new ChecklistHosting(host, host.slotFor<FloatingChecklist>());
    host.setSelectHook(FloatingKind::checklist, [hosting] {
        if (hosting->commitAllEditing)
            hosting->commitAllEditing();
    });
    hosting->m_slot->afterApply = [&host] {
        host.updateFloatingExclusionPaths();
    };
    // Deleting a multi-selection or everything takes the checklists' footnotes along too.
    hosting->m_slot->willRemoveRecords = [hosting](const QList<FloatingChecklist> &removed) {
        for (const FloatingChecklist &record : removed)
            hosting->removeFootnotes(record);
    };
    host.setDeleteSelectedRule(FloatingKind::checklist, [hosting] {
        const auto selected = hosting->m_slot->selectedID();
        return selected && hosting->deleteChecklist(*selected);
    });
    return *hosting;
}

ChecklistHosting *ChecklistHosting::of(const FloatingObjectHost &host)
{
    return host.findChild<ChecklistHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

ChecklistHosting::ChecklistHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(&host), m_host(host), m_slot(&slot)
{}

void ChecklistHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::checklist, id);
}

void ChecklistHosting::apply(const QList<FloatingChecklist> &records,
                             const std::optional<QString> &actionName)
{
    m_slot->apply(records, actionName);
}

void ChecklistHosting::reload(const QList<FloatingChecklist> &records)
{
    m_slot->reload(records);
}

void ChecklistHosting::storeFromView(const FloatingChecklist &record)
{
    m_slot->storeFromView(record);
}

bool ChecklistHosting::deleteChecklist(const QUuid &id)
{
    const FloatingChecklist *found = m_slot->record(id);
    if (!found)
        return false;
    const FloatingChecklist record = *found;
    if (deleteConfirmation && !deleteConfirmation(record))
        return true;
    NoteUndo &undo = *m_host.undoManager();
    undo.beginGroup();
    const QList<FloatingObjectDeletionAttachmentStatus> statuses =
        m_slot->deletionStatuses(QSet<QUuid>{id});
    QPointer<ChecklistHosting> self(this);
    const bool confirmed = m_host.confirmDeletion(statuses.mid(0, 1));
    // The question ran its own event loop: the note may be gone.
    if (!self)
        return true;
    if (!confirmed) {
        undo.endGroup();
        return true;
    }
    removeFootnotes(record);
    QList<FloatingChecklist> kept = m_slot->records();
    if (kept.removeIf([&](const FloatingChecklist &r) { return r.id == id; }) == 0) {
        undo.endGroup();
        return false;
    }
    if (m_slot->selectedID() == id)
        m_slot->setSelectedID(std::nullopt);
    apply(kept, QStringLiteral("Delete Checklist"));
    undo.endGroup();
    undo.setActionName(tr("Delete Checklist"));
    return true;
}

void ChecklistHosting::removeFootnotes(const FloatingChecklist &record)
{
    QList<QUuid> footnotes;
    if (record.footnoteID)
        footnotes.append(*record.footnoteID);
    for (const auto &item : record.items)
        if (item.footnoteID)
            footnotes.append(*item.footnoteID);
    FloatingFootnotes &notes = m_host.footnotes();
    for (const QUuid &footnote : footnotes) {
        notes.dismissBalloonIfShowing(footnote);
        notes.removeFootnote(footnote);
    }
}

std::optional<std::pair<qsizetype, qsizetype>> ChecklistHosting::find(const QUuid &checklistID,
                                                                      const QUuid &itemID) const
{
    const QList<FloatingChecklist> &records = m_slot->records();
    for (qsizetype c = 0; c < records.size(); ++c) {
        if (records[c].id != checklistID)
            continue;
        const auto &items = records[c].items;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].id == itemID)
                return std::pair{c, i};
        return std::nullopt;
    }
    return std::nullopt;
}

void ChecklistHosting::setItemFootnote(qsizetype checklist, qsizetype item,
                                       std::optional<QUuid> footnote, const QString &actionName)
{
    QList<FloatingChecklist> records = m_slot->records();
    records[checklist].items[item].footnoteID = footnote;
    apply(records, actionName);
}

void ChecklistHosting::addItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    const auto &existing = m_slot->records()[place->first].items[place->second].footnoteID;
    if (existing) {
        m_host.footnotes().presentBalloon(*existing);
        return;
    }
    NoteUndo &undo = *m_host.undoManager();
    undo.beginGroup();
    const std::optional<QUuid> made = m_host.footnotes().createFootnote();
    if (made)
        setItemFootnote(place->first, place->second, made,
                        QStringLiteral("Add Checklist Item Footnote"));
    undo.endGroup();
    if (!made)
        return;
    m_host.scheduleFootnoteBalloon(*made);
}

void ChecklistHosting::removeItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    const auto footnote = m_slot->records()[place->first].items[place->second].footnoteID;
    if (!footnote)
        return;
    m_host.footnotes().dismissBalloonIfShowing(*footnote);
    NoteUndo &undo = *m_host.undoManager();
    undo.beginGroup();
    m_host.footnotes().removeFootnote(*footnote);
    setItemFootnote(place->first, place->second, std::nullopt,
                    QStringLiteral("Remove Checklist Item Footnote"));
    undo.endGroup();
}

void ChecklistHosting::openItemFootnote(const QUuid &checklistID, const QUuid &itemID)
{
    const auto place = find(checklistID, itemID);
    if (!place)
        return;
    if (const auto footnote = m_slot->records()[place->first].items[place->second].footnoteID)
        m_host.footnotes().presentBalloon(*footnote);
}
