#pragma once

// What the window ordering of a stack's members and its custom sort keep; each feature reads
// and writes only its own group.

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

struct NoteStackOrderingState
{
    bool orderingRefreshPending = false;
    qint64 orderingRetryAttempts = 0;
    quint64 orderingRetryGeneration = 0;
    ScheduledWork orderingRetryWork;
    // A failed order was logged since the stack last ordered cleanly.
    bool orderFailureLogged = false;
    bool zOrderPassActive = false;
    // None makes the next pass run.
    std::optional<qint64> lastZOrderPassSignature;
    double lastZOrderPassAt = 0;
    QHash<QUuid, QMetaObject::Connection> moveObservers;
    QHash<QUuid, QMetaObject::Connection> occlusionObservers;
    QHash<QUuid, QMetaObject::Connection> keyObservers;
    QSet<QUuid> pendingMovedIDs;
    ScheduledWork pendingMoveBatchWork;
    ScheduledWork systemReconcileWork;
    bool needsDeferredSpaceReflow = false;
    double reconcileSuppressedUntil = 0;
    double spaceDetachSuppressedUntil = 0;
};

struct NoteStackCustomSortState
{
    bool isCustomSortPreparing = false;
    bool isCustomSortActive = false;
    // Its first element is the selection.
    QList<QUuid> customSortSelectedNoteIDs;
    QSet<QUuid> customSortMembershipSnapshot;
    quint64 customSortGeneration = 0;
    // The swap waiting to start, then the flight carrying it out; taps wait for both.
    ScheduledWork customSortSwapWork;
    bool customSortSwapFlying = false;
    bool customSortFinishRequested = false;
    QHash<QUuid, Rect> customSortPeekFrames;
    QSet<QUuid> customSortDraggedPeekIDs;
    bool customSortMemberHoverSuppressedUntilPointerExit = false;

    bool isUnderWay() const { return isCustomSortActive || isCustomSortPreparing; }
    bool isSwapInProgress() const { return customSortSwapWork.isPending() || customSortSwapFlying; }
};
