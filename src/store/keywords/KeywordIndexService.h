#pragma once

#include "model/keywords/KeywordIndex.h"
#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>
#include <stop_token>

class KeywordIndexBuildRunner;
class NoteStore;
class Scheduler;
struct AppPreferences;
struct NoteRecord;

// Keeps one KeywordIndex in step with the notes store; the popover, the shelves and the graph
// read it. A change of the note list (by a digest of identifiers, lock flags and modification
// times) or of dark mode waits 0.3 s for the burst to end, then the store is read on the main
// thread (KeywordSources::gather) and the bodies are cut into paragraphs and the index built by
// the runner off it; a result that a newer request overtook is dropped, and one equal to the
// current index is not published.
//
// Hidden text never waits for the rebuild: on every change, the notes that went, were locked,
// or changed while carrying blacked-out text leave the published index at once, with the
// keywords they define and the relations of those. One instance lives beside the store.
class KeywordIndexService : public QObject
{
    Q_OBJECT

public:
    static constexpr double debounceSeconds = 0.3;

    // Schedules the first build at once, or once a launch's windows have painted: the store's
    // current notes count as a change.
    KeywordIndexService(NoteStore &store, Scheduler &scheduler, KeywordIndexBuildRunner &runner,
                        QObject *parent = nullptr);
    // Cancels the waiting rebuild and asks the running build to stop.
    ~KeywordIndexService() override;

    const KeywordIndex &index() const { return m_index; }

    // Rebuilds from the store's notes now: no debounce and no prune. After a keyword was
    // removed from every note, its undo, and when the graph opens.
    void rebuildNow();

    // Stands for what the index depends on in the note list; compared within one run only.
    static quint64 notesDigest(const QList<NoteRecord> &notes);

Q_SIGNALS:
    // After every assignment of `index`: a prune or a published build.
    void indexChanged();

private:
    void notesDidChange();
    void preferencesDidChange(const AppPreferences &preferences);
    // Prunes, then starts the build once the debounce has passed.
    void scheduleRebuild(const QList<NoteRecord> &notes);
    void cancelPendingWork();
    void prune(const QList<NoteRecord> &notes);
    void startBuild(const QList<NoteRecord> &notes, qint64 generation);
    // `versions`: the modification time of each note the build read.
    void finishBuild(KeywordIndex result, const QHash<QUuid, Date> &versions, qint64 generation,
                     const std::stop_token &stop);
    void publish(KeywordIndex index);

    NoteStore &m_store;
    Scheduler &m_scheduler;
    KeywordIndexBuildRunner &m_runner;
    KeywordIndex m_index;
    std::optional<quint64> m_lastDigest;
    bool m_darkMode = false;
    ScheduledWork m_pendingWork;
    std::stop_source m_buildStop;
    qint64 m_buildCounter = 0;
    // For each note of the last built index, the modification time it was built from.
    QHash<QUuid, Date> m_indexedVersions;
    bool m_builtOnce = false;
};
