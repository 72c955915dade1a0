#pragma once

#include "model/note/record/NoteRecord.h"
#include "store/cloud/FetchedChangeServices.h"

#include <QtCore/QList>
#include <QtCore/QSet>

// Recently Deleted as the sync engine hands it in: staging keeps the records it was handed,
// and can be made to fail for chosen notes.
class FetchedChangeServicesFake final : public FetchedChangeServices
{
public:
    std::expected<void, QString> stageDeletedNote(const NoteRecord &record, Date deletedAt) override
    {
        if (refusedStaging.contains(record.id))
            return std::unexpected(QStringLiteral("the package cannot be written"));
        staged.append(record);
        stagedAt.append(deletedAt);
        return {};
    }

    QSet<QUuid> refusedStaging;
    QList<NoteRecord> staged;
    QList<Date> stagedAt;
};
