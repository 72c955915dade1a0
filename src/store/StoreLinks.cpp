#include "store/StoreLinks.h"

#include <QtCore/QDir>

RecentlyDeletedLink::AttachmentReport
UnreadableRecentlyDeleted::attachmentReferenceReport(const QString &dataFolder) const
{
    const QDir folder(dataFolder + QStringLiteral("/RecentlyDeleted"));
    const bool holdsEntries =
        folder.exists() && !folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .isEmpty();
    return {{}, holdsEntries};
}
