#pragma once

#include "model/stacks/StackDropMath.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class QTimer;
class StackGlowPanel;

// One drag of a note window towards a note or a stack, from its first move to its release: the
// motion samples, the intent (tracking, dwelling, armed), the glow shown and the release
// watchers. The stack controller holds at most one; delayed work holds it by QPointer.
class StackDropSession final : public QObject
{
    Q_OBJECT

public:
    struct Sample
    {
        double time = 0;
        Point origin;
    };
    struct Target
    {
        QUuid id;
        Rect frame;
    };

    StackDropSession(const QUuid &draggedID, const Rect &startFrame, QObject *parent = nullptr)
        : QObject(parent), draggedID(draggedID), startFrame(startFrame)
    {}

    const QUuid draggedID;
    // The dragged window's frame when the session began; a size change means a resize.
    const Rect startFrame;
    StackDropMath::IntentPhase phase;
    // Only the last two remain after each move.
    QList<Sample> samples;
    std::optional<StackDropMath::Candidate> lastCandidate;
    ScheduledWork dwellWork;
    QPointer<QTimer> releasePoll;
    QPointer<StackGlowPanel> glowPanel;
    std::optional<QUuid> glowNoteID;
    // A peeked-out member has been clear of its own pile once in this session.
    bool hasClearedOwnPile = false;
    std::optional<QList<Target>> cachedTargets;
    double cachedTargetsAt = 0;
    std::optional<QUuid> layeredBelowID;
    bool draggedAlphaBoosted = false;
    double draggedOriginalAlpha = 1;
};
