#include "store/search/DesktopSearchIndexer.h"

#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPromise>
#include <QtCore/QSet>
#include <QtCore/QTextBoundaryFinder>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace {

QString lockedNoteText()
{
    return QCoreApplication::translate("DesktopSearch", "Locked note");
}

QString canonicalID(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The first characters as a reader counts them, never half of one. Only a beginning of the text
// is read, longer until it holds them all: a break before its end is one in the whole text too,
// as no break depends on what follows it.
QString leadingCharacters(const QString &text, int count)
{
    for (qsizetype window = 4 * qsizetype(count);; window *= 2) {
        const QStringView beginning = QStringView(text).left(window);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, beginning.data(),
                                      beginning.size());
        int seen = 0;
        while (seen < count && graphemes.toNextBoundary() >= 0)
            ++seen;
        if (beginning.size() == text.size())
            return seen < count ? text : text.left(graphemes.position());
        if (seen == count && graphemes.position() < beginning.size())
            return text.left(graphemes.position());
    }
}

} // namespace

void SearchRetryBackoff::recordFailure(double uptime)
{
    const int d = consecutiveFailures;
    const double pause = std::min(std::pow(2.0, std::min(d, 20)) * initialDelay, maximumDelay);
    consecutiveFailures = std::min(d + 1, maximumFailures);
    retryAfterUptime = uptime + pause;
}

DesktopSearchIndexer::DesktopSearchIndexer(DesktopSearchItems &items, Scheduler &scheduler,
                                           UserDefaults &defaults)
    : m_items(items)
    , m_scheduler(scheduler)
    , m_defaults(defaults)
{
    writeItems = [this](const QList<DesktopSearchItem> &batch, std::function<void(bool)> written) {
        writeLater(m_items.upsertLater(batch), std::move(written));
    };
}

struct DesktopSearchIndexer::ItemsReader
{
    std::thread thread;
    QList<NoteRecord> notes; // what the rebuild indexes once the file is read
    bool reindexes = true;   // false once the items were all deleted meanwhile
};

DesktopSearchIndexer::~DesktopSearchIndexer()
{
    if (!m_itemsReader)
        return;
    // The read touches nothing of this object: an ending program is not held up by a large file.
    if (m_terminating)
        m_itemsReader->thread.detach();
    else
        m_itemsReader->thread.join();
}

void DesktopSearchIndexer::writeLater(DesktopSearchItems::FileWrite write,
                                      std::function<void(bool written)> written)
{
    // A table in memory only has nothing to wait for.
    if (m_items.filePath().isEmpty()) {
        const bool succeeded = write();
        if (written)
            written(succeeded);
        return;
    }
    if (!m_writes)
        m_writes = std::make_unique<SerialQueue>(u"com.mirvo.desktop-search"_qs);
    ++m_writesPending;
    m_writes->async([this, write = std::move(write), written = std::move(written)] {
        const bool succeeded = write();
        QMetaObject::invokeMethod(
            this,
            [this, succeeded, written] {
                --m_writesPending;
                if (written)
                    written(succeeded);
            },
            Qt::QueuedConnection);
    });
}

void DesktopSearchIndexer::willTerminate()
{
    m_terminating = true;
    m_items.abandonWrites();
    if (m_inFlight || m_writesPending > 0) {
        qCInfo(lcDesktopSearch) << "indexing left to the next launch";
        m_defaults.remove(indexVersionKey);
    }
}

double DesktopSearchIndexer::uptime() const
{
    return std::chrono::duration<double>(m_scheduler.clock().monotonicNow().time_since_epoch())
        .count();
}

bool DesktopSearchIndexer::canIndexNow() const
{
    return !m_inFlight && uptime() >= m_backoff.retryAfterUptime;
}

void DesktopSearchIndexer::indexNotes(const QList<NoteRecord> &notes,
                                      std::function<void(bool succeeded)> completion)
{
    if (notes.isEmpty()) {
        if (completion)
            completion(true);
        return;
    }
    if (m_terminating) {
        m_defaults.remove(indexVersionKey);
        return;
    }
    if (!canIndexNow())
        return;
    m_inFlight = true;
    QList<QUuid> ids;
    ids.reserve(notes.size());
    for (const NoteRecord &note : notes)
        ids.append(note.id);
    runBatch(std::move(ids), 1, std::move(completion));
}

void DesktopSearchIndexer::runBatch(QList<QUuid> remaining, int batchSize,
                                    std::function<void(bool succeeded)> completion)
{
    while (true) {
        if (remaining.isEmpty() || !m_store) {
            m_inFlight = false;
            m_backoff = {};
            if (completion)
                completion(true);
            return;
        }
        const qsizetype take = std::min<qsizetype>(std::max(batchSize, 1), remaining.size());
        // Most notes have no rich-text file: one listing per batch spares each of them two
        // failed opens. Nothing writes rich text while the batch is read.
        const RichTextSidecars::Listing listing = m_store->richTextListing();
        QList<DesktopSearchItem> batch;
        for (qsizetype i = 0; i < take; ++i) {
            // Read afresh: a note deleted since it was queued has no item.
            if (const std::optional<NoteRecord> note = m_store->noteByID(remaining[i]))
                batch.append(itemFor(*note, note->isLocked
                                                ? std::nullopt
                                                : m_store->redactedBodyText(*note, &listing)));
        }
        remaining.remove(0, take);
        if (batch.isEmpty())
            continue;
        writeItems(batch, [this, remaining = std::move(remaining),
                           completion = std::move(completion)](bool written) mutable {
            // The outcome is handled on a later turn, as an index's answer would be.
            m_scheduler.post(this, [this, written, remaining = std::move(remaining),
                                    completion = std::move(completion)]() mutable {
                if (m_terminating)
                    return;
                if (!written) {
                    m_inFlight = false;
                    m_backoff.recordFailure(uptime());
                    qCCritical(lcDesktopSearch)
                        << "desktop search index failed; retries are temporarily paused: the search items"
                        << "could not be written to" << m_items.filePath();
                    if (completion)
                        completion(false);
                    return;
                }
                runBatch(std::move(remaining), laterBatchSize, std::move(completion));
            });
        });
        return;
    }
}

DesktopSearchItem DesktopSearchIndexer::itemFor(const NoteRecord &note,
                                                const std::optional<QString> &redactedBody)
{
    DesktopSearchItem item;
    item.id = canonicalID(note.id);
    item.modifiedAt = note.modifiedAt.unixSeconds();
    if (note.isLocked) {
        const QString title = note.title.trimmed();
        item.title = title.isEmpty() ? lockedNoteText() : title;
        item.description = lockedNoteText();
        return item;
    }
    if (redactedBody) {
        item.title = note.title.trimmed();
        if (item.title.isEmpty())
            item.title = NoteTitles::fromBodyText(*redactedBody).value_or(u"Untitled"_qs);
    } else {
        item.title = note.displayTitle();
    }
    item.text = note.searchableTexts(redactedBody, !redactedBody);
    item.description = leadingCharacters(item.text, descriptionLength);
    return item;
}

void DesktopSearchIndexer::deleteItems(const QList<QUuid> &noteIDs)
{
    QStringList ids;
    for (const QUuid &id : noteIDs)
        ids.append(canonicalID(id));
    removeItems(ids);
}

void DesktopSearchIndexer::removeItems(const QStringList &ids)
{
    writeLater(m_items.removeLater(ids), [this](bool written) {
        if (!written && !m_terminating)
            qCCritical(lcDesktopSearch) << "desktop search deindex failed: the search items could not be written";
    });
}

void DesktopSearchIndexer::deleteAllItems()
{
    if (m_itemsReader)
        m_itemsReader->reindexes = false;
    writeLater(m_items.clearLater(), [this](bool written) {
        if (!written && !m_terminating)
            qCCritical(lcDesktopSearch) << "desktop search deindexAll failed: the search items could not be written";
    });
    m_defaults.remove(indexVersionKey);
}

void DesktopSearchIndexer::setIndexingEnabled(bool enabled, const QList<NoteRecord> &notes)
{
    if (!enabled) {
        deleteAllItems();
        return;
    }
    m_defaults.remove(indexVersionKey);
    reindexIfNeeded(notes);
}

void DesktopSearchIndexer::reindexIfNeeded(const QList<NoteRecord> &notes)
{
    if (m_defaults.value<int>(indexVersionKey, 0) > indexVersion - 1)
        return;
    qCInfo(lcDesktopSearch) << "indexing every note:" << notes.size();
    if (m_itemsReader) {
        // The run under way takes this list: it may follow a switch off and on meanwhile.
        m_itemsReader->notes = notes;
        m_itemsReader->reindexes = true;
    } else if (!m_items.isLoaded() && !m_items.filePath().isEmpty()) {
        readItemsThenReindex(notes);
    } else {
        reindexEvery(notes);
    }
}

void DesktopSearchIndexer::readItemsThenReindex(const QList<NoteRecord> &notes)
{
    // A change handed over meanwhile waits for this run; a note it does not list is indexed at
    // its next save, as during the run's batches. A query meanwhile reads the file itself, and
    // this reading is then dropped.
    m_inFlight = true;
    QPromise<DesktopSearchItemsFile::Reading> promise;
    auto *watcher = new QFutureWatcher<DesktopSearchItemsFile::Reading>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_itemsReader->thread.join();
        const std::unique_ptr<ItemsReader> reader = std::exchange(m_itemsReader, nullptr);
        if (m_terminating)
            return;
        m_items.adopt(watcher->result());
        m_inFlight = false;
        if (reader->reindexes)
            reindexEvery(reader->notes);
    });
    watcher->setFuture(promise.future());
    m_itemsReader = std::make_unique<ItemsReader>();
    m_itemsReader->notes = notes;
    // A thread of its own, not Qt's pool: the application waits for the pool as it ends.
    m_itemsReader->thread =
        std::thread([promise = std::move(promise), path = m_items.filePath()]() mutable {
            promise.start();
            promise.addResult(DesktopSearchItemsFile::readFrom(path));
            promise.finish();
        });
}

void DesktopSearchIndexer::reindexEvery(const QList<NoteRecord> &notes)
{
    QSet<QString> noteIDs;
    for (const NoteRecord &note : notes)
        noteIDs.insert(canonicalID(note.id));
    QStringList gone = m_items.ids();
    gone.removeIf([&noteIDs](const QString &id) { return noteIDs.contains(id); });
    if (!gone.isEmpty())
        removeItems(gone);
    QPointer<DesktopSearchIndexer> self(this);
    indexNotes(notes, [self](bool succeeded) {
        if (!succeeded || !self)
            return;
        self->m_scheduler.post(self, [self] { self->m_defaults.setValue(indexVersionKey, indexVersion); });
    });
}
