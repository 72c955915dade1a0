#pragma once

#include "stacks/ordering/StackZOrderPass.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;
class QWidget;
struct ScreenInfo;

// What the drops ask of the stack features beside them: the pile's last tucked member, the
// window numbers and flights, the forced titles and the window order.
// StackController answers for them. Main thread only.
class StackDropsPeers
{
public:
    // Geometry.
    virtual std::optional<QUuid> lastTuckedMemberID(const NoteStack &stack) const = 0;
    virtual std::optional<ScreenInfo> screenOfNotes(const QList<QUuid> &noteIDs) const = 0;
    virtual QList<quint64> noteWindowNumbers() const = 0;
    virtual bool hasFlightsOtherThanLifts(const NoteStack &stack) const = 0;

    // Titles.
    virtual void forceTitlesVisible(const QList<QUuid> &noteIDs) = 0;

    // Window order.
    virtual StackZOrderPass applyStackZOrder(NoteStack &stack, bool skipHidden, bool keepKey) = 0;
    virtual QList<QWidget *> memberWindows(const NoteStack &stack) const = 0;
    virtual void requestStackOrderingRefresh(NoteStack &stack, double delay) = 0;
    virtual bool isOrderingSuppressed() const = 0;

protected:
    ~StackDropsPeers() = default;
};
