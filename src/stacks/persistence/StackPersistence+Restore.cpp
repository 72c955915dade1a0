#include "stacks/persistence/StackPersistence.h"

#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "model/stacks/saved/StackRestoreSanitizer.h"
#include "model/values/Date.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StacksFileHold.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "store/stacks/StacksFile.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace {

using Entry = StackPersistenceFile::Entry;

// Files of this schema or later come from a newer Mirvo and are never rewritten.
constexpr int firstUnsupportedSchema = StackPersistenceFile::currentSchemaVersion + 1;
// Older files took a linked stack's title from its folder.
constexpr int lastFolderNamedSchema = 6;
constexpr int restoreRepairRetries = 16;
constexpr double restoreRepairDelay = 0.35;

QString cannotSaveText()
{
    return QCoreApplication::translate("StackController", "Your stack changes could not be saved.");
}

// Each bubbled note the store knows opens its window and collapses again where its bubble
// stood, without animation; the others are kept for the file until their notes come back.
// Then bubbles whose place lies on no display move aside, as after a display change.
void restoreBubbledNotes(const StackRoom &room,
                         const QList<StackPersistenceFile::BubbledNote> &notes)
{
    StackWindowServices &windows = room.windows;
    StackBubbleRegistry &bubbles = room.bubbles;
    QList<StackPersistenceFile::BubbledNote> kept;
    for (const StackPersistenceFile::BubbledNote &note : notes) {
        const QUuid &noteID = note.noteID;
        // A note the file lists twice keeps its first bubble.
        const bool hadBubble = bubbles.noteBubblePanels.value(noteID);
        if (!hadBubble && windows.store().noteExists(noteID) &&
            (windows.hasNoteWindow(noteID) || windows.openNoteWindow(noteID))) {
            if (note.floats)
                bubbles.noteBubbleFloats.insert(noteID, *note.floats);
            if (note.allSpaces)
                bubbles.noteBubbleAllSpaces.insert(noteID, *note.allSpaces);
            room.registry.stackBubbles().collapseNoteToBubble(noteID, Point{note.x, note.y}, false);
        }
        if (bubbles.noteBubblePanels.value(noteID))
            continue;
        bubbles.noteBubbleFloats.remove(noteID);
        bubbles.noteBubbleAllSpaces.remove(noteID);
        kept.append(note);
    }
    room.persistence.keptBubbledNotes = kept;
    room.registry.stackBubbles().displaceOffscreenBubbles();
    room.registry.stackBubbles().returnDisplacedBubbles();
}

// A stack saved collapsed goes back into its bubble without animation, its pile laid out
// around its last tucked member when the windows do not stand as one, so that it expands as a
// pile. A collapse held off by a sheet waits for it rather than lapsing.
void collapseRestoredStack(const StackRoom &room, NoteStack &stack, bool piled)
{
    if (!piled) {
        std::optional<QUuid> anchor = room.registry.pileGeometry().lastTuckedMemberID(stack);
        if (!anchor && !stack.orderedNoteIDs.isEmpty())
            anchor = stack.orderedNoteIDs.constLast();
        if (const std::optional<Rect> frame =
                anchor ? room.windows.noteWindowFrame(*anchor) : std::nullopt)
            room.registry.stackBubbles().seedPileLayout(stack, *frame);
    }
    room.registry.stackBubbles().collapseStack(stack, false);
    if (stack.pendingGeometryTransitionEvent == QStringLiteral("collapse"))
        stack.pendingGeometryTransitionExpiresAt.reset();
}

} // namespace

void StackPersistence::restoreStacks()
{
    const StacksFile file(room.windows.store().paths().dataFolder);
    const auto finish = [this] {
        room.persistence.hasFinishedInitialRestore = true;
    };
    const auto blockWrites = [this](StacksFileHold hold, bool showError) {
        room.persistence.stackPersistenceWritesBlocked = true;
        room.persistence.heldBack = hold;
        room.persistence.stackPersistWork.cancel();
        if (showError)
            room.savedStacks.setSaveError(cannotSaveText());
    };
    const auto bytes = file.read();
    if (!bytes) {
        blockWrites(StacksFileHold::unreadable, true);
        qWarning().noquote() << QStringLiteral(
                                    "Mirvo: stacks.json could not be read; writes disabled: %1")
                                    .arg(bytes.error());
        return finish();
    }
    if (!*bytes)
        return finish();
    if (const auto schema = StackPersistenceJson::readSchemaVersion(**bytes);
        schema && *schema >= firstUnsupportedSchema) {
        blockWrites(StacksFileHold::newerVersion, true);
        qWarning().noquote()
            << QStringLiteral(
                   "Mirvo: stacks.json schema %1 is newer than supported; writes disabled")
                   .arg(*schema);
        return finish();
    }
    const QDateTime now = room.windows.scheduler().clock().now().toQDateTime();
    auto decoded = StackPersistenceJson::read(**bytes);
    if (!decoded) {
        const auto moved = file.quarantine(now);
        if (moved) {
            qWarning().noquote() << QStringLiteral(
                                        "Mirvo: stacks.json failed to decode; quarantined as %1")
                                        .arg(*moved);
        } else {
            blockWrites(StacksFileHold::damagedNotSetAside, false);
            qWarning().noquote()
                << QStringLiteral("Mirvo: stacks.json could not be preserved; writes disabled: %1")
                       .arg(moved.error());
        }
        return finish();
    }
    if (decoded->unreadableRecords > 0) {
        // What could not be read is still in the bytes: they are kept before the first rewrite
        // drops it, and without that copy the file is not rewritten at all.
        const auto kept = file.keepCorruptCopy(now, **bytes);
        if (!kept) {
            blockWrites(StacksFileHold::damagedNotSetAside, true);
            qWarning().noquote()
                << QStringLiteral("Mirvo: stacks.json could not be preserved; writes disabled: %1")
                       .arg(kept.error());
            return finish();
        }
        qWarning().noquote()
            << QStringLiteral("Mirvo: %1 damaged records of stacks.json were left out; the file "
                              "was copied as %2")
                   .arg(decoded->unreadableRecords)
                   .arg(*kept);
    }
    StackPersistenceFile &read = decoded->file;
    if (read.schemaVersion < StackPersistenceFile::currentSchemaVersion) {
        if (const auto kept = file.keepPreSchemaBackup(read.schemaVersion, **bytes); !kept) {
            blockWrites(StacksFileHold::olderNotBackedUp, true);
            return finish();
        }
    }
    room.persistence.storedBytes.remember(**bytes);
    restoreEntries(std::move(read));
}

void StackPersistence::restoreEntries(StackPersistenceFile file)
{
    NoteStore &store = room.windows.store();
    QSet<QUuid> stackIDs;
    for (const Entry &entry : std::as_const(file.stacks))
        stackIDs.insert(entry.id);
    room.savedStacks.setBookmarks(
        SavedStackLibrary::repairBookmarks(file.bookmarks.value_or(QList<Entry>()), stackIDs));
    QSet<QUuid> listedNotes;
    QSet<qint64> usedOrdinals;
    for (const Entry &entry : std::as_const(file.stacks)) {
        for (const QUuid &noteID : entry.orderedNoteIDs)
            listedNotes.insert(noteID);
        if (entry.ordinal && *entry.ordinal >= 1)
            usedOrdinals.insert(*entry.ordinal);
    }
    QList<Entry> catalogue =
        StackRestoreSanitizer::sanitizeEntries(file.stacks, listedNotes, stackMemberLimit, 1);
    qint64 nextFree = 1;
    for (Entry &entry : catalogue) {
        if (!entry.ordinal || *entry.ordinal < 1) {
            while (usedOrdinals.contains(nextFree))
                ++nextFree;
            entry.ordinal = nextFree;
            usedOrdinals.insert(nextFree);
        }
        if (file.schemaVersion <= lastFolderNamedSchema && entry.folderID) {
            if (const auto folder = store.folderByID(*entry.folderID))
                entry.name = folder->name;
        }
    }
    QList<Entry> catalogued;
    for (const Entry &entry : std::as_const(catalogue))
        catalogued.append(catalogueEntry(entry));
    room.savedStacks.setEntries(catalogued);

    QSet<QUuid> looseNotes;
    for (const QUuid &noteID : room.windows.noteWindowIDs()) {
        if (isRestorableLooseNote(noteID))
            looseNotes.insert(noteID);
    }
    // The Spring never keeps a stack that is gone: one the file no longer holds, or whose
    // record did not read.
    if (file.spring) {
        QSet<QUuid> keptStacks;
        for (const Entry &entry : std::as_const(catalogue))
            keptStacks.insert(entry.id);
        file.spring->members.removeIf([&keptStacks](const auto &member) {
            return member.stackID && !keptStacks.contains(*member.stackID);
        });
    }
    // What the file held goes back unchanged unless a Spring forms from it.
    room.persistence.keptSpring = file.spring;

    const QList<Entry> live =
        StackRestoreSanitizer::sanitizeEntries(catalogue, looseNotes, stackMemberLimit, 2);
    const bool springEnabled = store.preferences().springEnabled;
    for (const Entry &entry : live) {
        QList<QUuid> members;
        for (const QUuid &noteID : entry.orderedNoteIDs) {
            if (isRestorableLooseNote(noteID))
                members.append(noteID);
        }
        if (members.size() < 2)
            continue;
        const bool collapsed = entry.isCollapsed.value_or(false);
        if (collapsed && !springEnabled) {
            // Without the Spring there is no bubble to come back as: the notes close rather
            // than stand loose on top of each other, and the record stays in the library.
            for (const QUuid &noteID : std::as_const(members))
                room.windows.closeWindowKeepingNote(noteID);
            continue;
        }
        auto *stack = new NoteStack(entry.id, room.windows, this);
        stack->orderedNoteIDs = members;
        stack->name = entry.name;
        stack->ordinal = entry.ordinal.value_or(0);
        stack->folderID = entry.folderID;
        for (const auto &size :
             entry.memberEditSizes.value_or(QList<StackPersistenceFile::Entry::MemberEditSize>())) {
            if (members.contains(size.noteID) && !stack->peekSizes.contains(size.noteID)) {
                if (const auto usable = StackRestoreSanitizer::validEditSize(size))
                    stack->peekSizes.insert(size.noteID, *usable);
            }
        }
        const bool floats = entry.membersFloatOnTop
                                ? *entry.membersFloatOnTop
                                : moveMemberFlagToStack(members, &NoteRecord::isFloating);
        stack->membersGluedToDesktop = entry.membersGluedToDesktop.value_or(false);
        stack->membersFloatOnTop = floats && !stack->membersGluedToDesktop;
        stack->membersShowOnAllSpaces =
            entry.membersShowOnAllSpaces
                ? *entry.membersShowOnAllSpaces
                : moveMemberFlagToStack(members, &NoteRecord::showsOnAllSpaces);
        stack->bubbleFloatsOnTop = entry.bubbleFloats.value_or(true);
        stack->bubbleShowsOnAllSpaces = entry.bubbleAllSpaces.value_or(true);
        if (entry.bubbleX && entry.bubbleY)
            stack->bubbleOrigin = Point{*entry.bubbleX, *entry.bubbleY};
        room.registry.registerStack(stack);
        restoreMemberFrames(*stack, members);
        const bool piled = room.registry.stackLifecycle().presentStack(*stack, false);
        if (collapsed)
            collapseRestoredStack(room, *stack, piled);
        else if (!piled)
            scheduleRestoreRepair(*stack, restoreRepairRetries, restoreRepairDelay);
    }
    // After the stacks, so a note the file lists in a stack as well stays in its stack.
    restoreBubbledNotes(room,
                        file.bubbledNotes.value_or(QList<StackPersistenceFile::BubbledNote>()));
    // The Spring forms around the bubbles just rebuilt, and takes in those it does not hold,
    // while the restore still keeps it from announcing itself.
    if (file.spring)
        room.registry.springDock().restoreSpring(*file.spring);
    room.registry.springDock().gatherFreeBubblesIntoSpring();
    room.persistence.hasFinishedInitialRestore = true;
    scheduleStackPersistence();
}

StackPersistenceFile::Entry StackPersistence::catalogueEntry(Entry entry) const
{
    const QList<QUuid> listed = entry.closedMemberIDs.value_or(QList<QUuid>());
    QList<QUuid> closed;
    for (const QUuid &noteID : std::as_const(entry.orderedNoteIDs)) {
        if (listed.contains(noteID) || !room.windows.hasNoteWindow(noteID) ||
            !room.windows.isNoteWindowVisible(noteID))
            closed.append(noteID);
    }
    if (entry.closedMemberIDs || !closed.isEmpty())
        entry.closedMemberIDs = closed;
    return entry;
}

bool StackPersistence::moveMemberFlagToStack(const QList<QUuid> &members, bool NoteRecord::*flag)
{
    NoteStore &store = room.windows.store();
    for (const QUuid &noteID : members) {
        const std::optional<NoteRecord> record = store.noteByID(noteID);
        if (!record || !((*record).*flag))
            return false;
    }
    // Older files kept the flag on every member; from now on it lives on the stack alone.
    for (const QUuid &noteID : members)
        store.updateNote(noteID, false, [flag](NoteRecord &record) { record.*flag = false; });
    return true;
}

bool StackPersistence::isRestorableLooseNote(const QUuid &noteID) const
{
    return room.windows.hasNoteWindow(noteID) && room.windows.isNoteWindowVisible(noteID) &&
           room.windows.store().noteExists(noteID) && !room.registry.stackHolding(noteID);
}
