/*
 * Keeps the published keyword index in line with the store's notes. A change signal goes through a
 * digest or dark mode comparison to scheduleRebuild, which prunes the current index at once and
 * delays the full build; startBuild then gathers drafts from the store, the runner builds from
 * them, and finishBuild publishes the result. Each request takes a new number from m_buildCounter
 * and stops the work before it, so a late result is recognised and dropped. Publishing goes
 * through publish, which signals only when the index really differs.
 */
#include "store/keywords/KeywordIndexService.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/RecordIDs.h"
#include "platform/process/FreedHeap.h"
#include "platform/process/LaunchPhase.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/keywords/KeywordIndexBuildRunner.h"
#include "store/keywords/KeywordSources.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QSet>
#include <algorithm>
#include <utility>

namespace {

// `index` without the notes in `pruned`, the keywords they define and whatever named those.
KeywordIndex withoutNotes(const KeywordIndex &index, const QSet<QUuid> &pruned)
{
    // The order matters: the keywords go first, then the relations and summaries are checked
    // against those left. If note A defines keyword k and note B lists only k, pruning A removes
    // k, k's relations and B's summary as well.
    KeywordIndex kept = index.scoped(recordIDSet(index.notes) - pruned);
    kept.keywords.removeIf([&pruned](const KeywordIndex::Keyword &keyword) {
        return pruned.contains(keyword.definitionNoteID);
    });
    QSet<QString> keywordIDs;
    for (const KeywordIndex::Keyword &keyword : std::as_const(kept.keywords))
        keywordIDs.insert(keyword.id);
    kept.relations.removeIf([&keywordIDs](const KeywordIndex::Relation &relation) {
        return !keywordIDs.contains(relation.a) || !keywordIDs.contains(relation.b);
    });
    // A summary names only keywords the index still lists, and goes with its last one.
    for (KeywordIndex::NoteSummary &note : kept.notes)
        note.keywordIDs.removeIf(
            [&keywordIDs](const QString &id) { return !keywordIDs.contains(id); });
    kept.notes.removeIf(
        [](const KeywordIndex::NoteSummary &note) { return note.keywordIDs.isEmpty(); });
    return kept;
}

} // namespace

KeywordIndexService::KeywordIndexService(NoteStore &store, Scheduler &scheduler,
                                         KeywordIndexBuildRunner &runner, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_runner(runner),
      m_darkMode(store.preferences().isDarkMode)
{
    connect(&m_store, &NoteStore::notesChanged, this, &KeywordIndexService::notesDidChange);
    connect(&m_store, &NoteStore::preferencesChanged, this,
            &KeywordIndexService::preferencesDidChange);
    // No open note shows the index: a launch builds it once its windows have painted.
    LaunchPhase::afterLaunchPaint(this, [this] { notesDidChange(); });
}

KeywordIndexService::~KeywordIndexService()
{
    // A build still running holds its own drafts and stop token and nothing of this object, so it
    // can finish after the object is gone.
    cancelPendingWork();
}

quint64 KeywordIndexService::notesDigest(const QList<NoteRecord> &notes)
{
    // The running digest feeds into each step, so reordering the notes changes it too. Body text
    // is not hashed: an edit shows only through its modification time.
    size_t digest = qHash(notes.size());
    for (const NoteRecord &note : notes)
        digest =
            qHashMulti(digest, note.id, note.isLocked, note.modifiedAt.secondsSinceReference());
    return digest;
}

void KeywordIndexService::rebuildNow()
{
    // The digest is left as it was, so a note change that has not been signalled yet still
    // schedules its own rebuild.
    cancelPendingWork();
    startBuild(m_store.notes(), ++m_buildCounter);
}

void KeywordIndexService::notesDidChange()
{
    const QList<NoteRecord> &notes = m_store.notes();
    const quint64 digest = notesDigest(notes);
    if (assignIfChanged(m_lastDigest, digest))
        scheduleRebuild(notes);
}

void KeywordIndexService::preferencesDidChange(const AppPreferences &preferences)
{
    // The sources' colours follow dark mode.
    if (assignIfChanged(m_darkMode, preferences.isDarkMode))
        scheduleRebuild(m_store.notes());
}

void KeywordIndexService::cancelPendingWork()
{
    m_pendingWork.cancel();
    m_buildStop.request_stop();
}

void KeywordIndexService::scheduleRebuild(const QList<NoteRecord> &notes)
{
    cancelPendingWork();
    // If a second change comes during the delay, the first has number 1 and the second 2; a result
    // carrying 1 no longer matches the counter.
    const qint64 generation = ++m_buildCounter;
    prune(notes);
    m_pendingWork =
        m_scheduler.schedule(Clock::seconds(debounceSeconds), this,
                             [this, notes, generation] { startBuild(notes, generation); });
}

void KeywordIndexService::prune(const QList<NoteRecord> &notes)
{
    const QSet<QUuid> indexed = recordIDSet(m_index.notes);
    if (indexed.isEmpty())
        return;
    // Starts from every indexed note and takes out those still present and unlocked. With A, B and
    // C indexed and a list holding A unlocked and B locked, B and C remain to be pruned.
    QSet<QUuid> pruned = indexed;
    for (const NoteRecord &note : notes) {
        if (!note.isLocked)
            pruned.remove(note.id);
        // Puts back a note whose time differs from the one it was indexed at and that has redacted
        // text. The store is asked last, so unchanged notes cost no lookup.
        const auto version = m_indexedVersions.constFind(note.id);
        if (version != m_indexedVersions.cend() && *version != note.modifiedAt &&
            m_store.redactedBodyText(note))
            pruned.insert(note.id);
    }
    // The version table can still name notes that an earlier prune took out of the index; this
    // drops them again.
    pruned.intersect(indexed);
    if (!pruned.isEmpty())
        publish(withoutNotes(m_index, pruned));
}

void KeywordIndexService::startBuild(const QList<NoteRecord> &notes, qint64 generation)
{
    m_pendingWork = {};
    // Only a pill makes a keyword: without one the index is empty whatever the bodies hold, and
    // reading, cutting and tokenizing every note would be thrown away.
    const bool anyPill = std::ranges::any_of(notes, [](const NoteRecord &note) {
        return !note.isLocked && !note.inlineKeywords.isEmpty();
    });
    const QList<KeywordSources::Draft> drafts =
        anyPill ? KeywordSources::gather(notes, m_store) : QList<KeywordSources::Draft>();
    // Taken from the drafts, so the times match the text the build really works on.
    QHash<QUuid, Date> versions;
    for (const KeywordSources::Draft &draft : drafts)
        versions.insert(draft.source.noteID, draft.source.modifiedAt);
    // The callers have already asked the old source to stop, and a stop cannot be taken back, so
    // the new build needs a fresh one.
    m_buildStop = std::stop_source();
    const std::stop_token stop = m_buildStop.get_token();
    m_runner.run(
        [drafts](std::stop_token token) {
            return KeywordIndex::build(KeywordSources::cut(drafts, token), token);
        },
        stop, this,
        [this, versions, generation, stop](KeywordIndex result) {
            finishBuild(std::move(result), versions, generation, stop);
        });
}

void KeywordIndexService::finishBuild(KeywordIndex result, const QHash<QUuid, Date> &versions,
                                      qint64 generation, const std::stop_token &stop)
{
    // A stopped build may hand back an incomplete index, so its result is dropped before it can
    // touch any state.
    if (stop.stop_requested() || generation != m_buildCounter)
        return;
    // Collected before the result is moved into publish.
    const QSet<QUuid> listed = recordIDSet(result.notes);
    // The times are renewed even when publish finds the index unchanged. Otherwise prune would
    // keep seeing a redacted note as edited and remove it at the next change.
    m_indexedVersions = versions;
    m_indexedVersions.removeIf([&listed](const QHash<QUuid, Date>::iterator &version) {
        return !listed.contains(version.key());
    });
    publish(std::move(result));
    // The first build reads every note, after the launch gave its own freed memory back: what
    // the build thread freed stays resident in its arena until given back too.
    if (!std::exchange(m_builtOnce, true))
        FreedHeap::returnToSystem();
}

void KeywordIndexService::publish(KeywordIndex index)
{
    if (index == m_index)
        return;
    // Assigned before the signal, so a listener that calls index() sees the new one.
    m_index = std::move(index);
    Q_EMIT indexChanged();
}
