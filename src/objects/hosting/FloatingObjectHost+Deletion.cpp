#include "objects/hosting/FloatingObjectHost.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"

QList<FloatingObjectDeletionAttachmentStatus>
FloatingObjectHost::deletionStatuses(const std::optional<QSet<QUuid>> &ids) const
{
    QList<FloatingObjectDeletionAttachmentStatus> statuses;
    for (FloatingKindSlotBase *s : installedSlots())
        if (ids || s->showsViews())
            statuses += s->deletionStatuses(ids);
    return statuses;
}

std::optional<ReminderAnchor> FloatingObjectHost::reminderAnchorOf(const QUuid &id) const
{
    // What an object carries, its reminder's anchor among it, is what its kind tells of it when
    // it is deleted.
    for (const FloatingObjectDeletionAttachmentStatus &status : deletionStatuses(QSet<QUuid>{id}))
        if (status.reminderAnchor)
            return status.reminderAnchor;
    return std::nullopt;
}

void FloatingObjectHost::removeFloatingObjects(const QSet<QUuid> &ids)
{
    beginLayoutBatch();
    for (FloatingKindSlotBase *s : installedSlots())
        s->removeRecords(ids);
    endLayoutBatch();
}

void FloatingObjectHost::removeAllFloatingObjects()
{
    // Select All reaches what the user can see: objects of kinds not shown yet stay.
    beginLayoutBatch();
    for (FloatingKindSlotBase *s : installedSlots())
        if (s->showsViews())
            s->removeRecords(std::nullopt);
    endLayoutBatch();
}

void FloatingObjectHost::setDeleteSelectedRule(FloatingKind kind, DeleteSelectedRule rule)
{
    // The rule belongs to the kind's slot: the kind installs first, so its own rule is replaced.
    slot(kind);
    m_kinds[floatingKindIndex(kind)].deleteSelectedRule = std::move(rule);
}

bool FloatingObjectHost::deleteSelectedFloatingObject()
{
    for (const FloatingKind kind : allFloatingKinds)
        if (const auto &rule = m_kinds[floatingKindIndex(kind)].deleteSelectedRule; rule && rule())
            return true;
    return false;
}

bool FloatingObjectHost::confirmDeletion(
    const QList<FloatingObjectDeletionAttachmentStatus> &statuses)
{
    return FloatingSelection::of(m_textView).confirmFloatingObjectDeletionOf(statuses);
}
