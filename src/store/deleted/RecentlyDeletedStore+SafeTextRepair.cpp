#include "store/deleted/RecentlyDeletedStore.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"
#include "model/richtext/RedactedText.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"
#include "store/deleted/RecentlyDeletedFiles.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFuture>

namespace Files = RecentlyDeletedFiles;

// One run of the repair: the packages are read on a worker thread, each entry is made again
// on the main thread with a turn of the main loop between entries, and the "entry.json" files
// are rewritten on a worker thread. Deleting the run cancels it: work already on a worker
// finishes, but nothing of its result is taken.
class RecentlyDeletedStore::SafeTextRepair : public QObject
{
public:
    SafeTextRepair(RecentlyDeletedStore &store, QHash<QUuid, DeletedNoteEntry> candidates)
        : QObject(&store), m_store(store), m_candidates(std::move(candidates))
    {}

    void start()
    {
        QtConcurrent::run(&Files::loadPayloads, m_candidates.keys(), m_store.m_root)
            .then(this, [this](QList<Files::Payload> payloads) {
                m_payloads = std::move(payloads);
                repairNext();
            });
    }

private:
    void repairNext()
    {
        if (m_next == m_payloads.size()) {
            writeEntries();
            return;
        }
        const Files::Payload &payload = m_payloads.at(m_next++);
        const auto candidate = m_candidates.constFind(payload.id);
        if (candidate != m_candidates.cend()) {
            const DeletedNoteEntry repaired =
                repairingSafeText(*candidate, payload.noteData, payload.richTextData);
            m_repaired.insert(payload.id, repaired);
            m_writes.append(Files::EntryWrite{Files::packagePath(m_store.m_root, payload.id),
                                              candidate->deletedAt, Files::encodeEntry(repaired)});
        }
        // Other work of the store runs between entries.
        m_store.m_scheduler.post(this, [this] { repairNext(); });
    }

    void writeEntries()
    {
        QtConcurrent::run(&Files::writeEntries, m_writes).then(this, [this](QSet<QUuid> written) {
            m_store.finishSafeTextRepair(m_candidates, m_repaired, written);
        });
    }

    RecentlyDeletedStore &m_store;
    QHash<QUuid, DeletedNoteEntry> m_candidates;
    QList<Files::Payload> m_payloads;
    qsizetype m_next = 0;
    QHash<QUuid, DeletedNoteEntry> m_repaired;
    QList<Files::EntryWrite> m_writes;
};

void RecentlyDeletedStore::startSafeTextRepair(QHash<QUuid, DeletedNoteEntry> candidates)
{
    cancelSafeTextRepair();
    m_repair = new SafeTextRepair(*this, std::move(candidates));
    m_repair->start();
}

void RecentlyDeletedStore::cancelSafeTextRepair()
{
    delete m_repair;
    m_repair = nullptr;
}

void RecentlyDeletedStore::finishSafeTextRepair(const QHash<QUuid, DeletedNoteEntry> &candidates,
                                                const QHash<QUuid, DeletedNoteEntry> &repaired,
                                                const QSet<QUuid> &written)
{
    // Entries restored, removed or deleted anew meanwhile keep what they are now.
    QList<DeletedNoteEntry> entries = m_entries;
    for (DeletedNoteEntry &entry : entries) {
        const auto made = repaired.constFind(entry.id);
        if (written.contains(entry.id) && made != repaired.cend() &&
            made->deletedAt == entry.deletedAt)
            entry = *made;
    }
    Files::sortNewestFirst(entries);
    publish(std::move(entries));

    bool remaining = false;
    for (auto it = candidates.cbegin(); it != candidates.cend() && !remaining; ++it) {
        const auto listed = entryByID(it.key());
        remaining = !written.contains(it.key()) && listed && listed->deletedAt == it->deletedAt;
    }
    m_isSafeTextRepairPending = remaining;
    m_repair->deleteLater(); // its call is still on the stack
    m_repair = nullptr;
    if (auto saved = saveIndex(); !saved)
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Recently Deleted safe-text migration index write failed: %1")
                   .arg(saved.error().describe());
}

DeletedNoteEntry
RecentlyDeletedStore::repairingSafeText(const DeletedNoteEntry &entry,
                                        const std::optional<QByteArray> &noteData,
                                        const std::optional<QByteArray> &richTextData)
{
    std::optional<NoteRecord> note;
    if (noteData)
        if (auto package = DeletedNotePackage::decode(*noteData))
            note = std::move(package->note);
    const auto shown = [](const QString &title) {
        return title == NoteTitles::untitled ? DeletedNoteEntry::localizedUntitled() : title;
    };
    const QString ownTitle =
        note ? TextCharacters::trimmedWhitespaceAndNewlines(note->title) : QString();

    if (entry.isLocked) {
        // Nothing of a sealed body is shown.
        return entry.replacingText(
            ownTitle.isEmpty() ? DeletedNoteEntry::localizedUntitled() : ownTitle, QString());
    }
    if (const std::optional<QString> masked = RedactedText::bodyOverride(richTextData)) {
        QString title = DeletedNoteEntry::localizedUntitled();
        if (note)
            title = shown(!ownTitle.isEmpty() ? ownTitle
                                              : NoteTitles::fromBodyText(*masked).value_or(
                                                    NoteTitles::untitled.toString()));
        return entry.replacingText(title, DeletedNoteEntry::makePreview(*masked));
    }
    // Nothing blacked out: the note's own title and plain text are safe to show. Without a
    // record there is no better source than the texts as stored.
    if (!note)
        return entry;
    return entry.replacingText(shown(note->displayTitle()),
                               DeletedNoteEntry::makePreview(note->text));
}
