#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class StackBubblePanel;
class StackWindowServices;
struct NoteStackAbsorbState;
struct NoteStackChromeState;
struct NoteStackCompressState;
struct NoteStackCustomSortState;
struct NoteStackDragState;
struct NoteStackDropState;
struct NoteStackHoverState;
struct NoteStackOrderingState;
struct NoteStackPeekState;

// One live stack of note windows: its identity, members (front first, each note once, at most
// `stackMemberLimit`), name, number, folder and window settings, and the presentation state
// each stack feature keeps in its own group. The stack controller owns it; it is live while
// the controller lists it. Lists find a stack by identity, stored values name it by id.
class NoteStack : public QObject
{
    Q_OBJECT

public:
    // Unregistered: ordinal 0 until the controller gives it one. Remembers the displays
    // connected now.
    NoteStack(const QUuid &id, StackWindowServices &windows, QObject *parent = nullptr);
    ~NoteStack() override;

    // The first member that is not peeked out; none when all are.
    std::optional<QUuid> frontMemberID() const;
    // The note a whole-stack drag holds on to: the front member, else the first.
    std::optional<QUuid> dragAnchorMemberID() const;
    // The size the member remembers for itself outside the pile: its peek size, else its size
    // before it joined.
    std::optional<Size> memberRememberedSize(const QUuid &noteID) const;

    const QUuid id;
    StackWindowServices &windows;
    QHash<quint32, Rect> displayGeometryScreens;

    // What the stacks file keeps.
    QList<QUuid> orderedNoteIDs;
    // Empty or none: the stack shows its folder's name, else "Stack " and its ordinal.
    std::optional<QString> name;
    qint64 ordinal = 0;
    std::optional<QUuid> folderID;
    bool isCollapsed = false;
    std::optional<Point> bubbleOrigin;
    // The bubble a collapsed stack shows, while it shows one.
    QPointer<StackBubblePanel> bubblePanel;
    bool membersFloatOnTop = false;
    bool membersGluedToDesktop = false;
    bool membersShowOnAllSpaces = false;
    bool bubbleFloatsOnTop = true;
    bool bubbleShowsOnAllSpaces = true;

    // The arrangement: bumped by collapsing, expanding and dissolving, so that completions of
    // an older change do nothing.
    quint64 presentationTransitionGeneration = 0;
    struct MemberRemovalReflow
    {
        Rect anchor;
        double duration = 0;
    };
    std::optional<MemberRemovalReflow> pendingMemberRemovalReflow;
    bool isCompressed = false;
    QHash<QUuid, Rect> preStackFrames;
    QList<QUuid> peekedOutIDs;
    QHash<QUuid, Rect> peekedOutFrames;
    QHash<QUuid, Size> peekSizes;
    QSet<QUuid> dragPoppedIDs;
    // Frame animations running now, never below 0; a pending resize drain counts as one.
    qint64 inFlightAnimations = 0;
    ScheduledWork resizeMutationDrainWork;
    std::function<void()> pendingGeometryTransition;
    std::optional<QString> pendingGeometryTransitionEvent;
    quint64 pendingGeometryTransitionGeneration = 0;
    std::optional<double> pendingGeometryTransitionExpiresAt;
    // Forgets the waiting transition, so that an older one never runs.
    void clearPendingGeometryTransition();

private:
    // The features' groups, whose headers only their users include.
    struct FeatureState;
    std::unique_ptr<FeatureState> m_featureState;

public:
    // Each feature's group: drag, drop, absorb and compress in stacks/NoteStackMotionFeatures.h,
    // ordering and customSort in stacks/NoteStackOrderingFeatures.h, chrome, peek and hover each
    // in a header of its own beside the feature (chrome/NoteStackChromeState.h and so on).
    NoteStackDragState &drag;
    NoteStackDropState &drop;
    NoteStackAbsorbState &absorb;
    NoteStackChromeState &chrome;
    NoteStackPeekState &peek;
    NoteStackOrderingState &ordering;
    NoteStackCompressState &compress;
    NoteStackCustomSortState &customSort;
    NoteStackHoverState &hover;
};
