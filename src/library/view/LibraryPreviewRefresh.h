#pragma once

#include "model/previews/NotePreview.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

class LibraryServices;
class QObject;
struct CardPreviewRefreshStamp;
struct NoteRecord;

// Keeps the card grid's previews up to date without building them all again: one refresh at a
// time, run on the next turn when something is missing or the user acted, 0.15 s later when only
// notes changed (a burst of saves makes one). A pass keeps the previews whose stamp is unchanged,
// builds the missing ones in one batch and warms the bodies of those built without one in 8 ms
// slices, then asks for another pass. Each schedule bumps the generation, so a pass or a warm-up
// in flight for an older one does nothing.
class LibraryPreviewRefresh
{
public:
    static constexpr double coalesceSeconds = 0.15;

    // What the refresh reads of the window.
    struct Host
    {
        // The window shows and the cards are the view in force.
        std::function<bool()> isShowingCards;
        // The shown section's notes, in section order.
        std::function<QList<NoteRecord>()> sectionNotes;
        // One stamp per note of the store, in store order.
        std::function<QList<CardPreviewRefreshStamp>()> currentStamps;
        // The previews changed: the cards are drawn again.
        std::function<void()> previewsChanged;
    };

    // `stamps` is the view state's record of what each kept preview was built from.
    LibraryPreviewRefresh(LibraryServices &services, QObject *context, Host host,
                          QHash<QUuid, CardPreviewRefreshStamp> &stamps);
    ~LibraryPreviewRefresh();

    void schedule(bool force);
    void cancel();
    // Schedules an unforced refresh when a note's stamp changed since the last look.
    void notesMayHaveChanged();
    // Previews drawn under a lock are dropped and built again under the lock as it is now.
    void unlockedNotesDidChange();
    // As the content comes on screen: keeps only the previews still valid; true when every note
    // of the section has one (a section without notes too).
    bool keepValidPreviews();
    // Drops the previews and stamps of locked notes (the window hid).
    void dropLockedPreviews();
    // Drops everything (the window closed, memory is short).
    void forgetAll();

    void refresh(int generation);
    bool isCurrent(int generation) const;
    bool noteNeedsCardPreview(const QUuid &noteID) const;

    const QHash<QUuid, NotePreview> &previews() const { return m_previews; }
    int generation() const { return m_generation; }
    bool isScheduled() const { return m_work.isPending(); }
    // Bumped whenever the previews change, so what is drawn from them knows to rebuild.
    quint64 revision() const { return m_revision; }

private:
    void warmBodies(int generation, const QList<NoteRecord> &sectionNotes);
    void setPreviews(QHash<QUuid, NotePreview> previews, bool rebuilt);

    LibraryServices &m_services;
    QObject *m_context;
    Host m_host;
    QHash<QUuid, CardPreviewRefreshStamp> &m_stamps;
    QHash<QUuid, NotePreview> m_previews;
    QList<CardPreviewRefreshStamp> m_lastSeenStamps;
    // The placeholders the last pass ended with and could not warm: the same again asks for no
    // further pass, or passes would follow one another without end.
    QList<QUuid> m_unwarmablePlaceholders;
    ScheduledWork m_work;
    int m_generation = 0;
    quint64 m_revision = 0;
};
