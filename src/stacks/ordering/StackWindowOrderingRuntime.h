#pragma once

#include "stacks/ordering/StackWindowOrderingPolicy.h"

#include <QtCore/QList>
#include <memory>

class QWidget;
class WindowStacking;

// The checks in front of each order of stack windows, and the one guarded order. A refusal is
// final for this pass (the next pass starts from live state); a deferral asks for a retry.
namespace StackWindowOrderingRuntime {

// One ordering pass that was allowed; it notes when an order in it failed.
struct ValidatedTransaction
{
    bool encounteredSystemPresentationException = false;
};

struct Verdict
{
    enum class Kind { rejected, deferred, allowed };
    Kind kind = Kind::allowed;
    // Set unless allowed.
    std::optional<StackWindowOrderingPolicy::BlockReason> reason;
    // Handed out by the two transaction checks when allowed.
    std::shared_ptr<ValidatedTransaction> transaction;

    bool isAllowed() const { return kind == Kind::allowed; }
    bool operator==(const Verdict &other) const
    {
        return kind == other.kind && reason == other.reason;
    }
    static Verdict rejected(StackWindowOrderingPolicy::BlockReason why)
    {
        return {Kind::rejected, why, nullptr};
    }
    static Verdict deferred(StackWindowOrderingPolicy::BlockReason why)
    {
        return {Kind::deferred, why, nullptr};
    }
    static Verdict allowed(bool withTransaction = true)
    {
        return {Kind::allowed, std::nullopt,
                withTransaction ? std::make_shared<ValidatedTransaction>() : nullptr};
    }
};

// A batch: a sheet or foreign child defers it, then a window gone from the program rejects it.
Verdict validateTransaction(const QList<QWidget *> &windows);
// A batch against one anchor: a never-shown anchor, a gone window and a hidden anchor reject
// it before any presentation defers it.
Verdict validateAnchoredTransaction(const WindowStacking &stacking, QWidget &anchor,
                                    const QList<QWidget *> &windows);
// One window against an anchor; the moving window may be hidden (that is how a panel is first
// shown) and may itself hang off the windows.
Verdict validateRelativeOrder(const WindowStacking &stacking, QWidget &moving, QWidget &anchor,
                              const QList<QWidget *> &windows);
// Orders the window above or below the anchor; false when the window system refuses or the
// moving window has no native window yet to order.
bool orderRelative(WindowStacking &stacking, QWidget &moving, bool above, QWidget &anchor);
// Orders the window above or below the anchor within an allowed pass; a refusal marks the pass.
void orderWindow(WindowStacking &stacking, QWidget &moving, bool above, QWidget &anchor,
                 ValidatedTransaction &transaction);
// The anchor's number for the window system; 0 while it has no native window.
quint64 windowNumber(const WindowStacking &stacking, const QWidget &window);

} // namespace StackWindowOrderingRuntime
