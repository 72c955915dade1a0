#pragma once

#include "platform/process/FlushParticipant.h"
#include "platform/search/DesktopSearchItems.h"
#include "store/StoreLinks.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>
#include <optional>

class NoteStore;
class Scheduler;
class SerialQueue;
class UserDefaults;
struct NoteRecord;

// The pause before indexing runs again after failures: 5 s doubling up to 300 s, measured on
// the monotonic clock, cleared by the first run that reaches its end.
struct SearchRetryBackoff
{
    static constexpr double initialDelay = 5;
    static constexpr double maximumDelay = 300;
    static constexpr int maximumFailures = 21;

    int consecutiveFailures = 0;
    double retryAfterUptime = 0;

    void recordFailure(double uptime);
};

// Keeps the desktop search's items in step with the notes: one item per note, locked notes
// without their words, blacked-out text never. A run indexes one note first, then 32 at a
// time, each read afresh from the store; the index version says whether a launch rebuilds.
// The items file is written on a background queue, so that a large note's item never holds up
// the main thread; a quit abandons what is left of it and leaves the rebuild to the next launch.
// A rebuild reads the file on a thread of its own first, for the same reason; a quit does not
// wait for that read.
class DesktopSearchIndexer final : public QObject, public SearchIndexLink, public FlushParticipant
{
    Q_OBJECT

public:
    static constexpr int indexVersion = 5;
    static constexpr int laterBatchSize = 32;
    static constexpr int descriptionLength = 200;
    static constexpr auto indexVersionKey = "Mirvo.spotlightIndexVersion";

    DesktopSearchIndexer(DesktopSearchItems &items, Scheduler &scheduler, UserDefaults &defaults);
    // Waits for the writes still queued, and for the file's read unless the program is ending.
    ~DesktopSearchIndexer() override;

    void attach(NoteStore &store) { m_store = &store; }
    // The item table's writes: the table changes at once and `written` hears later, on the main
    // thread, whether the file took them; a test lends one that fails.
    std::function<void(const QList<DesktopSearchItem> &, std::function<void(bool written)>)>
        writeItems;

    bool canIndexNow() const override;
    void indexNotes(const QList<NoteRecord> &notes,
                    std::function<void(bool succeeded)> completion) override;
    void deleteItems(const QList<QUuid> &noteIDs) override;
    void deleteAllItems() override;
    void setIndexingEnabled(bool enabled, const QList<NoteRecord> &notes) override;
    // Indexes every note when the stored version is older than this one's, first removing the
    // items of notes not among them (a removal a quit left undone).
    void reindexIfNeeded(const QList<NoteRecord> &notes);

    std::expected<void, FlushFailure> flushForQuit() override { return {}; }
    // Abandons the writes left and the run under way; when there was any, the index version
    // goes, so the next launch indexes every note again.
    void willTerminate() override;

    bool indexRequestInFlight() const { return m_inFlight; }
    const SearchRetryBackoff &backoff() const { return m_backoff; }

    // The item of one note; `redactedBody` is its body with blacked-out runs masked, none when
    // it has none.
    static DesktopSearchItem itemFor(const NoteRecord &note,
                                     const std::optional<QString> &redactedBody);

private:
    double uptime() const;
    // Queues the file's part of a change; `written` hears on the main thread.
    void writeLater(DesktopSearchItems::FileWrite write, std::function<void(bool written)> written);
    void removeItems(const QStringList &ids);
    void readItemsThenReindex(const QList<NoteRecord> &notes);
    void reindexEvery(const QList<NoteRecord> &notes);
    void runBatch(QList<QUuid> remaining, int batchSize,
                  std::function<void(bool succeeded)> completion);

    DesktopSearchItems &m_items;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    QPointer<NoteStore> m_store;
    SearchRetryBackoff m_backoff;
    bool m_inFlight = false;
    bool m_terminating = false;
    int m_writesPending = 0;
    struct ItemsReader;
    std::unique_ptr<ItemsReader> m_itemsReader; // the file's read under way
    std::unique_ptr<SerialQueue> m_writes; // made on the first write, ended first
};
