#include "stacks/persistence/StackPersistence.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "model/values/Date.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StacksFileHold.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/ClosedStackSnapshotOfStack.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "store/stacks/StacksFile.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <algorithm>

namespace {

// A burst of stack changes is written once, this long after the last.
constexpr double saveDebounceSeconds = 0.5;
// A failed write is tried again after this, twice as long after each further failure.
constexpr double firstRetrySeconds = 1;
constexpr double longestRetrySeconds = 60;

using BubbledNote = StackPersistenceFile::BubbledNote;
using SpringRecord = StackPersistenceFile::SpringRecord;

// A flag that is on stays out of the file, which reads a missing one as on.
std::optional<bool> offOnly(const QHash<QUuid, bool> &flags, const QUuid &noteID)
{
    return flags.value(noteID, true) ? std::nullopt : std::optional<bool>(false);
}

// How far the anchor stands from its home while the column moved along with it for the time
// being (a display went away); none while it stands at home.
std::optional<Point> springHomeOffset(const StackRoom &room, const SpringController &spring)
{
    if (!spring.arrangedHomesTemporarilyTranslated || !spring.panel)
        return std::nullopt;
    const QWidget *anchor = spring.panel.data();
    const auto home = room.bubbles.displacedBubbleHomes.constFind(anchor);
    if (home == room.bubbles.displacedBubbleHomes.cend())
        return std::nullopt;
    const Point at = spring.panel->origin();
    return Point{home->x - at.x, home->y - at.y};
}

// Where a bubble at `origin` would stand had the Spring stayed at home: a docked member's
// bubble moved along with it, a pinned one stayed where the user put it.
Point springMemberHome(const StackRoom &room, const SpringMemberRef &member, Point origin)
{
    const SpringController *spring = room.registry.springStateIfMade();
    const std::optional<Point> offset = spring ? springHomeOffset(room, *spring) : std::nullopt;
    if (!offset || spring->pinnedMembers.contains(member) ||
        !room.registry.springDock().isSpringMember(member))
        return origin;
    return Point{origin.x + offset->x, origin.y + offset->y};
}

// The Spring's member for the stack of this id; none when it lists none.
std::optional<SpringMemberRef> springStackMember(const StackRoom &room, const QUuid &stackID)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return std::nullopt;
    for (const SpringMemberRef &member : spring->members()) {
        if (member.isStack() && member.id() == stackID)
            return member;
    }
    return std::nullopt;
}

// The notes shown as bubbles now, in the order of their ids so the file changes only with them.
QList<BubbledNote> liveBubbledNotes(const StackRoom &room)
{
    const StackBubbleRegistry &bubbles = room.bubbles;
    QList<BubbledNote> notes;
    for (auto it = bubbles.noteBubblePanels.cbegin(); it != bubbles.noteBubblePanels.cend(); ++it) {
        if (!*it)
            continue;
        const Point origin =
            springMemberHome(room, SpringMemberRef::note(it.key()),
                             bubbles.rememberedOrigin(it.key()).value_or((*it)->origin()));
        notes.append({it.key(), origin.x, origin.y, offOnly(bubbles.noteBubbleFloats, it.key()),
                      offOnly(bubbles.noteBubbleAllSpaces, it.key())});
    }
    std::ranges::sort(notes, {}, [](const BubbledNote &note) { return note.noteID; });
    return notes;
}

// A bubbled note the file listed and launch could not rebuild waits for its note to come back.
// It is forgotten once the note has a bubble again, shows as a window of its own, or is deleted
// for good.
void forgetSettledKeptBubbles(const StackRoom &room, const QSet<QUuid> &purged)
{
    if (!room.persistence.keptBubbledNotes)
        return;
    room.persistence.keptBubbledNotes->removeIf([&](const BubbledNote &note) {
        return room.bubbles.noteBubblePanels.value(note.noteID) ||
               room.windows.isNoteWindowVisible(note.noteID) || purged.contains(note.noteID);
    });
}

// The formed Spring as the file keeps it, at its home place; none without a live member.
std::optional<SpringRecord> formedSpringRecord(const StackRoom &room,
                                               const SpringController &spring)
{
    const QList<SpringMemberRef> live = room.registry.springDock().liveSpringMembers();
    if (live.isEmpty())
        return std::nullopt;
    SpringRecord record;
    for (const SpringMemberRef &member : live) {
        SpringRecord::Member saved;
        if (member.isStack())
            saved.stackID = member.id();
        else
            saved.noteID = member.id();
        if (spring.pinnedMembers.contains(member))
            saved.pinned = true;
        record.members.append(saved);
    }
    const QWidget *anchor = spring.panel.data();
    const Point origin = room.bubbles.displacedBubbleHomes.value(
        anchor, spring.panel->displayHome().origin.value_or(spring.panel->origin()));
    record.x = origin.x;
    record.y = origin.y;
    record.collapsed = spring.isCollapsed;
    record.arranged = spring.membersArranged;
    record.includesFan = spring.includesFan;
    record.revealOnHover = spring.revealOnHover;
    if (spring.snoozedUntil)
        record.snoozedUntil = spring.snoozedUntil->toQDateTime();
    if (spring.fanArrangedOrigin) {
        const Point offset = springHomeOffset(room, spring).value_or(Point{});
        record.fanX = spring.fanArrangedOrigin->x + offset.x;
        record.fanY = spring.fanArrangedOrigin->y + offset.y;
    }
    return record;
}

// The formed Spring's own record; without one, the record launch kept because it formed none.
std::optional<SpringRecord> currentSpringRecord(const StackRoom &room)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return room.persistence.keptSpring;
    return formedSpringRecord(room, *spring);
}

// Once a Spring is formed the kept record is done with.
std::optional<SpringRecord> springRecordToWrite(const StackRoom &room)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (spring && spring->exists())
        room.persistence.keptSpring.reset();
    return currentSpringRecord(room);
}

// What the tour's lessons borrowed is left out: the file keeps the desktop they found.
void leaveOutTourLoan(const SpringTourLoan &loan, StackPersistenceFile &file)
{
    if (!loan.noteWasBubble && file.bubbledNotes)
        file.bubbledNotes->removeIf(
            [&loan](const BubbledNote &note) { return note.noteID == loan.noteID; });
    file.spring = loan.springRecord;
}

} // namespace

StackPersistence::StackPersistence(const StackRoom &room) : room(room) {}

void StackPersistence::scheduleStackPersistence()
{
    ++room.persistence.scheduledSaveRequests;
    if (room.persistence.stackPersistenceWritesBlocked)
        return;
    room.persistence.stackPersistWork.cancel();
    QPointer<StackPersistence> self(this);
    room.persistence.stackPersistWork =
        room.windows.scheduler().schedule(Clock::seconds(saveDebounceSeconds), this, [self] {
            if (self)
                self->persistStacksNow();
        });
    if (room.persistence.hasFinishedInitialRestore &&
        !room.persistence.stackSaveSuspendedTermination) {
        room.persistence.saveToken = TerminationGuard::shared().holdPendingEdit();
        room.persistence.stackSaveSuspendedTermination = true;
    }
}

void StackPersistence::releaseSaveToken()
{
    if (!std::exchange(room.persistence.stackSaveSuspendedTermination, false))
        return;
    room.persistence.saveToken.release();
}

bool StackPersistence::stackWritesRefused() const
{
    return room.persistence.stackPersistenceWritesBlocked || room.windows.store().savesSuspended();
}

void StackPersistence::persistStacksNow()
{
    persistStacksNow(std::nullopt);
}

void StackPersistence::persistStacksNow(
    const std::optional<StackPersistenceFile::SpringRecord> &springOverride)
{
    ++room.persistence.immediateSaveRequests;
    room.persistence.stackPersistWork.cancel();
    room.persistence.stackPersistWork = {};
    if (stackWritesRefused()) {
        releaseSaveToken();
        return;
    }
    QList<StackPersistenceFile::Entry> live;
    for (const NoteStack *stack : std::as_const(room.stacks)) {
        if (auto entry = persistenceEntry(*stack))
            live.append(std::move(*entry));
    }
    room.savedStacks.mergeLiveEntries(live, room.windows.scheduler().clock().now().toQDateTime());
    const QSet<QUuid> purged = purgeableDeletedNoteIDs();
    if (!purged.isEmpty()) {
        // A fresh id excepts no entry.
        room.savedStacks.removeNotesFromOtherEntries(purged.values(), QUuid::createUuid());
        pruneSavedStacks(purged);
    }
    forgetSettledKeptBubbles(room, purged);

    StackPersistenceFile file;
    file.stacks = room.savedStacks.entries();
    file.bookmarks = room.savedStacks.bookmarks();
    file.bubbledNotes =
        liveBubbledNotes(room) + room.persistence.keptBubbledNotes.value_or(QList<BubbledNote>());
    file.spring = springOverride ? springOverride : springRecordToWrite(room);
    if (room.persistence.springTourLoan)
        leaveOutTourLoan(*room.persistence.springTourLoan, file);
    if (room.persistence.hasFinishedInitialRestore) {
        const StacksFile stacksFile(room.windows.store().paths().dataFolder);
        const auto written = room.persistence.storedBytes.save(
            StackPersistenceJson::encode(file),
            [&stacksFile](const QByteArray &bytes) { return stacksFile.write(bytes); });
        if (written) {
            room.persistence.lastStackPersistenceSnapshot = file;
            room.persistence.failedWrites = 0;
            if (room.savedStacks.saveError())
                room.savedStacks.setSaveError(std::nullopt);
        } else {
            // What failed; the alerts put their own sentence in front of it.
            room.savedStacks.setSaveError(written.error());
            qWarning().noquote()
                << QStringLiteral("Mirvo: failed to persist stacks: %1").arg(written.error());
            releaseSaveToken();
            retryFailedWrite();
            return;
        }
    }
    releaseSaveToken();
}

void StackPersistence::lendSpringToTour(const QUuid &noteID)
{
    if (room.persistence.springTourLoan || noteID.isNull())
        return;
    const SpringController *spring = room.registry.springStateIfMade();
    const bool formed = spring && spring->exists();
    room.persistence.springTourLoan =
        SpringTourLoan{noteID,
                       room.registry.stackBubbles().hasBubbleForNote(noteID),
                       formed,
                       formed && spring->includesFan,
                       formed && spring->revealOnHover,
                       formed && spring->isCollapsed,
                       currentSpringRecord(room)};
}

void StackPersistence::retryFailedWrite()
{
    // A full disk or a folder briefly out of reach passes; the wait grows to a minute.
    const double delay = std::min(
        firstRetrySeconds * (1 << std::min(room.persistence.failedWrites, 6)), longestRetrySeconds);
    ++room.persistence.failedWrites;
    QPointer<StackPersistence> self(this);
    room.persistence.stackPersistWork =
        room.windows.scheduler().schedule(Clock::seconds(delay), this, [self] {
            if (self)
                self->persistStacksNow();
        });
}

void StackPersistence::tellOnceStacksCannotBeKept()
{
    if (!room.persistence.heldBack || std::exchange(room.persistence.toldStacksCannotBeKept, true))
        return;
    room.windows.postAlert(stacksCannotBeKeptAlert(*room.persistence.heldBack));
}

QSet<QUuid> StackPersistence::purgeableDeletedNoteIDs() const
{
    NoteStore &store = room.windows.store();
    QSet<QUuid> purgeable;
    for (const QUuid &noteID : store.syncBookkeeping().deletedNoteIDs) {
        if (!store.noteExists(noteID))
            purgeable.insert(noteID);
    }
    return purgeable;
}

void StackPersistence::pruneSavedStacks(const QSet<QUuid> &noteIDs)
{
    if (noteIDs.isEmpty())
        return;
    QList<StackPersistenceFile::Entry> bookmarks = room.savedStacks.bookmarks();
    for (StackPersistenceFile::Entry &bookmark : bookmarks) {
        bookmark.orderedNoteIDs.removeIf([&](const QUuid &id) { return noteIDs.contains(id); });
        if (bookmark.memberEditSizes) {
            bookmark.memberEditSizes->removeIf(
                [&](const auto &size) { return noteIDs.contains(size.noteID); });
        }
    }
    room.savedStacks.setBookmarks(bookmarks);
}

std::optional<StackPersistenceFile::Entry>
StackPersistence::persistenceEntry(const NoteStack &stack) const
{
    if (stack.orderedNoteIDs.size() < 2)
        return std::nullopt;
    StackPersistenceFile::Entry entry;
    entry.id = stack.id;
    entry.orderedNoteIDs = stack.orderedNoteIDs;
    entry.name = stack.name;
    entry.folderID = stack.folderID;
    entry.membersFloatOnTop = stack.membersFloatOnTop;
    if (stack.membersGluedToDesktop)
        entry.membersGluedToDesktop = true;
    entry.membersShowOnAllSpaces = stack.membersShowOnAllSpaces;
    if (stack.isCollapsed)
        entry.isCollapsed = true;
    if (!stack.bubbleFloatsOnTop)
        entry.bubbleFloats = false;
    if (!stack.bubbleShowsOnAllSpaces)
        entry.bubbleAllSpaces = false;
    if (stack.bubbleOrigin) {
        const std::optional<SpringMemberRef> member = springStackMember(room, stack.id);
        const Point origin =
            member ? springMemberHome(room, *member, *stack.bubbleOrigin) : *stack.bubbleOrigin;
        entry.bubbleX = origin.x;
        entry.bubbleY = origin.y;
    }
    if (stack.ordinal >= 1)
        entry.ordinal = stack.ordinal;
    QList<StackPersistenceFile::Entry::MemberEditSize> sizes;
    for (const QUuid &member : stack.orderedNoteIDs) {
        const std::optional<Size> size = stack.memberRememberedSize(member);
        if (!size)
            continue;
        const StackPersistenceFile::Entry::MemberEditSize editSize{member, size->width,
                                                                   size->height};
        if (editSize.isUsable())
            sizes.append(editSize);
    }
    if (!sizes.isEmpty())
        entry.memberEditSizes = sizes;
    // How the stack stands, so that opening it again brings it back the same way.
    entry.presentation = closedStackSnapshot(stack, room.registry);
    return entry;
}

std::expected<void, FlushFailure> StackPersistence::flushForQuit()
{
    // A note fading out on close is closed before the file records it as a closed member.
    room.registry.memberMoves().finishCloseFadesNow();
    // A drag under way lands where the pointer is, a flight where it goes. The notes were
    // written before this flush, so the frames it records are written once more here (a
    // failure is the window manager's to report, its flush saw the same store).
    room.registry.stackDrag().finishStackDragsForQuit();
    room.windows.store().flushPendingSaves();
    // Written whether or not a save waits: the quit must find the file current.
    persistStacksNow();
    return {};
}
