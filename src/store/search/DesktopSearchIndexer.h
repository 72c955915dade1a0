#pragma once

#include "platform/search/DesktopSearchItems.h"
#include "store/StoreLinks.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class NoteStore;
class Scheduler;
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
class DesktopSearchIndexer final : public QObject, public SearchIndexLink
{
    Q_OBJECT

public:
    static constexpr int indexVersion = 5;
    static constexpr int laterBatchSize = 32;
    static constexpr int descriptionLength = 200;
    static constexpr auto indexVersionKey = "Mirvo.spotlightIndexVersion";

    DesktopSearchIndexer(DesktopSearchItems &items, Scheduler &scheduler, UserDefaults &defaults);

    void attach(NoteStore &store) { m_store = &store; }
    // The item table's writes; a test lends one that fails.
    std::function<bool(const QList<DesktopSearchItem> &)> writeItems;

    bool canIndexNow() const override;
    void indexNotes(const QList<NoteRecord> &notes,
                    std::function<void(bool succeeded)> completion) override;
    void deleteItems(const QList<QUuid> &noteIDs) override;
    void deleteAllItems() override;
    void setIndexingEnabled(bool enabled, const QList<NoteRecord> &notes) override;
    // Indexes every note when the stored version is older than this one's.
    void reindexIfNeeded(const QList<NoteRecord> &notes);

    bool indexRequestInFlight() const { return m_inFlight; }
    const SearchRetryBackoff &backoff() const { return m_backoff; }

    // The item of one note; `redactedBody` is its body with blacked-out runs masked, none when
    // it has none.
    static DesktopSearchItem itemFor(const NoteRecord &note,
                                     const std::optional<QString> &redactedBody);

private:
    double uptime() const;
    void runBatch(QList<QUuid> remaining, int batchSize,
                  std::function<void(bool succeeded)> completion);

    DesktopSearchItems &m_items;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    QPointer<NoteStore> m_store;
    SearchRetryBackoff m_backoff;
    bool m_inFlight = false;
};
