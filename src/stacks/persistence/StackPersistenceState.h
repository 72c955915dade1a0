#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "platform/files/RememberedFileBytes.h"
#include "platform/process/TerminationGuard.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// Declared alone: only the saves, which tell of the hold, need the rest of its header.
enum class StacksFileHold;

// What the tour's Spring lessons borrowed: the note they fold into the Spring and the Spring as
// it stood when they began, the way the stacks file had it.
struct SpringTourLoan
{
    QUuid noteID;
    bool noteWasBubble = false;
    bool springExisted = false;
    bool includesFan = false;
    bool revealOnHover = false;
    bool isCollapsed = false;
    std::optional<StackPersistenceFile::SpringRecord> springRecord;
};

// Saves of the stacks file asked for; the stacks file itself is written elsewhere.
struct StackPersistenceState
{
    ScheduledWork stackPersistWork;
    // Held while a debounced save waits, so the quit path writes it first.
    TerminationGuard::Token saveToken;
    bool stackSaveSuspendedTermination = false;
    bool stackPersistenceWritesBlocked = false;
    // Why the launch blocked writes; the user hears of it once, at the first stack made.
    std::optional<StacksFileHold> heldBack;
    bool toldStacksCannotBeKept = false;
    // Writes that failed in a row; the retry waits longer after each.
    int failedWrites = 0;
    bool hasFinishedInitialRestore = false;
    qint64 scheduledSaveRequests = 0;
    qint64 immediateSaveRequests = 0;
    std::optional<StackPersistenceFile> lastStackPersistenceSnapshot;
    // What stacks.json holds, as read at launch or last written.
    RememberedFileBytes storedBytes;
    // The bubbled notes the file listed that launch could not rebuild, written back beside the
    // live bubbles until their notes come back.
    std::optional<QList<StackPersistenceFile::BubbledNote>> keptBubbledNotes;
    // The Spring as read, written back unchanged until it is rebuilt.
    std::optional<StackPersistenceFile::SpringRecord> keptSpring;
    // While the tour holds it, the file shows the desktop as it was before.
    std::optional<SpringTourLoan> springTourLoan;
};
