#pragma once

#include "model/values/Identifier.h"
#include "store/NoteStore.h"
#include "store/cloud/FetchedChangeServices.h"

#include <QtCore/QList>
#include <QtCore/QSet>

// Conflict copies, commits and Recently Deleted as the store's neighbours give them: a copy
// is a real new note (text and title only), the commit flushes the store, staging keeps the
// records it was handed. Each can be made to fail.
class FetchedChangeServicesFake final : public FetchedChangeServices
{
public:
    explicit FetchedChangeServicesFake(NoteStore &store) : m_store(store) {}

    std::optional<QUuid> preserveConflictCopy(const NoteRecord &local) override
    {
        if (!copiesSucceed)
            return std::nullopt;
        NoteRecord copy;
        copy.id = Identifier::make();
        copy.title = local.title + QStringLiteral(" (Conflict Copy)");
        copy.text = local.text;
        m_store.insertNote(copy);
        copies.append(copy.id);
        return copy.id;
    }

    bool commitCloudApply() override
    {
        ++commits;
        return commitsSucceed && m_store.flushPendingSaves();
    }

    std::expected<void, QString> stageDeletedNote(const NoteRecord &record, Date deletedAt) override
    {
        if (refusedStaging.contains(record.id))
            return std::unexpected(QStringLiteral("the package cannot be written"));
        staged.append(record);
        stagedAt.append(deletedAt);
        return {};
    }

    bool copiesSucceed = true;
    bool commitsSucceed = true;
    QSet<QUuid> refusedStaging;
    QList<QUuid> copies;
    int commits = 0;
    QList<NoteRecord> staged;
    QList<Date> stagedAt;

private:
    NoteStore &m_store;
};
