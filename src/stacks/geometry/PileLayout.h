#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class StackRoom;
struct Rect;
struct ScreenInfo;
struct Size;

// The tucked members laid out as a pile and flown there: again where the pile's lowest member
// stands, or afresh after a membership change from an anchor frame, the titles, badges and
// chrome following once the flight has landed. Reaches the stacks and the features beside them
// through StackRegistry. Main thread only.
class PileLayout final : public QObject
{
public:
    explicit PileLayout(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // The focus note is the reason for the reflow and may overshoot by `recoil` points.
    void relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID, double duration,
                      double recoil);
    // After a membership change (PileLayout+Membership.cpp); a stack left with one open member
    // dissolves.
    void relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                       const QSet<QUuid> &newcomers, bool topAnchored,
                                       const Size &frontSize, const Rect &anchor, bool computeSize);
    void scheduleChromeRefreshAfterMembershipChange(NoteStack &stack);

private:
    // The laid-out members the stack still holds show their titles and badges.
    void refreshMemberTitlesAfterRelayout(NoteStack &stack, const QList<QUuid> &laidOutIDs);
};
