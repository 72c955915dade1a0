#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class NoteStack;
class QWidget;
struct Rect;
struct ScreenInfo;
struct Size;

// What the drops ask of the stack features beside them: the pile's geometry, new stacks and their
// layout after a join, the hover and forced titles, the window order and the capacity notice.
// StackController answers for them. Main thread only.
class StackDropsPeers
{
public:
    // Geometry.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;
    virtual QList<quint64> noteWindowNumbers() const = 0;
    virtual bool hasFlightsOtherThanLifts(const NoteStack &stack) const = 0;

    // Stacks made and joined.
    virtual void relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                               const QSet<QUuid> &newcomers, bool topAnchored,
                                               const Size &frontSize, const Rect &anchor,
                                               bool computeSize) = 0;
    virtual void scheduleChromeRefreshAfterMembershipChange(NoteStack &stack) = 0;

    // Hover and chrome.
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

    // Window order.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual void requestStackOrderingRefresh(NoteStack &stack, double delay) = 0;
    virtual bool isOrderingSuppressed() const = 0;

protected:
    ~StackDropsPeers() = default;
};
