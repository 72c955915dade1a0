/*
 * Creates a stack's bubble panel, paints it from one member's colours and answers its clicks and
 * drags. The panel is made once and kept in `stack.bubblePanel`; its face is computed afresh from
 * the stack and the store each time it is configured, so callers configure it again after a
 * change. A click unfolds a collapsed pile, while an open one is moved, folded or brought out in
 * full. The test for a fully shown stack steers both that choice and the label on the bubble.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/HexColorText.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The controller's side of a collapsed stack's round bubble: its window, its face, a drag's
// end and the click that toggles the pile.

namespace {

// The opacity must be above this, so a window halfway through a fade, say at 0.5, does not count
// as shown, while one at 1 does.
constexpr double fullAlpha = 0.99;

// The note's own text colour first, then its custom theme's, then its colour's.
QString bubbleAccentHex(const NoteRecord &record, bool darkMode)
{
    if (const std::optional<QString> text = normalizedSixDigitHex(record.customTextColorHex))
        return *text;
    if (const std::optional<QString> custom = record.validCustomColorHex())
        return NoteTheme::fromCustomHex(*custom).textHex;
    // A colour without a dark accent falls through to its light text colour.
    if (darkMode) {
        if (const std::optional<QString> accent = StickyPalette::darkAccentHex(record.color))
            return *accent;
    }
    return StickyPalette::textHex(record.color);
}

struct BubblePaper
{
    QString topHex;
    QString bottomHex;
};

// A valid custom colour wins and ignores dark mode. A dark paper is a single colour used at both
// ends, which makes the bubble flat; a colour without one keeps its light top and bottom.
BubblePaper bubblePaper(const NoteRecord &record, bool darkMode)
{
    if (const std::optional<QString> custom = record.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        return {theme.topHex, theme.bottomHex};
    }
    if (darkMode) {
        const std::optional<QString> dark = StickyPalette::darkPaperHex(record.color);
        return {dark.value_or(StickyPalette::topHex(record.color)),
                dark.value_or(StickyPalette::bottomHex(record.color))};
    }
    return {StickyPalette::topHex(record.color), StickyPalette::bottomHex(record.color)};
}

Rgb rgbOf(const QColor &color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace

// A stack has at most one panel: if there is one already, `show` and `origin` are ignored.
void StackBubbles::makeStackBubblePanel(NoteStack &stack, bool show, Point origin)
{
    if (stack.bubblePanel)
        return;
    // A frameless tool window on top of the notes and on every desktop, never activated.
    auto *panel = new StackBubblePanel(
        StackBubbleView::makeStackBubble(peers.bubbleViewOwner(), stack, room.windows.scheduler()));
    // Nothing else owns a bubble's window: it goes with its stack or the controller.
    connect(this, &QObject::destroyed, panel, [panel] { delete panel; });
    // The panel is the receiver of both connections, so Qt drops them when it is destroyed, and
    // the one that did not fire cannot reach a deleted panel.
    connect(&stack, &QObject::destroyed, panel, &QObject::deleteLater);
    stack.bubblePanel = panel;
    // Whatever the stack's own setting: the bubble stands for the pile on every desktop.
    ChromePanelUpkeep::giveBehaviour(room.windows, *panel, ChromePanelUpkeep::everywhere);

    const ScreenLayout layout = bubbleScreenLayout();
    // Tested on the origin as given, before validation changes it. An origin on an absent display
    // is noted as the bubble's home; one that is not finite is no place to return to and is left
    // out.
    const bool onScreen = screenContainingBubble(layout, origin).has_value();
    panel->setOrigin(
        validBubbleOrigin(layout, origin, room.windows.store().preferences().fanBubbleCorner));
    if (!onScreen && isFinite(origin))
        room.bubbles.displacedBubbleHomes.insert(panel, origin);
    configureStackBubbleView(stack);
    if (show)
        panel->orderFront();
    else
        panel->orderOut();
}

void StackBubbles::configureStackBubbleView(NoteStack &stack)
{
    // The bubble wears the colours of the last tucked member. When there is none, the last note in
    // the stack's order lends them.
    std::optional<QUuid> source = room.registry.pileGeometry().lastTuckedMemberID(stack);
    if (!source && !stack.orderedNoteIDs.isEmpty())
        source = stack.orderedNoteIDs.constLast();
    const std::optional<NoteRecord> record =
        source ? room.windows.store().noteByID(*source) : std::nullopt;
    StackBubblePanel *panel = stack.bubblePanel;
    if (!panel)
        return;
    StackBubbleView &view = panel->bubbleView();
    const bool darkMode = room.windows.store().preferences().isDarkMode;
    std::optional<Rgb> top;
    std::optional<Rgb> bottom;
    Rgb accent;
    // An empty stack, or a note gone from the store, leaves no record. The accent then comes from
    // the stack's chrome, and the paper colours stay unset.
    if (record) {
        accent = ColorMath::colorFromHex(bubbleAccentHex(*record, darkMode));
        const BubblePaper paper = bubblePaper(*record, darkMode);
        top = ColorMath::colorFromHex(paper.topHex);
        bottom = ColorMath::colorFromHex(paper.bottomHex);
    } else {
        accent = rgbOf(room.registry.stackChrome().stackBubbleAccentColor(stack));
    }
    view.applyAppearance(int(stack.orderedNoteIDs.size()), accent, darkMode, top, bottom,
                         std::nullopt);
    view.setBubbleTitle(peers.stackDisplayName(stack));
    // Uses the same test as the folding step in `toggleStackCollapse`. A pile that is partly
    // hidden therefore reads as one to expand, though it is not collapsed.
    view.setBaseLabel(!stack.isCollapsed && isStackFullyShown(stack) ? tr("Collapse Stack")
                                                                     : tr("Expand Stack"));
}

// Runs after a drag: the place is corrected and stored in the stack first, since the pin and the
// saved state both follow from it.
void StackBubbles::stackBubbleDidMove(NoteStack &stack)
{
    if (StackBubblePanel *panel = stack.bubblePanel) {
        const Point valid = validBubbleOrigin(bubbleScreenLayout(), panel->origin(),
                                              room.windows.store().preferences().fanBubbleCorner);
        if (!(valid == panel->origin()))
            panel->setOrigin(valid);
        stack.bubbleOrigin = valid;
    }
    // Without a panel, `bubbleOrigin` is still the one from before, and the member is pinned
    // there.
    const SpringController *spring = room.registry.springStateIfMade();
    const SpringMemberRef member = SpringMemberRef::stack(stack);
    if (spring && spring->exists() && room.registry.springDock().isSpringMember(member) &&
        stack.bubbleOrigin)
        room.registry.springDock().pinSpringMember(member, *stack.bubbleOrigin, true);
    room.registry.scheduleStackPersistence();
}

// Ignores a stack that is empty or no longer live. The click is recorded ahead of the branches, so
// unfolding a pile also counts when the next click is judged.
void StackBubbles::toggleStackCollapse(NoteStack &stack)
{
    if (stack.orderedNoteIDs.isEmpty() || !room.registry.isLive(&stack))
        return;
    const StackBubblePanel *panel = stack.bubblePanel;
    const std::optional<ScreenInfo> bubbleScreen = panel ? screenForWindow(*panel) : std::nullopt;
    const bool sameAsLast = room.registry.peek().recordBubbleInteraction(
        BubblePeekTarget::stack(stack.id), stack.orderedNoteIDs.constFirst());
    if (stack.isCollapsed) {
        expandStack(stack, true, true, bubbleScreen ? &*bubbleScreen : nullptr);
        return;
    }
    // A pile on another display folds where it is and unfolds on the bubble's display.
    if (bubbleScreen &&
        room.registry.stackMonitoring().bringStackToScreen(stack, *bubbleScreen, {}))
        return;
    // Folding needs both a repeated click and a fully shown pile. Otherwise the click lifts the
    // stack's hidden mark and brings the whole pile out.
    if (sameAsLast && isStackFullyShown(stack)) {
        collapseStack(stack, true);
        return;
    }
    room.windows.userHiddenStacks().remove(stack.id);
    room.registry.peek().showWholeStack(stack, false);
    configureStackBubbleView(stack);
}

// Works on windows, not on covers: in a collapsed stack it orders out members whose windows are
// still visible. Members peeked out of the stack and windows surfacing a reminder are spared.
void StackBubbles::refreshBuriedContentCovers(NoteStack &stack)
{
    if (!stack.isCollapsed)
        return;
    for (const QUuid &noteID : uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs)) {
        if (room.windows.isNoteWindowVisible(noteID) &&
            !room.windows.isNoteWindowSurfacingReminder(noteID))
            room.windows.orderNoteWindowOut(noteID);
    }
}

void StackBubbles::hideStackChromeImmediately(NoteStack &stack)
{
    room.registry.stackActionRails().hideActionRail(stack, ActionRailHide::atOnce());
    if (StackBarPanel *bar = stack.chrome.stackBarPanel) {
        // The opacity is reset after hiding, so that a bar caught in the middle of a fade is
        // opaque when it is next shown.
        bar->hide();
        bar->setWindowOpacity(1);
    }
    ChromePanelUpkeep::hideStrips(stack.chrome);
}

// Occlusion is not known here: a shown member counts as seen.
bool StackBubbles::isStackFullyShown(const NoteStack &stack) const
{
    // The empty case needs its own answer, because `all_of` over no members would be true. A stack
    // whose members are all peeked out does not count either, whatever its windows show.
    if (stack.orderedNoteIDs.isEmpty() ||
        (room.registry.peekIfMade() && room.registry.peekIfMade()->isWholeStackPeekedOut(stack)))
        return false;
    // One member is enough to fail the test, be it without a window, minimized, on another desktop
    // or still fading.
    return std::ranges::all_of(stack.orderedNoteIDs, [this](const QUuid &noteID) {
        const QWidget *window = room.windows.noteWindowWidget(noteID);
        return window && window->isVisible() && !window->isMinimized() &&
               room.windows.isNoteWindowOnActiveDesktop(noteID) &&
               window->windowOpacity() > fullAlpha;
    });
}
