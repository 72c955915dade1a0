/*
 * Keeps track of cloud records that a pull had to leave out and tells the user about them once per
 * revision. skippedRecords maps a record name to the change tag it was reported with, is loaded
 * from a file in the data folder on first use and then kept in memory. keepSetAsideRecords updates
 * that map, writes it back if it changed and raises one alert for everything new.
 */
#include "sync/SyncEngine.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/desktop/AlertRequest.h"
#include "store/NoteStore.h"
#include "sync/PrivateFileWrite.h"
#include "sync/SkippedRecordsFile.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

QString SyncEngine::skippedRecordsFilePath() const
{
    return QDir(m_services.store->paths().dataFolder)
        .filePath(QString::fromLatin1(SkippedRecordsFile::fileName));
}

QHash<QString, QString> &SyncEngine::skippedRecords()
{
    // A file that cannot be opened, such as on the first run, gives an empty map, so everything
    // set aside counts as new.
    if (!m_skippedRecords) {
        QFile file(skippedRecordsFilePath());
        m_skippedRecords = file.open(QIODevice::ReadOnly) ? SkippedRecordsFile::decode(file.readAll())
                                                          : QHash<QString, QString>();
    }
    return *m_skippedRecords;
}

// The local note's title comes first, since that is the one the user sees here; the document's own
// title serves only when the note is not in the store.
QString SyncEngine::setAsideNoteName(const CloudDatabase::SetAsideDocument &document) const
{
    if (const std::optional<QUuid> id = Identifier::parse(document.recordName))
        if (const std::optional<NoteRecord> local = m_services.store->noteByID(*id))
            return local->displayTitle();
    return document.title.isEmpty() ? tr("Untitled") : document.title;
}

void SyncEngine::keepSetAsideRecords(const QList<CloudDatabase::SetAsideDocument> &setAside,
                                     const QSet<QString> &readNames)
{
    QHash<QString, QString> &skipped = skippedRecords();
    bool changed = false;
    // The removal stands left of the || so that it runs for each name, even once changed is true.
    // A record that was read again is forgotten, so it is reported anew if it is set aside later.
    for (const QString &name : readNames)
        changed = skipped.remove(name) || changed;
    QStringList lines;
    QStringList names;
    int others = 0;
    for (const CloudDatabase::SetAsideDocument &document : setAside) {
        if (const auto known = skipped.constFind(document.recordName);
            known != skipped.cend() && *known == document.changeTag)
            continue; // this revision was reported before
        skipped.insert(document.recordName, document.changeTag);
        names.append(document.recordName);
        changed = true;
        const bool tooLarge = document.reason == CloudDatabase::SetAsideDocument::Reason::tooLarge;
        qCWarning(lcSync).noquote()
            << QStringLiteral("Sync set aside %1 %2 revision %3: %4")
                   .arg(document.recordType, document.recordName, document.changeTag,
                        tooLarge ? u"too large"_qs : u"unreadable"_qs);
        // A record with an empty type is listed by name like a note; other kinds are only counted.
        if (document.recordType != QLatin1StringView(SyncRecordTypes::note) &&
            !document.recordType.isEmpty()) {
            ++others;
            continue;
        }
        lines.append((tooLarge ? tr("“%1” is too large to sync.") : tr("“%1” couldn’t be read."))
                         .arg(setAsideNoteName(document)));
    }
    // A failed write is only logged: the map in memory still holds back repeats until the engine
    // is gone.
    if (changed)
        if (const auto written = writePrivateFileAtomically(skippedRecordsFilePath(),
                                                            SkippedRecordsFile::encode(skipped));
            !written)
            qCWarning(lcSync).noquote()
                << QStringLiteral("Could not keep the skipped sync records: %1").arg(written.error());
    // Reached with nothing to tell when all records were reported before or names were only
    // forgotten.
    if (lines.isEmpty() && others == 0)
        return;
    if (others > 0)
        lines.append(tr("%n other synced item(s) couldn’t be read.", nullptr, others));
    lines.append(tr("Your other notes keep syncing, and nothing on this computer was changed. "
                    "Mirvo tries again when it changes on another computer."));
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("Some Notes Were Left Out of Sync");
    // Each pull's notice shows, also while an earlier one is still open.
    alert.key = alert.message + u' ' + names.join(u' ');
    alert.informativeText = lines.join(u'\n');
    Q_EMIT alertRequested(alert);
}
