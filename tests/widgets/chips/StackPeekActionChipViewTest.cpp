/*
 * Tests the round action chips in the setting they need: a note window with a text field, an
 * attached panel, and a chip inside the panel's container. Mouse events go straight to the chip,
 * while timers for the tooltip and the pulse run on a ManualScheduler. One press can end as a
 * click, a drag of the note window, a drag of the stack or nothing, depending on the distance
 * moved, the chip's kind and its callbacks. The last tests render chips to images and compare
 * them, to show that a reused drawing never goes stale.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/popovers/ChipTooltipController.h"
#include "widgets/popovers/ChipTooltipPanel.h"
#include "widgets/chips/ChipClickFocusHost.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "TestSupport.h"

#include <QtGui/QAccessible>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using ChipKind = StackPeekActionChipView::Kind;

// A window that takes the keyboard from its editor when a chip asks, as a note window does.
class FocusHostWindow : public QWidget, public ChipClickFocusHost
{
    Q_OBJECT
    Q_INTERFACES(ChipClickFocusHost)

public:
    FocusHostWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}

    // Counts the request and takes the focus for the window itself, which is what makes the line
    // edit lose it.
    void blurEditorForChipClick() override
    {
        ++blurs;
        setFocus();
    }

    int blurs = 0;
};

// A note window with a text field, and a panel attached to it that carries one chip in a
// 60-point container.
struct ChipFixture : ::testing::Test
{
    // Clears Reduce Motion first, because the setting is global and would change the pulse. The
    // note window exists and is shown before the panel is attached to it.
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(false);
        note = std::make_unique<FocusHostWindow>();
        note->setGeometry(300, 300, 300, 200);
        editor = new QLineEdit(note.get());
        note->show();
        panel = std::make_unique<StackPeekActionsPanel>();
        container = new QWidget;
        container->resize(60, 60);
        panel->setContentView(container);
        panel->setGeometry(200, 300, 60, 60);
        ASSERT_TRUE(panel->attachTo(note.get()));
        panel->orderFront();
    }

    // The container is the chip's parent and deletes it in the end. A further call only moves the
    // chip pointer on; the earlier chip stays in the container unless the test deletes it.
    StackPeekActionChipView *makeChip(ChipKind kind, double diameter = 29)
    {
        chip = new StackPeekActionChipView(kind, PeekSide::Right, QStringLiteral("333333"),
                                           [this] { ++clicks; }, 1.0, diameter, container);
        chip->setScheduler(scheduler);
        chip->setTooltipController(tooltips);
        // The chip covers the whole container, so its disc is centred on (30, 30), well inside the
        // widget's edges.
        chip->setGeometry(0, 0, 60, 60);
        chip->show();
        return chip;
    }

    // Follows Qt's rules for mouse events: a move names no button of its own, and buttons holds
    // what is down after the event. Passing no buttons with a move therefore imitates a release
    // that was never delivered.
    void send(QEvent::Type type, QPointF local, Qt::MouseButtons buttons)
    {
        const QPointF global = QPointF(chip->mapToGlobal(QPoint(0, 0))) + local;
        QMouseEvent event(type, local, local, global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(chip, &event);
    }
    void press(QPointF local) { send(QEvent::MouseButtonPress, local, Qt::LeftButton); }
    void drag(QPointF local) { send(QEvent::MouseMove, local, Qt::LeftButton); }
    void release(QPointF local) { send(QEvent::MouseButtonRelease, local, Qt::NoButton); }
    void enter()
    {
        QEnterEvent event(QPointF(30, 30), QPointF(30, 30), chip->mapToGlobal(QPointF(30, 30)));
        QApplication::sendEvent(chip, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(chip, &event);
    }

    // The tooltip controller is built from the scheduler and must come after it. The panel is
    // declared after the note window, so it is destroyed before the window it is attached to.
    ManualScheduler scheduler;
    ChipTooltipController tooltips{scheduler};
    std::unique_ptr<FocusHostWindow> note;
    QLineEdit *editor = nullptr;
    std::unique_ptr<StackPeekActionsPanel> panel;
    QWidget *container = nullptr;
    StackPeekActionChipView *chip = nullptr;
    int clicks = 0;
};

const QPointF chipCentre(30, 30);

// Renders at a given pixel density: a 60-point chip gives 60 pixels at 1 and 120 at 2. The image
// starts out transparent so that two renderings differ only where the chip itself differs.
QImage paintedChip(QWidget &chip, double devicePixelRatio)
{
    QImage image((QSizeF(chip.size()) * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    chip.render(&image);
    return image;
}

} // namespace

// One flag column sets both the peek and the compressed state, and each kind answers only to its
// own. Tooltip and spoken label are checked apart because they differ for some kinds, such as
// "Close or Unstack" and "Close or unstack the stack".
TEST_F(ChipFixture, TextsAndSymbolsFollowTheKindAndItsFlags)
{
    struct Case
    {
        ChipKind kind;
        bool flag;
        const char *tooltip;
        const char *label;
        const char *symbol;
        double pointSize;
    };
    const Case cases[] = {
        {ChipKind::ReturnToStack, false, "Return to Stack", "Return to Stack", "chevron.left", 14},
        {ChipKind::RemoveFromStack, false, "Remove from Stack", "Remove from stack", "xmark", 12},
        {ChipKind::CollapseNote, false, "Collapse", "Collapse", "chevron.down", 13},
        {ChipKind::CollapseNote, true, "Peek Note", "Peek Note", "eye", 12},
        {ChipKind::AddToFolder, false, "Folder", "Folder", "folder", 12},
        {ChipKind::Library, false, "Library", "Library", "house", 12.5},
        {ChipKind::CloseStack, false, "Close or Unstack", "Close or unstack the stack", "xmark", 12},
        {ChipKind::CollapseStack, true, "Peek Stack", "Peek Stack", "eye", 12},
        {ChipKind::ToggleStackCompression, true, "Expand Stack", "Expand Stack",
         "rectangle.compress.vertical", 12.5},
        {ChipKind::ToggleStackCompression, false, "Compress Stack", "Compress Stack",
         "rectangle.expand.vertical", 12.5},
        {ChipKind::StackMore, false, "More", "More", "ellipsis", 12.5},
    };
    for (const Case &c : cases) {
        makeChip(c.kind);
        chip->setUsesPeekAction(c.flag);
        chip->setStackIsCompressed(c.flag);
        chip->refreshCollapseTexts();
        chip->refreshCompressionTexts();
        EXPECT_EQ(chip->tooltipText(), QString::fromUtf8(c.tooltip));
        EXPECT_EQ(chip->accessibleName(), QString::fromUtf8(c.label));
        EXPECT_EQ(chip->symbolName(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(chip->symbolPointSize(), c.pointSize);
        // Deleted each time so that chips do not pile up in the container.
        delete chip;
    }
    makeChip(ChipKind::ReturnToStack);
    // The arrow mirrors the side: a chip made for the right shows "chevron.left", and one set to
    // the left shows "chevron.right".
    chip->setDirection(PeekSide::Left);
    EXPECT_EQ(chip->symbolName(), QStringLiteral("chevron.right"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chip);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Help),
              QStringLiteral("Returns this note to its stack"));
}

// Dark text means a light note: 33 is 0.2 of full brightness, below 0.5, while F5 is 0.96. A
// leading # makes no difference.
TEST_F(ChipFixture, LightOrDarkNoteComesFromTheTextColour)
{
    EXPECT_TRUE(StackPeekActionChipView::isLightNote(QStringLiteral("333333"), std::nullopt));
    EXPECT_TRUE(StackPeekActionChipView::isLightNote(QStringLiteral("#333333"), std::nullopt));
    EXPECT_FALSE(StackPeekActionChipView::isLightNote(QStringLiteral("F5F5F5"), std::nullopt));
    // Unreadable: 50 % grey, whose luma is not below 0.5.
    EXPECT_FALSE(StackPeekActionChipView::isLightNote(QStringLiteral("oops"), std::nullopt));
    // A given second argument overrides the text colour: false means light and true means dark,
    // whatever the hex says.
    EXPECT_TRUE(StackPeekActionChipView::isLightNote(QStringLiteral("F5F5F5"), false));
    EXPECT_FALSE(StackPeekActionChipView::isLightNote(QStringLiteral("333333"), true));
}

// The clickable circle is larger than the disc. At rest it ends at 18.5, the radius 14.5 plus 4,
// with the edge included. Hovered, the radius is 15.66, and the same 4 gives 19.66, between the
// probes at 19 and 20.
TEST_F(ChipFixture, HoverGrowsTheDiscAndWidensTheHitCircle)
{
    makeChip(ChipKind::ReturnToStack);
    EXPECT_DOUBLE_EQ(chip->discDiameter(), 29);
    EXPECT_TRUE(chip->hitsDisc(chipCentre + QPointF(18.5, 0)));
    EXPECT_FALSE(chip->hitsDisc(chipCentre + QPointF(18.6, 0)));
    enter();
    EXPECT_TRUE(chip->isHovered());
    EXPECT_DOUBLE_EQ(chip->discDiameter(), 29 * 1.08);
    EXPECT_TRUE(chip->hitsDisc(chipCentre + QPointF(19, 0)));
    EXPECT_FALSE(chip->hitsDisc(chipCentre + QPointF(20, 0)));
    leave();

    // This kind grows a little less, by 1.07 in place of 1.08.
    makeChip(ChipKind::StackMore);
    enter();
    EXPECT_DOUBLE_EQ(chip->discDiameter(), 29 * 1.07);
}

// The delay runs out between 0.44 and 0.45 s of hovering. Leaving earlier cancels the pending
// tooltip, so even a further second brings none.
TEST_F(ChipFixture, TooltipShowsAfterTheDelayOnlyWhileHovered)
{
    makeChip(ChipKind::AddToFolder, 30.5);
    enter();
    scheduler.advanceSeconds(0.44);
    EXPECT_FALSE(tooltips.isShown());
    leave();
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(tooltips.isShown());

    // With the rail on the left the tooltip goes to the left of the chip, as the geometry check
    // below shows.
    chip->setRailOnLeft(true);
    enter();
    scheduler.advanceSeconds(0.45);
    ASSERT_TRUE(tooltips.isShown());
    EXPECT_EQ(tooltips.panel()->text(), QStringLiteral("Folder"));
    // To the left of the chip with a 6-point gap.
    EXPECT_EQ(tooltips.panel()->geometry().right() + 1 + 6, chip->mapToGlobal(QPoint(0, 0)).x());
    leave();
    // No time is advanced after leaving: hiding has no delay.
    EXPECT_FALSE(tooltips.isShown());
}

TEST_F(ChipFixture, ClickRunsTheActionAfterTheEditorGivesUpTheKeyboard)
{
    makeChip(ChipKind::Library, 30.5);
    note->activateWindow();
    // Activation is granted by the window system some time later, and the editor has the focus
    // only in an active window, so the test waits for it.
    ASSERT_TRUE(processEventsUntil([&] { return note->isActiveWindow(); }));
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    // Starts as true so that an action that never ran would fail the check as well.
    bool editorHadFocusAtClick = true;
    // Takes the place of the action given by makeChip, so it has to count the click itself.
    chip->action = [&] {
        editorHadFocusAtClick = editor->hasFocus();
        ++clicks;
    };
    press(chipCentre);
    EXPECT_TRUE(chip->isPressed());
    drag(chipCentre + QPointF(4, 0)); // exactly the threshold: still a click
    release(chipCentre + QPointF(4, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(editorHadFocusAtClick);
    EXPECT_FALSE(chip->isPressed());
}

// Who is asked to give up the keyboard follows an order: the note window the panel is attached to,
// then the active window if it is a ChipClickFocusHost, then nobody. The action runs in all three
// cases.
TEST_F(ChipFixture, AClickAsksItsNoteWindowElseTheKeyWindowToBlurItsEditor)
{
    makeChip(ChipKind::ReturnToStack);
    QWidget plain(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return plain.isActiveWindow(); }));
    press(chipCentre);
    release(chipCentre);
    EXPECT_EQ(note->blurs, 1) << "the panel's note window, though another window is key";

    // Now the chip has no note window, and the active one is a plain QWidget that cannot be asked.
    panel->detach();
    press(chipCentre);
    release(chipCentre);
    EXPECT_EQ(note->blurs, 1) << "no note window and a key window that is none: only the action";
    EXPECT_EQ(clicks, 2);

    note->activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return note->isActiveWindow(); }));
    press(chipCentre);
    release(chipCentre);
    EXPECT_EQ(note->blurs, 2) << "the key note window stands in for the missing one";
    EXPECT_EQ(clicks, 3);
}

// Past 4 pixels the press stops being a click for good and the note window follows the pointer.
TEST_F(ChipFixture, DraggingPastTheThresholdMovesTheNoteWindowAndDoesNotClick)
{
    makeChip(ChipKind::AddToFolder, 30.5);
    const QPoint noteOrigin = note->pos();
    press(chipCentre);
    // Qt hands widgets whole-pixel screen positions: one pixel past the threshold.
    drag(chipCentre + QPointF(5, 0));
    EXPECT_TRUE(chip->isDraggingNote());
    EXPECT_FALSE(chip->isPressed());
    drag(chipCentre + QPointF(40, 25));
    // The window is placed by the whole distance from the press, (40, 25); adding up the offsets
    // of both moves would give (45, 25).
    EXPECT_EQ(note->pos(), noteOrigin + QPoint(40, 25));
    release(chipCentre + QPointF(40, 25));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(chip->isDraggingNote());

    // The return chip is no drag handle of its note.
    makeChip(ChipKind::ReturnToStack);
    press(chipCentre);
    drag(chipCentre + QPointF(40, 0));
    EXPECT_FALSE(chip->isDraggingNote());
    // The note stays where the first chip's drag left it.
    EXPECT_EQ(note->pos(), noteOrigin + QPoint(40, 25));
}

// The return chip starts no note drag, so distance alone does not end its press. 25 is outside the
// 18.5 reach and 2 is inside; what counts for the click is where the pointer is at the release.
TEST_F(ChipFixture, DraggingOutOfTheCircleAndBackReHighlightsAndReleasingOutsideDoesNothing)
{
    makeChip(ChipKind::ReturnToStack);
    press(chipCentre);
    drag(chipCentre + QPointF(0, 25));
    EXPECT_FALSE(chip->isPressed());
    release(chipCentre + QPointF(0, 25));
    EXPECT_EQ(clicks, 0);

    press(chipCentre);
    drag(chipCentre + QPointF(0, 25));
    drag(chipCentre + QPointF(0, 2));
    EXPECT_TRUE(chip->isPressed());
    release(chipCentre + QPointF(0, 2));
    EXPECT_EQ(clicks, 1);
}

// The callback is asked about the press, and true makes the whole gesture dead: no highlight, no
// drag and no click, even though the release comes at the centre.
TEST_F(ChipFixture, PressThatClosedAMenuIsInert)
{
    makeChip(ChipKind::AddToFolder, 30.5);
    chip->pressFollowsMenuDismissal = [] { return true; };
    const QPoint noteOrigin = note->pos();
    press(chipCentre);
    EXPECT_FALSE(chip->isPressed());
    drag(chipCentre + QPointF(30, 0));
    EXPECT_EQ(note->pos(), noteOrigin);
    release(chipCentre);
    EXPECT_EQ(clicks, 0);

    chip->pressFollowsMenuDismissal = [] { return false; };
    press(chipCentre);
    release(chipCentre);
    EXPECT_EQ(clicks, 1);
}

// stackDragBegan decides whether a move past the threshold becomes a stack drag. It is asked once
// per press, and a refusal leaves the press able to click.
TEST_F(ChipFixture, StackHandleAsksOnceAndEndsALostDragAtTheNextMove)
{
    makeChip(ChipKind::CollapseStack);
    int asked = 0;
    bool answer = false;
    QList<Point> changes;
    QList<Point> ends;
    chip->stackDragBegan = [&](Point) {
        ++asked;
        return answer;
    };
    chip->stackDragChanged = [&](Point p) { changes.append(p); };
    chip->stackDragEnded = [&](Point p) { ends.append(p); };

    press(chipCentre);
    drag(chipCentre + QPointF(6, 0));
    // Back within 4 pixels after the refusal, so the release can still count as a click.
    drag(chipCentre + QPointF(2, 0));
    EXPECT_EQ(asked, 1);
    release(chipCentre + QPointF(2, 0));
    EXPECT_EQ(clicks, 1); // declined: the press is still a click

    answer = true;
    press(chipCentre);
    drag(chipCentre + QPointF(10, 0));
    EXPECT_TRUE(chip->isDraggingStack());
    // The move that starts the drag is also reported as its first change.
    EXPECT_EQ(changes.size(), 1);
    // The release went astray: the next move finds the button up.
    send(QEvent::MouseMove, chipCentre + QPointF(20, 0), Qt::NoButton);
    EXPECT_FALSE(chip->isDraggingStack());
    // The drag ends through the normal callback, exactly once, and the lost release does not turn
    // into a click.
    EXPECT_EQ(ends.size(), 1);
    EXPECT_EQ(clicks, 1);
}

// Disabling takes away the action and its signs, such as hover, hand cursor and highlight, but not
// the chip's use as a drag handle.
TEST_F(ChipFixture, DisabledChipNeitherHoversNorClicksButStillDragsItsNote)
{
    makeChip(ChipKind::CollapseNote, 30.5);
    chip->setActionEnabled(false);
    enter();
    EXPECT_FALSE(chip->isHovered());
    EXPECT_EQ(chip->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(chip->accessibilityPress());
    press(chipCentre);
    EXPECT_FALSE(chip->isPressed());
    release(chipCentre);
    EXPECT_EQ(clicks, 0);

    const QPoint noteOrigin = note->pos();
    press(chipCentre);
    drag(chipCentre + QPointF(10, 10));
    EXPECT_EQ(note->pos(), noteOrigin + QPoint(10, 10));
    release(chipCentre + QPointF(10, 10));

    chip->setActionEnabled(true);
    EXPECT_EQ(chip->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(chip->accessibilityPress());
    EXPECT_EQ(clicks, 1);
}

// One period goes from faint to strong and back: opacity 0.28 to 0.94 at the half, where the ring
// is also 1.08 times as large, and 0.28 again at the end.
TEST_F(ChipFixture, OnboardingPulseBreathesOrStandsStillUnderReduceMotion)
{
    makeChip(ChipKind::CollapseNote, 30.5);
    chip->setOnboardingPulseActive(true);
    chip->applyOnboardingPulse();
    EXPECT_TRUE(chip->pulseVisible());
    scheduler.advanceSeconds(StackPeekActionChipView::pulsePeriod / 2);
    EXPECT_NEAR(chip->pulseOpacity(), 0.94, 0.02);
    EXPECT_NEAR(chip->pulseScale(), 1.08, 0.01);
    scheduler.advanceSeconds(StackPeekActionChipView::pulsePeriod / 2);
    EXPECT_NEAR(chip->pulseOpacity(), 0.28, 0.02);
    scheduler.advanceSeconds(StackPeekActionChipView::pulsePeriod / 2);
    EXPECT_NEAR(chip->pulseOpacity(), 0.94, 0.02); // it repeats

    AccessibilitySettings::setReduceMotion(true);
    // The setting changed while the pulse was running; applying again swaps the animation for a
    // fixed opacity.
    chip->applyOnboardingPulse();
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(chip->pulseOpacity(), StackPeekActionChipView::reducedMotionPulseOpacity);
    AccessibilitySettings::setReduceMotion(false);

    chip->setOnboardingPulseActive(false);
    chip->applyOnboardingPulse();
    EXPECT_FALSE(chip->pulseVisible());
    // Switching the pulse off must leave no timer behind in the scheduler.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(ChipFixture, DrawsEveryKindInBothStyles)
{
    for (const ChipKind kind : {ChipKind::ReturnToStack, ChipKind::CollapseNote,
                                ChipKind::AddToFolder, ChipKind::Library, ChipKind::CloseStack,
                                ChipKind::RecallStackNotes, ChipKind::ToggleStackCompression}) {
        makeChip(kind);
        chip->setNoteHex(QStringLiteral("FFE680"));
        chip->setAccentStyle(NoteRailAccentStyle{QStringLiteral("112233"), QStringLiteral("445566")});
        const QImage image = chip->grab().toImage();
        // Half across and a quarter down is (30, 15) of the 60-point chip, 15 above the centre and
        // so right at the top rim of a disc with radius 14.5.
        EXPECT_GT(image.pixelColor(image.width() / 2, image.height() / 4).alpha(), 0);
        delete chip;
    }
}

// A chip keeps an image of its look between paints; every drawn property must redraw it, so a
// chip changed after painting looks exactly as one made in the changed state, at each scale.
TEST_F(ChipFixture, AChangedChipPaintsAsOneMadeInItsNewState)
{
    // Each case changes one property through the fixture's current chip, so the same function
    // serves both the painted chip and the new one.
    struct Case
    {
        const char *name;
        ChipKind kind;
        std::function<void(ChipFixture &)> change;
    };
    const Case cases[] = {
        {"text", ChipKind::ReturnToStack, [](ChipFixture &f) { f.chip->setTextHex("EEEEEE"); }},
        {"note", ChipKind::ReturnToStack, [](ChipFixture &f) { f.chip->setNoteHex("FFE680"); }},
        {"outline", ChipKind::CloseStack, [](ChipFixture &f) { f.chip->setOutlineHex("FF0000"); }},
        {"opacity", ChipKind::AddToFolder, [](ChipFixture &f) { f.chip->setNoteOpacity(0.3); }},
        {"accent", ChipKind::Library,
         [](ChipFixture &f) { f.chip->setAccentStyle(NoteRailAccentStyle{"112233", "445566"}); }},
        {"forced dark", ChipKind::Library, [](ChipFixture &f) { f.chip->setForcedDarkNote(true); }},
        {"compressed", ChipKind::ToggleStackCompression,
         [](ChipFixture &f) { f.chip->setStackIsCompressed(true); }},
        {"peek", ChipKind::CollapseNote, [](ChipFixture &f) { f.chip->setUsesPeekAction(true); }},
        {"direction", ChipKind::ReturnToStack,
         [](ChipFixture &f) { f.chip->setDirection(PeekSide::Left); }},
        {"disabled", ChipKind::StackMore, [](ChipFixture &f) { f.chip->setActionEnabled(false); }},
        {"prominent", ChipKind::StackMore,
         [](ChipFixture &f) { f.chip->setProminentShadow(true); }},
        {"no shadow", ChipKind::StackMore, [](ChipFixture &f) { f.chip->setDrawsShadow(false); }},
        {"diameter", ChipKind::RecallStackNotes,
         [](ChipFixture &f) { f.chip->setChipDiameter(24); }},
        {"size", ChipKind::RecallStackNotes, [](ChipFixture &f) { f.chip->resize(47, 51); }},
        {"drag handle", ChipKind::AddToFolder,
         [](ChipFixture &f) { f.chip->stackDragBegan = [](Point) { return false; }; }},
        {"hovered", ChipKind::CollapseStack, [](ChipFixture &f) { f.enter(); }},
        {"pressed", ChipKind::CollapseStack, [](ChipFixture &f) { f.press(chipCentre); }},
    };
    for (const Case &c : cases) {
        // Held in its own pointer because the next makeChip call redirects chip.
        StackPeekActionChipView *kept = makeChip(c.kind);
        const QImage before = paintedChip(*kept, 1);
        // Painted at the second scale too, so that images of the old look may be held for both
        // before the change.
        paintedChip(*kept, 2);
        c.change(*this);
        const QImage after = paintedChip(*kept, 1);
        const QImage afterDoubled = paintedChip(*kept, 2);
        // Without a visible difference the comparisons below would pass even if the change never
        // reached the painting.
        EXPECT_NE(after, before) << c.name;

        makeChip(c.kind);
        // Applied before this chip has painted at all, so nothing drawn earlier can influence its
        // look.
        c.change(*this);
        // The other scale first, so a kept image of the wrong scale would show.
        EXPECT_EQ(paintedChip(*chip, 2), afterDoubled) << c.name;
        EXPECT_EQ(paintedChip(*chip, 1), after) << c.name;
        delete chip;
        delete kept;
    }
}

// The ring animates over the chip's resting image. The start of the pulse and its half period must
// look different from each other, while the chip underneath stays the same.
TEST_F(ChipFixture, ThePulseRingIsDrawnOverTheStillChipAndLeavesItUnchanged)
{
    makeChip(ChipKind::CollapseNote);
    const QImage still = paintedChip(*chip, 1);
    chip->setOnboardingPulseActive(true);
    chip->applyOnboardingPulse();
    const QImage faint = paintedChip(*chip, 1);
    scheduler.advanceSeconds(StackPeekActionChipView::pulsePeriod / 2);
    const QImage strong = paintedChip(*chip, 1);
    EXPECT_NE(faint, still);
    EXPECT_NE(strong, faint);
    // Away from the ring the chip is what it was.
    EXPECT_EQ(strong.copy(20, 20, 20, 20), still.copy(20, 20, 20, 20));

    chip->setOnboardingPulseActive(false);
    chip->applyOnboardingPulse();
    // The full image matches pixel for pixel once the pulse is off, so the ring has left no trace
    // in a kept drawing.
    EXPECT_EQ(paintedChip(*chip, 1), still);
}

#include "StackPeekActionChipViewTest.moc"
