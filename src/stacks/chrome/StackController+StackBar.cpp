/*
 * Builds the panel for a stack's bar and links the bar's presses, menus and drags back to the
 * controller. The panel talks to an owner object, which checks that its stack is still live and
 * then hands the call to the helper that does the work, such as compression, collapsing, menus or
 * dragging. Once the stack is gone, questions about its state answer false and actions on it do
 * nothing.
 */
#include "stacks/StackController.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/NoteStack.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChromeActions.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/press/StackTitleTaps.h"
#include "store/NoteStore.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarViewOwner.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// The controller's side of one stack's bar: presses become this controller's stack actions
// while the stack is live. Parented to the bar's panel, so it goes with the bar.
class StackBarOwner final : public QObject, public StackBarViewOwner
{
public:
    // The controller is held by reference and must outlive the owner; the stack is held by a
    // guarded pointer that turns null when it is deleted.
    StackBarOwner(StackController &stacks, NoteStack &stack) : m_stacks(stacks), m_stack(&stack) {}

    // The pointer test catches a deleted stack, and isLive one that still exists but no longer
    // counts as live. Callers test this first, so a null stack is never dereferenced.
    bool hasStack() const override { return m_stack && m_stacks.isLive(m_stack); }
    bool isStackCompressed() const override { return hasStack() && m_stack->isCompressed; }
    bool membersFloatOnTop() const override { return hasStack() && m_stack->membersFloatOnTop; }
    bool isSpringEnabled() const override
    {
        return m_stacks.windows.store().preferences().springEnabled;
    }
    bool isFreshStackTap() override { return m_stacks.stackTitleTaps().isFreshStackTap(); }

    void recallPeekedNotes() override
    {
        if (hasStack())
            StackChromeActions::recallPeekedNotes(m_stacks, *m_stack, *this);
    }
    void compressStack() override
    {
        if (hasStack())
            m_stacks.stackCompression().compressStack(*m_stack, true);
    }
    void decompressStack() override
    {
        if (hasStack())
            m_stacks.stackCompression().decompressStack(*m_stack, true);
    }
    void collapseStack() override
    {
        if (hasStack())
            m_stacks.stackCollapsing().collapseStack(*m_stack, true);
    }
    // Without the Spring the bar's collapse hides the whole stack, or shows it again.
    void toggleWholeStackPeek() override
    {
        if (hasStack())
            StackChromeActions::toggleWholeStackPeek(m_stacks, *m_stack);
    }
    // The menus hang from the control (or the bar) that asked, not from the click.
    void showStackMenu(QWidget &anchor, const QPoint &) override
    {
        if (hasStack())
            m_stacks.stackMenus().buildStackMenu(*m_stack, &anchor, std::nullopt);
    }
    void showCloseMenu(QWidget &anchor, const QPoint &) override
    {
        if (hasStack())
            m_stacks.stackMenus().showStackCloseMenu(*m_stack, anchor);
    }

    // The probe calls skip the live test, so a probe that has begun can still be ended after the
    // stack goes away.
    void beginDragProbe() override { StackChromeActions::beginDragProbe(m_stacks); }
    void endDragProbe() override { StackChromeActions::endDragProbe(m_stacks); }
    void dragStack(Point start) override
    {
        if (hasStack())
            m_stacks.stackDrag().dragStack(*m_stack, false, start);
    }
    void updateStackDrag(Point pointer) override
    {
        if (hasStack())
            StackChromeActions::followStackDrag(*m_stack, pointer);
    }
    void endStackDrag(Point pointer) override
    {
        if (hasStack())
            m_stacks.stackDrag().endStackDrag(*m_stack, pointer);
    }

private:
    StackController &m_stacks;
    QPointer<NoteStack> m_stack;
};

} // namespace

std::unique_ptr<StackBarPanel> StackController::makeStackBarPanel(NoteStack &stack)
{
    // The panel needs its owner at construction, yet the owner is to be the panel's child. So the
    // owner starts without a parent, and setParent then ties its deletion to the panel.
    auto *owner = new StackBarOwner(*this, stack);
    auto panel = std::make_unique<StackBarPanel>(*owner);
    owner->setParent(panel.get());
    return panel;
}
