#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QObject;
class QWidget;
struct Rect;

// What the action rail asks of the stack features beside it: the strips and catchers, the
// pile's frames, the window order and the peeked members its chip recalls. StackController
// answers for them. Main thread only.
class StackActionRailsPeers
{
public:
    // Strips, catchers and pile geometry.
    virtual void ensureActionRailPanel(NoteStack &stack) = 0;
    virtual std::optional<Rect> pileFrame(const NoteStack &stack, bool live) const = 0;
    virtual std::optional<Rect> pileHoverRect(const NoteStack &stack) const = 0;
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;

    // The window order.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;

    // Through the geometry guard; a re-run put off happens only while `requester` exists.
    virtual void recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester) = 0;

protected:
    ~StackActionRailsPeers() = default;
};
