/*
 * Drives a fan view through appearing, dismissing, switching layout and disappearing, and checks
 * what shows and what is left behind. appear() starts a fade, raises the cards on the next
 * scheduler turn and the bar after 0.02 s; disappear() removes the monitors and makes work still
 * pending from the appearance ineffective. Some facts live in the state and outlast a view, such
 * as the bar having entered, so a second view over the same state starts differently. Tests that
 * click or compare pixels show a real window first, while timing is tested by advancing the manual
 * scheduler.
 */
#include "FullPictureViewFixture.h"
#include "TestSupport.h"
#include "library/fullpicture/GridScrollLiveState.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FanControlBar.h"
#include "library/fullpicture/view/FanEmptyStateCard.h"
#include "model/fan/FanCardScrollModel.h"
#include "windows/services/SharedFilePreview.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

// Counts the presses that reach it.
class PressCountingWindow : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class FullPictureViewLifecycleTest : public FullPictureViewFixture
{
protected:
    // Another view over the overview state the first one showed.
    std::unique_ptr<FullPictureView> viewOnTheSameState()
    {
        // Takes the state as the first view left it, where make() would begin with a fresh one.
        // The first view should be gone by then, as both would follow the same state.
        return std::make_unique<FullPictureView>(
            *state, callbacks,
            FullPictureView::Services{scheduler,
                                      pointer,
                                      eventMonitor,
                                      reminders,
                                      FullPictureCardServices{scheduler, pointer, {}, nullptr},
                                      {}},
            0);
    }

    FullPictureView &shownAndAppeared()
    {
        FullPictureView &made = appeared();
        made.show();
        // Simulated clicks and final geometry need a window that is really on the screen, so its
        // exposure is awaited.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&made));
        return made;
    }

    static void leftPress(QObject *receiver, QPointF at)
    {
        // Sent straight to the receiver, which may be a QWindow with no widget behind it.
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(receiver, &press);
    }

    // Where the bar stands once risen: centred, 4 points above the body's bottom padding.
    double risenBarBottom() const
    {
        // At the fixture's height this is 661 - 53 - 4 = 604.
        return view->height() - FullPictureView::bodyBottomPadding - 4;
    }
};

} // namespace

TEST_F(FullPictureViewLifecycleTest, TheFirstAppearanceFadesInRaisesTheCardsThenTheBar)
{
    notes = fanTestNotes(3);
    FullPictureView &fan = make();
    QList<double> opacities;
    // Connected before appear(), so the first steps of the fade are recorded too.
    QObject::connect(&fan, &FullPictureView::rootOpacityChanged,
                     [&](double opacity) { opacities.append(opacity); });
    // Before the entrance the bar waits below its place by the rise offset, so that the rise ends
    // at risenBarBottom().
    EXPECT_DOUBLE_EQ(fan.barRect().bottom(), risenBarBottom() + FullPictureView::barRiseOffset);

    fan.appear();
    EXPECT_TRUE(fan.hasAppeared());
    EXPECT_FALSE(fan.cardsRisen());
    // Runs what is due without moving time, which tells the cards' rise on the next turn from the
    // bar's timed one.
    scheduler.runDue();
    EXPECT_TRUE(fan.cardsRisen()) << "on the next turn";
    EXPECT_FALSE(fan.fanControlsRisen());

    // 0.015 s is still short of the 0.02 s delay; a further 0.006 s make 0.021 s and pass it. The
    // flag in the state changes together with the bar.
    scheduler.advanceSeconds(0.015);
    EXPECT_FALSE(fan.fanControlsRisen());
    EXPECT_FALSE(state->bottomChromeHasEntered());
    scheduler.advanceSeconds(0.006);
    EXPECT_TRUE(fan.fanControlsRisen()) << "0.02 s after appearing";
    EXPECT_TRUE(state->bottomChromeHasEntered());

    scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(fan.rootOpacity(), 1);
    ASSERT_FALSE(opacities.isEmpty());
    EXPECT_GT(opacities.size(), 2) << "faded, not jumped";
    EXPECT_DOUBLE_EQ(fan.barRiseProgress(), 1);
    EXPECT_DOUBLE_EQ(fan.barRect().bottom(), risenBarBottom());
    // A graphics effect can make Qt draw the widget through an intermediate picture, so it is
    // removed once the fade is over.
    EXPECT_EQ(fan.controlBar().graphicsEffect(), nullptr) << "drawn directly once opaque";
}

TEST_F(FullPictureViewLifecycleTest, ASecondAppearanceForTheSameStateShowsTheBarAtOnce)
{
    notes = fanTestNotes(3);
    appeared();
    ASSERT_TRUE(state->bottomChromeHasEntered());
    // The first view goes while the state stays, and bottomChromeHasEntered() remains true with
    // it.
    view->disappear();
    view.reset();

    std::unique_ptr<FullPictureView> second = viewOnTheSameState();
    EXPECT_FALSE(second->fanControlsRisen());
    second->appear();
    // No time has been advanced. The flag in the state makes appear() put the bar in place by
    // itself, without the delay or the animation.
    EXPECT_TRUE(second->fanControlsRisen());
    EXPECT_DOUBLE_EQ(second->barRiseProgress(), 1);
    second.reset();
}

TEST_F(FullPictureViewLifecycleTest, DismissingWithin20msKeepsTheBarDownAndFadesOut)
{
    notes = fanTestNotes(3);
    FullPictureView &fan = make();
    fan.appear();
    // Half of the bar's 0.02 s delay, so its rise is scheduled but has not run when the dismissal
    // begins. When its time comes it has to notice the dismissal and leave both the bar and the
    // state's flag alone.
    scheduler.advanceSeconds(0.01);
    state->setIsDismissing(true);
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(fan.fanControlsRisen());
    EXPECT_FALSE(state->bottomChromeHasEntered());
    EXPECT_DOUBLE_EQ(fan.barRiseProgress(), 0);
    EXPECT_DOUBLE_EQ(fan.rootOpacity(), 0);
}

TEST_F(FullPictureViewLifecycleTest, UnderReduceMotionTheViewFadesAtOnceAndTheBarStillEasesIn)
{
    // Overrides what SetUp() chose, before the view exists.
    AccessibilitySettings::setReduceMotion(true);
    notes = fanTestNotes(2);
    FullPictureView &fan = make();
    fan.appear();
    EXPECT_DOUBLE_EQ(fan.rootOpacity(), 1);
    // The 0.02 s delay plus half of the 0.18 s ease-out. The next 0.1 s bring the time since the
    // rise began to 0.19 s, just past its end.
    scheduler.advanceSeconds(0.02 + 0.09);
    EXPECT_TRUE(fan.fanControlsRisen());
    EXPECT_GT(fan.barRiseProgress(), 0);
    EXPECT_LT(fan.barRiseProgress(), 1) << "an ease-out over 0.18 s";
    scheduler.advanceSeconds(0.1);
    EXPECT_DOUBLE_EQ(fan.barRiseProgress(), 1);

    state->setIsDismissing(true);
    // No time passes after the dismissal, so a 0 here means a jump and not a fade.
    EXPECT_DOUBLE_EQ(fan.rootOpacity(), 0);
}

TEST_F(FullPictureViewLifecycleTest, TheBodyStacksTheCardAreaAboveTheBarFromTheBottomUp)
{
    notes = fanTestNotes(2);
    FullPictureView &fan = shownAndAppeared();
    // 661 high: 53 below the body, 4 + 48 + 4 for the bar, 10 between, and one point up.
    const QRectF area = fan.cardAreaRect();
    EXPECT_DOUBLE_EQ(area.width(), FullPictureView::fanCanonicalWidth);
    EXPECT_DOUBLE_EQ(area.height(), FullPictureView::cardAreaHeight);
    EXPECT_DOUBLE_EQ(area.center().x(), 529);
    // Comes to 541; the tolerance allows for floating-point rounding.
    EXPECT_NEAR(area.bottom(), 661 - 53 - 4 - 48 - 4 - 10 - 1, 1e-9);
    EXPECT_DOUBLE_EQ(fan.barRect().height(), FullPictureView::barHeight);
    EXPECT_DOUBLE_EQ(fan.barRect().center().x(), 529);

    // The stage has room around the card area and knows where the area lies within it.
    const QRect stage = fan.cardStage().geometry();
    EXPECT_TRUE(QRectF(stage).contains(area));
    EXPECT_GT(area.top() - stage.top(), 40);
    // The stage reports the area in its own coordinates. Adding the stage's position has to give
    // the area in the view's coordinates, or the cards would stand beside the place reserved for
    // them.
    const QRectF inStage = fan.cardStage().cardArea();
    EXPECT_NEAR(inStage.left() + stage.left(), area.left(), 1e-9);
    EXPECT_NEAR(inStage.top() + stage.top(), area.top(), 1e-9);
    EXPECT_EQ(fan.emptyStateCard().geometry(), area.toAlignedRect());

    // The rubber band of the scrolling stretches against the card area.
    EXPECT_DOUBLE_EQ(state->liveScroll().viewportWidth(), FullPictureView::fanCanonicalWidth);

    // A second size shows that the layout follows the window: the centre moves to 1400 / 2 = 700,
    // and the bar keeps its distance from the bottom.
    view->resize(1400, 800);
    EXPECT_DOUBLE_EQ(fan.cardAreaRect().center().x(), 700);
    EXPECT_NEAR(fan.barRect().bottom(), 800 - 53 - 4, 1);
}

TEST_F(FullPictureViewLifecycleTest, WithNoNotesTheEmptyCardShowsItsFaceInTheCardArea)
{
    // `notes` is left empty, and that is what brings up the card.
    FullPictureView &fan = shownAndAppeared();
    FanEmptyStateCard &card = fan.emptyStateCard();
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.geometry(), fan.cardAreaRect().toAlignedRect());
    const QRect face = card.face().geometry();
    EXPECT_EQ(face.size(), QSize(FanEmptyStateCard::faceWidth, FanEmptyStateCard::faceHeight));
    EXPECT_TRUE(card.rect().contains(face));
    // Integer rectangles cannot always be centred exactly, so a difference of one pixel is
    // allowed.
    EXPECT_NEAR(face.center().x(), card.rect().center().x(), 1);
    EXPECT_NEAR(face.center().y(), card.rect().center().y(), 1);

    // Drawn: the face's fill stands out from the card area beside it.
    const QImage drawn = fan.grab().toImage();
    // Both points are worked out in the empty card's coordinates and carried over to the view,
    // whose picture is read: one lies 20 pixels below the face's top edge, the other 20 pixels to
    // the left of the face.
    const QPoint onFace = card.mapTo(&fan, QPoint(face.center().x(), face.top() + 20));
    const QPoint beside = card.mapTo(&fan, QPoint(face.left() - 20, face.center().y()));
    EXPECT_NE(drawn.pixel(onFace), drawn.pixel(beside));
}

TEST_F(FullPictureViewLifecycleTest, ABackgroundClickDismissesUnlessAControlIsHoveredOrItDragged)
{
    notes = fanTestNotes(3);
    recordViewReports();
    FullPictureView &fan = shownAndAppeared();
    const QPoint background(10, 10);

    // One entry is enough, whatever its identifier, to keep a click from dismissing, even though
    // the click itself lands on the background.
    fan.fanPointerInteraction().hoveredControls.insert(QUuid::createUuid());
    QTest::mouseClick(&fan, Qt::LeftButton, {}, background);
    EXPECT_TRUE(events.isEmpty()) << "over a card's control";

    fan.fanPointerInteraction().hoveredControls.clear();
    QTest::mousePress(&fan, Qt::LeftButton, {}, background);
    EXPECT_TRUE(fan.fanPointerPressActive());
    // 30 points are far enough for the press to count as a drag.
    QTest::mouseMove(&fan, background + QPoint(30, 0));
    QTest::mouseRelease(&fan, Qt::LeftButton, {}, background + QPoint(30, 0));
    EXPECT_TRUE(events.isEmpty()) << "a drag is no click";
    EXPECT_FALSE(fan.fanPointerPressActive());
    // The release has to clear both fields, or the plain click that follows could still be taken
    // for part of this drag.
    EXPECT_FALSE(fan.fanPointerInteraction().panelOwnsPress.has_value());
    EXPECT_FALSE(fan.fanPointerInteraction().hasMovedPanel);

    QTest::mouseClick(&fan, Qt::LeftButton, {}, background);
    EXPECT_EQ(events, QStringList{"dismiss"});
}

TEST_F(FullPictureViewLifecycleTest, TheDismissFanActionClosesTheOverview)
{
    notes = fanTestNotes(2);
    recordViewReports();
    FullPictureView &fan = appeared();
    // Assistive technology reaches the view through this interface, so the action is looked up and
    // run by the same route.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&fan);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains("Dismiss Fan"));
    actions->doAction("Dismiss Fan");
    EXPECT_EQ(events, QStringList{"dismiss"});
}

TEST_F(FullPictureViewLifecycleTest, ARestingPointerKeepsTheHoverSuppressionAndAMoveEndsIt)
{
    notes = fanTestNotes(5);
    FullPictureView &fan = appeared();
    fan.suppressFanHoverEffects();
    ASSERT_TRUE(fan.fanHoverSuppressed());

    // The moves are 1.41 and 0.5 points long, and even from the first position to the third it is
    // just 1.80. The single move of 2 points further down is enough, so the limit lies above 1.41
    // and no higher than 2.
    fan.handleFanHover(QPointF(300, 200));
    fan.handleFanHover(QPointF(301, 201)); // 1.41 points
    fan.handleFanHover(QPointF(301.5, 201));
    EXPECT_TRUE(fan.fanHoverSuppressed());
    // After the pointer left, its first position is compared with nothing.
    fan.handleFanHover(std::nullopt);
    // Nearly 200 points from the last position, but the nullopt in between has made the view
    // forget that position.
    fan.handleFanHover(QPointF(500, 200));
    EXPECT_TRUE(fan.fanHoverSuppressed());

    fan.handleFanHover(QPointF(502, 200));
    EXPECT_FALSE(fan.fanHoverSuppressed());
    // Nor does the pending reset bring it back.
    scheduler.advanceSeconds(FullPictureView::hoverSuppressionSeconds + 1);
    EXPECT_FALSE(fan.fanHoverSuppressed());
}

TEST_F(FullPictureViewLifecycleTest, MonitorsAreInstalledOnceAndAllGoOnDisappearing)
{
    notes = fanTestNotes(2);
    FullPictureView &fan = make();
    EXPECT_EQ(eventMonitor.handlerCount(), 0);
    fan.appear();
    const qsizetype installed = eventMonitor.handlerCount();
    EXPECT_TRUE(fan.hasKeyMonitor());
    EXPECT_TRUE(fan.hasScrollMonitor());
    // appear() may be called on a view that is already up. A key monitor installed twice would
    // handle one key press twice.
    fan.appear();
    EXPECT_EQ(eventMonitor.handlerCount(), installed) << "never two key monitors";

    // Opening a popover adds a third kind of monitor, which disappear() has to remove along with
    // the other two.
    state->setOpenAttachmentPopoverNoteID(fanTestID(1));
    EXPECT_EQ(eventMonitor.handlerCount(), installed + 1);
    fan.disappear();
    EXPECT_FALSE(fan.hasKeyMonitor());
    EXPECT_FALSE(fan.hasScrollMonitor());
    EXPECT_FALSE(fan.hasPopoverDismissMonitor());
    EXPECT_EQ(eventMonitor.handlerCount(), 0);
}

TEST_F(FullPictureViewLifecycleTest, APopoverClosesOnALeftClickInThePanelOrInNoWindow)
{
    notes = fanTestNotes(2);
    FullPictureView &fan = shownAndAppeared();
    const qsizetype installed = eventMonitor.handlerCount();
    PressCountingWindow other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    state->setOpenAttachmentPopoverNoteID(fanTestID(1));
    EXPECT_TRUE(fan.hasPopoverDismissMonitor());
    // Another window, the popover's own among them, handles its clicks itself.
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(5, 5));
    // The press arrives in the other window and, as the check after the right click shows, leaves
    // the popover open.
    EXPECT_EQ(other.presses, 1);
    QTest::mouseClick(&fan, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(state->openAttachmentPopoverNoteID(), fanTestID(1));

    QTest::mouseClick(&fan, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(state->openAttachmentPopoverNoteID(), std::nullopt);
    EXPECT_FALSE(fan.hasPopoverDismissMonitor());
    // The click that closes the popover must not also count as a background click, which would
    // dismiss the whole overview.
    EXPECT_FALSE(fan.fanPointerPressActive()) << "consumed: the background never saw it";
    EXPECT_EQ(eventMonitor.handlerCount(), installed) << "no monitor remains";

    state->setOpenAttachmentPopoverNoteID(fanTestID(2));
    QWindow nowhere;
    // This window belongs to no widget, so there is no other part of the program to leave the
    // press to, and it closes the popover like a press in the panel.
    leftPress(&nowhere, QPointF(1, 1));
    EXPECT_EQ(state->openAttachmentPopoverNoteID(), std::nullopt);
}

TEST_F(FullPictureViewLifecycleTest, AFolderFilterChangeIsReportedOnceAndReplaysTheEntrance)
{
    NoteFolder work;
    work.id = QUuid::createUuid();
    work.name = "Work";
    folders = {work};
    // Note 2 is outside the folder, so the filter really changes which cards are shown.
    notes = {fanTestNote(1, {}, {work.id}), fanTestNote(2)};
    recordViewReports();
    FullPictureView &fan = appeared();
    state->setGridHoveredNoteID(fanTestID(1));

    state->setFolderFilter(FolderFilter::folder(work.id));
    EXPECT_EQ(events, QStringList{"filter"});
    // The view reacts inside setFolderFilter() itself: the report, the lowered cards and the
    // forgotten hover are there before a scheduler turn has run. The next turn raises the cards
    // again.
    EXPECT_FALSE(fan.cardsRisen());
    EXPECT_EQ(state->gridHoveredNoteID(), std::nullopt);
    scheduler.runDue();
    EXPECT_TRUE(fan.cardsRisen());

    state->setFolderFilter(FolderFilter::folder(work.id));
    // Gives a repeated entrance the chance to run before the checks.
    scheduler.runDue();
    EXPECT_EQ(events, QStringList{"filter"}) << "the same folder again changes nothing";
    EXPECT_TRUE(fan.cardsRisen());

    state->setGridHoveredNoteID(fanTestID(2));
    state->setSearchText("note");
    EXPECT_EQ(state->gridHoveredNoteID(), std::nullopt) << "a search forgets the hovered card";
}

TEST_F(FullPictureViewLifecycleTest, DisappearingLeavesNoTransientStateOrLiveDelayedWork)
{
    notes = fanTestNotes(3);
    FullPictureView &fan = make();
    fan.appear();
    // Nothing is advanced after appear(), so the rises of the cards and the bar are still waiting
    // when the view disappears.
    const quint64 generation = fan.modeSwitchGeneration();
    const QUuid token = fan.viewLifetimeToken();
    state->setLayoutTransitionInProgress(true);
    state->setOpenAttachmentPopoverNoteID(fanTestID(1));
    state->setHoveredChipURL(QUrl("file:///tmp/a.png"));
    state->setGridHoveredNoteID(fanTestID(2));
    FanFullPreview body;
    body.noteID = fanTestID(1);
    state->setFanFullPreview(body);
    // The limit comes first, so that an offset of 40 lies within the range.
    fan.fanCardScroll().setMaxScroll(100);
    fan.fanCardScroll().setOffset(40);
    fan.fanPointerInteraction().hoveredControls.insert(QUuid::createUuid());
    fan.fanPointerInteraction().panelOwnsPress = true;

    fan.disappear();
    // The counter and the token both change, so work scheduled earlier can compare the value it
    // started with and find that its time is over.
    EXPECT_EQ(fan.modeSwitchGeneration(), generation + 1);
    EXPECT_NE(fan.viewLifetimeToken(), token);
    EXPECT_FALSE(state->layoutTransitionInProgress());
    EXPECT_EQ(state->openAttachmentPopoverNoteID(), std::nullopt);
    EXPECT_EQ(state->hoveredChipURL(), std::nullopt);
    EXPECT_EQ(state->gridHoveredNoteID(), std::nullopt);
    EXPECT_FALSE(state->fanFullPreview().has_value());
    EXPECT_DOUBLE_EQ(fan.fanCardScroll().offset(), 0);
    EXPECT_FALSE(fan.fanCardEngaged());
    EXPECT_DOUBLE_EQ(fan.wallBounceOffset(), 0);
    EXPECT_TRUE(fan.fanPointerInteraction().hoveredControls.isEmpty());
    EXPECT_FALSE(fan.fanPointerInteraction().panelOwnsPress.has_value());
    EXPECT_EQ(eventMonitor.handlerCount(), 0);

    // The rises scheduled by the appearance find themselves stale.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(fan.cardsRisen());
    EXPECT_FALSE(fan.fanControlsRisen());
    EXPECT_FALSE(state->bottomChromeHasEntered());
}

TEST_F(FullPictureViewLifecycleTest, TheTourLayoutSwitchClearsTheSearchAndRaisesEverything)
{
    notes = fanTestNotes(3);
    FullPictureView &fan = make();
    // appear() is not called in this test: the switch has to raise the cards and the bar by
    // itself.
    state->setSearchText("note");
    state->setLayoutTransitionInProgress(true);
    state->setGridHoveredNoteID(fanTestID(1));
    const quint64 generation = fan.modeSwitchGeneration();

    state->setPendingTourLayoutSwitch(FullPictureLayoutMode::Fan);
    // The request is used up inside the setter, so it cannot act a second time.
    EXPECT_EQ(state->pendingTourLayoutSwitch(), std::nullopt);
    EXPECT_EQ(fan.modeSwitchGeneration(), generation + 1);
    EXPECT_EQ(state->searchText(), "");
    EXPECT_EQ(state->gridHoveredNoteID(), std::nullopt);
    EXPECT_TRUE(fan.cardsRisen());
    EXPECT_TRUE(fan.fanControlsRisen());
    EXPECT_FALSE(state->layoutTransitionInProgress());
    // The bar counts as risen at once, while its progress is given time to reach 1.
    scheduler.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(fan.barRiseProgress(), 1);
}

TEST_F(FullPictureViewLifecycleTest, AScreenReaderIsGivenTheCentredCardAfterTheAppearance)
{
    notes = fanTestNotes(4);
    for (const bool running : {false, true}) {
        FullPictureView &fan = make(2);
        // Set before appear(), so the outcome does not depend on whether a screen reader runs on
        // the machine. Both answers are tried, and without a reader no card may receive the focus.
        fan.screenReaderRunning = [running] {
            return running;
        };
        fan.appear();
        // 0.39 s is too early and 0.41 s is late enough, so the focus is handed over about 0.4 s
        // after the appearance. Index 2 is note 3.
        scheduler.advanceSeconds(0.39);
        EXPECT_EQ(fan.axFocusedNote(), std::nullopt);
        scheduler.advanceSeconds(0.02);
        const std::optional<QUuid> centred = running ? std::optional(fanTestID(3)) : std::nullopt;
        EXPECT_EQ(fan.axFocusedNote(), centred) << running;
        EXPECT_EQ(fan.cardStage().accessibilityFocus(), centred) << running;

        // The focus follows the selection while the reader runs.
        fan.stepSelection(1, false);
        const std::optional<QUuid> next = running ? std::optional(fanTestID(4)) : std::nullopt;
        EXPECT_EQ(fan.axFocusedNote(), next) << running;
        EXPECT_EQ(fan.cardStage().accessibilityFocus(), next) << running;
        // make() replaces the state first, so the view over the old state has to be gone before
        // the next round.
        view.reset();
    }
}

TEST_F(FullPictureViewLifecycleTest, DisappearingClosesOnlyAFilePreviewTheFanOpened)
{
    QTemporaryDir files;
    // The files are really written, as the preview is given paths on disk; the temporary directory
    // removes them at the end.
    const auto fileNamed = [&files](const QString &name) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
        return path;
    };
    const QString chip = fileNamed(QStringLiteral("chip.txt"));
    const QString other = fileNamed(QStringLiteral("other.txt"));
    notes = fanTestNotes(3);
    FullPictureView &fan = appeared();
    state->hostPanel = &fan;
    fan.show();
    fan.activateWindow();
    ASSERT_TRUE(processEventsUntil([&fan] { return fan.isActiveWindow(); }));
    const auto spaceOverTheChip = [&] {
        // Run once on a view that is already up and once after it disappeared. Disappearing
        // forgets the hovered card and chip, so both are set anew before the key is pressed.
        fan.appear();
        state->setGridHoveredNoteID(QUuid::createUuid());
        state->setHoveredChipURL(QUrl::fromLocalFile(chip));
        const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
        EXPECT_TRUE(fan.handleOverviewKeyDown(space, &fan));
        EXPECT_EQ(SharedFilePreview::shownFiles(), QStringList{chip});
    };

    spaceOverTheChip();
    fan.disappear();
    EXPECT_FALSE(SharedFilePreview::isVisible());

    // A note window showed its own files since: they stay.
    spaceOverTheChip();
    // The preview is shared by the whole program. Once it shows other files it no longer counts as
    // the fan's, although the fan opened it first, and disappear() leaves it up.
    SharedFilePreview::present({other}, 0);
    fan.disappear();
    EXPECT_TRUE(SharedFilePreview::isVisible());
    // Closed by hand, so that the next part begins without a preview.
    SharedFilePreview::close();

    // Opened elsewhere while the fan showed nothing.
    fan.appear();
    SharedFilePreview::present({other}, 0);
    fan.disappear();
    EXPECT_TRUE(SharedFilePreview::isVisible());
    // The preview does not belong to the fixture and would otherwise stay open for later tests.
    SharedFilePreview::close();
}
