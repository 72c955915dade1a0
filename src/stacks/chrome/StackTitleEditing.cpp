/*
 * Puts an editor panel over a member's title field and carries the result back to the note. The
 * panel pulls what it needs through three hooks: where the title is and how much of it shows,
 * which windows belong to the stack, and where the caret goes. The stack holds at most one panel
 * in its chrome state; a press on another member finishes the open one first. Committed titles go
 * out through the window services, and the end of editing empties the slot and deletes the panel.
 */
#include "stacks/chrome/StackTitleEditing.h"

#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

StackTitleEditing::StackTitleEditing(const StackRoom &room) : room(room) {}

namespace {

QRect globalFrame(const QWidget &widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

} // namespace

void StackTitleEditing::handMemberTitlePressToEditor(const QUuid &noteID, NoteStack &stack,
                                                     QWidget &titleField,
                                                     const MemberTitlePress &press)
{
    const std::optional<QPointF> point =
        press.locationUnknown ? std::nullopt : std::optional(ScreenSpace::toQt(press.location));
    const bool selectAll = press.selectAll;
    if (StackTitleEditorPanel *open = stack.chrome.titleEditorPanel.data()) {
        // A further press on the title being edited goes to the open panel, so text typed so far
        // is not replaced by a new editor. A panel that is already finishing cannot be reused and
        // makes way for a new one.
        if (open->noteID() == noteID && !open->isFinishing()) {
            open->beginEditing(point, press.clickCount, selectAll);
            return;
        }
        open->finishEditing(true);
    }
    QWidget *targetWindow = room.windows.noteWindowWidget(noteID);
    if (!targetWindow)
        return;
    // The hooks can run after the stack is gone, so this pointer is passed to isLive before it is
    // dereferenced.
    NoteStack *const stackOfPanel = &stack;
    // Guarded for the same reason: the title field may be destroyed while the panel is open, and
    // sourceFrames then returns no frames.
    QPointer<QWidget> source = &titleField;
    StackTitleEditorPanel::Hooks hooks;
    hooks.sourceFrames = [this, stackOfPanel, noteID,
                          source]() -> std::optional<StackTitleEditorPanel::SourceFrames> {
        if (!source)
            return std::nullopt;
        const QRect field = globalFrame(*source);
        const QWidget *clip = nullptr;
        // A tucked member of a compressed stack shows its title only through a strip.
        if (room.registry.isLive(stackOfPanel) && stackOfPanel->isCompressed &&
            !stackOfPanel->peekedOutIDs.contains(noteID) &&
            !room.registry.pileHover().isColumnHeadMember(noteID, *stackOfPanel)) {
            // The last tucked member shows through the handle strip, the other tucked ones through
            // their own member strip. With no strip on screen there is nothing to lay the editor
            // over.
            if (room.registry.pileGeometry().lastTuckedMemberID(*stackOfPanel) == noteID)
                clip = stackOfPanel->chrome.handleStripPanel.data();
            else
                clip = stackOfPanel->chrome.memberStripPanels.value(noteID).data();
            if (!clip)
                return std::nullopt;
        }
        // For example, a field 30 high under a strip that covers its top 12 gives the full field
        // and a visible part 12 high.
        const QRect visible = clip ? field.intersected(globalFrame(*clip)) : field;
        if (visible.isEmpty())
            return std::nullopt;
        return StackTitleEditorPanel::SourceFrames{field, visible};
    };
    hooks.isStackWindow = [this, stackOfPanel](const QWidget &window) {
        if (!room.registry.isLive(stackOfPanel))
            return false;
        const NoteStackChromeState &chrome = stackOfPanel->chrome;
        return &window == chrome.stackBarPanel.data() ||
               &window == chrome.stackActionRailPanel.data() ||
               room.registry.stackZOrder().isStripPanelOf(*stackOfPanel, window) ||
               room.registry.stackZOrder().memberWindows(*stackOfPanel).contains(&window);
    };
    hooks.placeCaret = [this](QLineEdit &field, bool singleClick,
                              const std::optional<QPointF> &globalPoint) {
        room.windows.placeStackTitleEditCaret(field, singleClick, globalPoint);
    };

    auto *panel = new StackTitleEditorPanel(noteID, std::move(hooks));
    // On failure the panel is deleted at once: it is neither connected nor stored in the stack
    // yet.
    if (!panel->attach(room.windows.makeStackTitleEditField(noteID, *panel), *targetWindow,
                       titleField)) {
        delete panel;
        return;
    }
    connect(
        panel, &StackTitleEditorPanel::titleCommitted, this,
        [this, noteID](const QString &title) { room.windows.writeEditedNoteTitle(noteID, title); });
    // The end of an older panel can arrive when the slot already holds a newer one, hence the
    // comparison. Deletion is deferred because the panel is still emitting this signal.
    connect(panel, &StackTitleEditorPanel::editingEnded, this, [this, stackOfPanel, panel] {
        // Only the panel the stack holds lets go of it.
        if (room.registry.isLive(stackOfPanel) && stackOfPanel->chrome.titleEditorPanel == panel)
            stackOfPanel->chrome.titleEditorPanel.clear();
        panel->deleteLater();
    });
    // Stored before editing begins, so that an end signalled from within beginEditing already
    // finds the panel in the slot and clears it.
    stack.chrome.titleEditorPanel = panel;
    panel->beginEditing(point, press.clickCount, selectAll);
}

void StackTitleEditing::finishTitleEditing(NoteStack &stack)
{
    if (StackTitleEditorPanel *panel = stack.chrome.titleEditorPanel.data())
        panel->finishEditing(true);
}

void StackTitleEditing::tearDownTitleEditor(NoteStack &stack)
{
    finishTitleEditing(stack);
}
