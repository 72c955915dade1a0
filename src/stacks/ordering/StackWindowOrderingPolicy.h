#pragma once

#include <QtCore/QList>
#include <optional>

class NoteStack;
class QWidget;
class StackZOrder;

// Whether a stack's windows may be ordered at all right now: not while a sheet shows anywhere
// in the program, nor while a window that is not the stack's own chrome hangs off one of them.
namespace StackWindowOrderingPolicy {

// Why an order is refused (the first four) or held back for now.
enum class BlockReason {
    sameWindow,
    invalidWindowNumber,
    staleWindow,
    hiddenAnchor,
    sheetPresentation,
    transientChildPresentation,
    systemPresentationException,
    // Kept for the stack features that will hold orders back for these.
    structuralMotion,
    firstOrderSettling,
};

// Repeats dropped by identity, the first kept, the order kept.
QList<QWidget *> uniqueWindows(const QList<QWidget *> &windows);
// A sheet anywhere, else a foreign shown child of one of the (unique) windows; `ignoredChild`
// hanging off them does not count.
std::optional<BlockReason> presentationBlock(const QList<QWidget *> &uniqueWindows,
                                             const QWidget *ignoredChild = nullptr);
std::optional<BlockReason> blockReason(const StackZOrder &order, const NoteStack &stack);
// True when the windows are clear. When not, every distinct stack given is asked to refresh
// its ordering 0.12 s later, and the caller drops what it was about to do.
bool foreignPresentationBlock(StackZOrder &order, const QList<QWidget *> &windows,
                              const QList<NoteStack *> &stacks);

} // namespace StackWindowOrderingPolicy
