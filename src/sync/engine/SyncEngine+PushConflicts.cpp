/*
 * Sorts the records whose save the server refused as changed. It fetches the server's copies and
 * files each name in the shared PushPass: a note that decodes goes into conflictedNoteIDs, and
 * anything else sets needsFreshRecordRebase. Control comes from the callback of saveNextSlice and
 * goes back to saveNextSlice, so the remaining slices and the deletions follow after the answer.
 * applyPushResults later reads both marks to decide on another pass.
 */
#include "sync/engine/SyncEngine+PushPass.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "sync/CloudDatabase.h"
#include "sync/NoteCloudCodec.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>

void SyncEngine::fetchSaveConflicts(const std::shared_ptr<PushPass> &pass, const QStringList &names)
{
    // Apart from the files staged for upload, which keep their own names.
    QString folder;
    if (!pass->stagingFolder.isEmpty()) {
        folder = QDir(pass->stagingFolder).filePath(QStringLiteral("conflicts"));
        QDir().mkpath(folder);
    }
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchRecords(
        names, true, folder,
        [self, pass, names](const CloudResult<QHash<QString, CloudRecord>> &fetched) {
            if (!self)
                return pass->done();
            if (!fetched) {
                // Without the server's copy nothing is known to resolve: a failure of this
                // pass, retried as the error allows, never a pass straight after.
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Could not fetch the server copy of a refused save: %1")
                           .arg(fetched.error().message);
                recordPushFailure(*pass, fetched.error());
                return self->saveNextSlice(pass);
            }
            // A name counts as a conflicted note only if it parses as a UUID, is in the answer,
            // has the note type and decodes. A refused folder therefore ends in
            // needsFreshRecordRebase, as does a name the server returned no copy for.
            for (const QString &name : names) {
                const std::optional<QUuid> id = Identifier::parse(name);
                const auto found = fetched->constFind(name);
                const bool isNote =
                    id && found != fetched->cend() &&
                    found->recordType == QLatin1StringView(SyncRecordTypes::note) &&
                    NoteCloudCodec::decodeNote(*found).has_value();
                if (isNote) {
                    pass->conflictedNoteIDs.insert(*id);
                    continue;
                }
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Incomplete conflict record for %1; leaving it dirty").arg(name);
                pass->needsFreshRecordRebase = true;
            }
            self->saveNextSlice(pass);
        });
}
