/*
 * Keeps a hash of card previews in step with the notes. schedule queues one pass, refresh keeps
 * what still matches its stamp and builds the rest, and warmBodies has missing bodies made and
 * then schedules another pass. The stamps, shared with the view state, say what the kept previews
 * were built from, so the two are trimmed together. A preview with content version 0 is a
 * placeholder, which no pass carries over. The generation number tells late callbacks whether they
 * still count.
 */
#include "library/view/LibraryPreviewRefresh.h"

#include "library/view/LibraryViewState.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "windows/services/LibraryServices.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <algorithm>

namespace {

QHash<QUuid, CardPreviewRefreshStamp> stampsByNote(const QList<CardPreviewRefreshStamp> &stamps)
{
    QHash<QUuid, CardPreviewRefreshStamp> byNote;
    for (const CardPreviewRefreshStamp &stamp : stamps)
        byNote.insert(stamp.id, stamp); // a later twin wins
    return byNote;
}

} // namespace

// `stamps` is held by reference: its owner must outlive this object and sees each change made
// here.
LibraryPreviewRefresh::LibraryPreviewRefresh(LibraryServices &services, QObject *context, Host host,
                                             QHash<QUuid, CardPreviewRefreshStamp> &stamps)
    : m_services(services), m_context(context), m_host(std::move(host)), m_stamps(stamps)
{}

LibraryPreviewRefresh::~LibraryPreviewRefresh() = default;

// An unforced call joins the pass already waiting. A forced one replaces it: a pass due in 0.15 s
// is cancelled and a new one queued without delay.
void LibraryPreviewRefresh::schedule(bool force)
{
    if (!m_host.isShowingCards()) {
        cancel();
        return;
    }
    // The refresh already waiting covers a change of the notes.
    if (!force && m_work.isPending())
        return;
    m_work.cancel();
    const int generation = ++m_generation;
    const QList<NoteRecord> notes = m_host.sectionNotes();
    const bool needsPreview = std::ranges::any_of(
        notes, [this](const NoteRecord &note) { return noteNeedsCardPreview(note.id); });
    const bool soon = needsPreview || force || m_previews.isEmpty();
    m_work = m_services.libraryScheduler().schedule(
        soon ? Clock::Duration::zero() : Clock::seconds(coalesceSeconds), m_context,
        [this, generation] { refresh(generation); });
}

void LibraryPreviewRefresh::cancel()
{
    // Passes and warm-ups in flight see the new generation and stop.
    m_work.cancel();
    ++m_generation;
}

// Compares with the last look, not with the stamps the previews were built from, so a signal that
// altered no stamp costs no pass.
void LibraryPreviewRefresh::notesMayHaveChanged()
{
    QList<CardPreviewRefreshStamp> stamps = m_host.currentStamps();
    if (stamps == m_lastSeenStamps)
        return;
    m_lastSeenStamps = std::move(stamps);
    schedule(false);
}

void LibraryPreviewRefresh::unlockedNotesDidChange()
{
    QHash<QUuid, NotePreview> kept = m_previews;
    for (auto preview = kept.begin(); preview != kept.end();) {
        if (preview->isLocked) {
            m_stamps.remove(preview.key());
            preview = kept.erase(preview);
        } else {
            ++preview;
        }
    }
    setPreviews(std::move(kept), false);
    schedule(true);
}

// Stale previews are dropped here and none are built. Returns false at once, dropping nothing,
// away from the cards or with no previews held.
bool LibraryPreviewRefresh::keepValidPreviews()
{
    if (!m_host.isShowingCards() || m_previews.isEmpty())
        return false;
    const QHash<QUuid, CardPreviewRefreshStamp> current = stampsByNote(m_host.currentStamps());
    QHash<QUuid, NotePreview> kept;
    for (auto preview = m_previews.cbegin(); preview != m_previews.cend(); ++preview) {
        const auto stored = m_stamps.constFind(preview.key());
        const auto now = current.constFind(preview.key());
        const bool storedFound = stored != m_stamps.cend();
        const bool nowFound = now != current.cend();
        // A note with no stamp on either side counts as unchanged; a stamp on one side only does
        // not. refresh is stricter and wants both.
        const bool sameStamp = storedFound == nowFound && (!storedFound || *stored == *now);
        if (sameStamp && preview->contentVersion != 0)
            kept.insert(preview.key(), *preview);
    }
    for (auto stamp = m_stamps.begin(); stamp != m_stamps.end();) {
        if (kept.contains(stamp.key()))
            ++stamp;
        else
            stamp = m_stamps.erase(stamp);
    }
    setPreviews(std::move(kept), false);
    return std::ranges::all_of(m_host.sectionNotes(), [this](const NoteRecord &note) {
        return m_previews.contains(note.id);
    });
}

// A lock noted in either the stamp or the preview is enough to drop both. No new pass is asked
// for.
void LibraryPreviewRefresh::dropLockedPreviews()
{
    QHash<QUuid, NotePreview> kept = m_previews;
    for (auto stamp = m_stamps.begin(); stamp != m_stamps.end();) {
        const auto preview = kept.constFind(stamp.key());
        if (stamp->isLocked || (preview != kept.cend() && preview->isLocked)) {
            kept.remove(stamp.key());
            stamp = m_stamps.erase(stamp);
        } else {
            ++stamp;
        }
    }
    setPreviews(std::move(kept), false);
}

// Cancels first, so a pass or warm-up under way cannot fill the hash again. With the seen stamps
// cleared, the next look counts as a change as soon as there is a stamp to see.
void LibraryPreviewRefresh::forgetAll()
{
    cancel();
    m_stamps.clear();
    m_lastSeenStamps.clear();
    m_unwarmablePlaceholders.clear();
    setPreviews({}, false);
}

bool LibraryPreviewRefresh::isCurrent(int generation) const
{
    return generation == m_generation && m_host.isShowingCards();
}

bool LibraryPreviewRefresh::noteNeedsCardPreview(const QUuid &noteID) const
{
    const auto preview = m_previews.constFind(noteID);
    return preview == m_previews.cend() || preview->contentVersion == 0;
}

void LibraryPreviewRefresh::refresh(int generation)
{
    // A pass for an older schedule leaves the newer work item alone.
    if (generation == m_generation)
        m_work = {};
    if (!isCurrent(generation))
        return;
    const QList<NoteRecord> notes = m_host.sectionNotes();
    const QHash<QUuid, CardPreviewRefreshStamp> current = stampsByNote(m_host.currentStamps());

    QHash<QUuid, NotePreview> kept;
    // Goes through all previews held, not just the section's, so notes of other sections keep
    // theirs while their stamps match.
    for (auto preview = m_previews.cbegin(); preview != m_previews.cend(); ++preview) {
        const auto now = current.constFind(preview.key());
        const auto stored = m_stamps.constFind(preview.key());
        if (now != current.cend() && stored != m_stamps.cend() && *now == *stored &&
            preview->contentVersion != 0)
            kept.insert(preview.key(), *preview);
    }
    QList<NoteRecord> missing;
    QSet<QUuid> missingIDs;
    for (const NoteRecord &note : notes) {
        // Two notes sharing an id get one preview: the later one's.
        if (kept.contains(note.id))
            continue;
        if (missingIDs.contains(note.id))
            missing.removeIf([&](const NoteRecord &other) { return other.id == note.id; });
        missingIDs.insert(note.id);
        missing.append(note);
    }
    if (!missing.isEmpty()) {
        const QHash<QUuid, NotePreview> built = m_services.libraryNotePreviews(missing);
        for (auto preview = built.cbegin(); preview != built.cend(); ++preview)
            kept.insert(preview.key(), *preview);
    }
    // Stamps stay only for previews held: with 100 notes and 12 previews, at most 12 stamps
    // remain.
    m_stamps.clear();
    for (auto stamp = current.cbegin(); stamp != current.cend(); ++stamp) {
        if (kept.contains(stamp.key()))
            m_stamps.insert(stamp.key(), *stamp);
    }
    // One stale preview of five built again leaves five, so the size alone would hide the change;
    // the flag tells setPreviews. This must come before warmBodies, which reads the new hash.
    setPreviews(std::move(kept), !missing.isEmpty());
    warmBodies(generation, notes);
}

void LibraryPreviewRefresh::warmBodies(int generation, const QList<NoteRecord> &sectionNotes)
{
    QList<QUuid> placeholders;
    for (const NoteRecord &note : sectionNotes) {
        const auto preview = m_previews.constFind(note.id);
        if (preview != m_previews.cend() && preview->contentVersion == 0)
            placeholders.append(note.id);
    }
    if (placeholders.isEmpty()) {
        m_unwarmablePlaceholders.clear();
        return;
    }
    // setPreviews has just called the host, which may have scheduled or cancelled in turn.
    if (!isCurrent(generation))
        return;
    QList<QUuid> toWarm;
    for (const NoteRecord &note : sectionNotes) {
        if (m_services.libraryPreviewBodyNeedsBuild(note))
            toWarm.append(note.id);
    }
    // With a lone placeholder A, the first pass records it and schedules; the next finds the same
    // list and stops.
    if (toWarm.isEmpty()) {
        // Placeholders no warm-up can fill: one more pass, not one after another.
        if (!assignIfChanged(m_unwarmablePlaceholders, placeholders))
            return;
        schedule(true);
        return;
    }
    m_unwarmablePlaceholders.clear();
    QPointer<QObject> context(m_context);
    // `context` is tested before `this` is used, as both may be gone when the services call back.
    // The pass scheduled at the end builds the placeholders anew.
    m_services.libraryWarmPreviewBodies(
        toWarm, [this, context, generation] { return context && isCurrent(generation); },
        [this, context, generation] {
            if (context && isCurrent(generation))
                schedule(true);
        });
}

void LibraryPreviewRefresh::setPreviews(QHash<QUuid, NotePreview> previews, bool rebuilt)
{
    // The previews kept are a part of those held: only a rebuild or a drop changes them. Their
    // equality looks at a few fields only, so it cannot tell.
    if (!rebuilt && previews.size() == m_previews.size())
        return;
    m_previews = std::move(previews);
    // Raised before the host is told, so the host already reads the new number.
    ++m_revision;
    if (m_host.previewsChanged)
        m_host.previewsChanged();
}
