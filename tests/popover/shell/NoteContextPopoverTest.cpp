/*
 * Tests the context popover as a whole on a running test desktop: where its panel stands, how it
 * refreshes, resizes and dims, and how its sections write back to the note. Changes in the store
 * or the fonts leave a refresh for the scheduler's next turn, so the tests step time with runDue()
 * or advanceSeconds(). Layout, focus and pointer moves come from Qt and are awaited with
 * processEventsUntil(). A ProbeSection placed in the opacity slot counts refreshes and offers a
 * block of known height. A glue choice waits as pending state in NoteContextPopovers and is stored
 * when the popover closes.
 */
#include "../../windows/WindowsFixture.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/popover/PopoverPanelResizer.h"
#include "model/popover/PopoverZoneDwell.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "popover/NoteContextPopover.h"
#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverIconButton.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/header/PopoverHeaderRow.h"
#include "popover/header/PopoverTitleBox.h"
#include "popover/menus/TintedMenuItemView.h"
#include "popover/menus/TintedMenus.h"
#include "popover/shell/PopoverSection.h"
#include "popover/shell/PopoverSnapshot.h"
#include "popover/surfaces/SectionCardView.h"
#include "popover/surfaces/ZoneDimmingEffect.h"
#include "widgets/DragHandle.h"
#include "widgets/buttons/HoldToConfirmButton.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteFlush.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

// A section with a field, a slider and a block whose height a test sets.
class ProbeSection final : public PopoverSection
{
public:
    ProbeSection() : field(new QLineEdit(this)), slider(new QSlider(Qt::Horizontal, this))
    {
        auto *column = new QVBoxLayout(this);
        column->addWidget(field);
        column->addWidget(slider);
        // A fixed height, so that a change made by a test reaches the section's layout in full:
        // from 20 to 120 is 100 points more.
        block->setFixedHeight(20);
        column->addWidget(block);
    }
    // Ignores the snapshot; the count alone tells how many refreshes reached the section.
    void refresh(const PopoverSnapshot &) override { ++refreshes; }

    QLineEdit *field;
    QSlider *slider;
    QWidget *block = new QWidget(this);
    int refreshes = 0;
};

} // namespace

class NoteContextPopoverTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // A screen tall enough that the whole popover stands where it is placed, held by no edge.
        screens = ScreenLayout{{{Rect(0, 0, 1440, 1800), Rect(0, 0, 1440, 1800)}}, 0, Point(10, 10)};
        // 300 wide and 400 high from (500, 300): the frame that the expected positions in the
        // placing and dragging tests are worked out from.
        record = note(u"alpha"_s, {500, 300, 300, 400});
        seedNotes({record});
        startDesktop();
        ASSERT_TRUE(desktop->window(record.id));
    }

    // Null if no panel is registered for the note after the call.
    ContextMenuPanel *open()
    {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
        return desktop->contextPopovers().value(record.id);
    }
    // Accepts null, so popoverIn(open()) can be written in one go and checked once.
    static NoteContextPopover *popoverIn(QWidget *panel)
    {
        return panel ? panel->findChild<NoteContextPopover *>() : nullptr;
    }
    // The popover of an open panel with a probe in its opacity slot, the panel on screen.
    static ProbeSection *shownWithProbe(ContextMenuPanel *panel)
    {
        NoteContextPopover *popover = popoverIn(panel);
        // ASSERT_TRUE can't be used in a function that returns a value, hence the expectation
        // followed by a null return. Callers assert on the result.
        EXPECT_TRUE(popover);
        if (!popover)
            return nullptr;
        auto *probe = new ProbeSection;
        popover->setSection(NoteContextPopover::Slot::opacity, probe);
        // Waits after the probe is in its slot, so the panel on screen already includes it.
        EXPECT_TRUE(waitUntilExposed(*panel));
        return probe;
    }
    // In design space y grows upward, the other way round from Qt's geometry. The frame's origin.y
    // is therefore the panel's bottom edge and maxY() its top.
    static Rect designFrame(const QWidget &panel)
    {
        return ScreenSpace::fromQt(QRectF(panel.geometry()));
    }

    NoteRecord record;
};

TEST_F(NoteContextPopoverTest, StandsRightOfTheNoteAndTakesItsContentsHeight)
{
    ContextMenuPanel *panel = open();
    ASSERT_TRUE(popoverIn(panel));
    const Rect frame = designFrame(*panel);
    // Beside the note (300 wide from 500) with the 14-point gap, its centre 24 points below the
    // note's: a 500-point panel would stand at (814, 226).
    EXPECT_DOUBLE_EQ(frame.origin.x, 814);
    EXPECT_EQ(frame.size.width, NoteContextPopover::width);
    // The note's centre is at 300 + 400 / 2 = 500, and 24 points lower is 476. Checking the centre
    // keeps the test independent of how tall the contents are.
    EXPECT_NEAR(frame.origin.y + frame.size.height / 2, 476, 0.5);
    EXPECT_GT(frame.size.height, 100);
}

TEST_F(NoteContextPopoverTest, RefreshesOncePerTurnAndKeepsWidgetsInUse)
{
    ContextMenuPanel *panel = open();
    NoteContextPopover *popover = popoverIn(panel);
    ProbeSection *probe = shownWithProbe(panel);
    ASSERT_TRUE(probe);
    // Focus and a held slider would be lost if a refresh rebuilt the widgets. Both are set up
    // before the list of children is taken, which is compared pointer by pointer below.
    probe->field->setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return probe->field->hasFocus(); }));
    probe->slider->setSliderDown(true);
    const QList<QWidget *> before = popover->findChildren<QWidget *>();

    QSignalSpy refreshed(popover, &NoteContextPopover::refreshed);
    // Three writes in one turn that end on true: a single refresh has to cover them and show the
    // last state.
    for (const bool floating : {true, false, true})
        store->updateNote(record.id, false, [floating](NoteRecord &n) { n.isFloating = floating; });
    EXPECT_EQ(refreshed.size(), 0) << "not within the turn of the changes";
    scheduler.runDue();
    EXPECT_EQ(refreshed.size(), 1);
    // Counted from zero, so putting the section into its slot didn't refresh it either.
    EXPECT_EQ(probe->refreshes, 1);
    scheduler.runDue();
    EXPECT_EQ(refreshed.size(), 1) << "nothing left pending";

    EXPECT_EQ(popover->findChildren<QWidget *>(), before) << "no widget made or dropped";
    EXPECT_TRUE(probe->field->hasFocus());
    EXPECT_TRUE(probe->slider->isSliderDown());
    bool floatChecked = false;
    for (PopoverRowButton *row : panel->findChildren<PopoverRowButton *>())
        if (row->text() == u"Float on Top"_s)
            floatChecked = row->isOn();
    EXPECT_TRUE(floatChecked) << "the rows show the last change";
}

TEST_F(NoteContextPopoverTest, PointerInTheBottomZoneDimsTheTopAfterTheDwell)
{
    ContextMenuPanel *panel = open();
    NoteContextPopover *popover = popoverIn(panel);
    ASSERT_TRUE(popover);
    ASSERT_TRUE(waitUntilExposed(*panel));
    QWidget *bottom = popover->zone(PopoverMenuZone::bottom);
    ZoneDimmingEffect *top = popover->dimming(PopoverMenuZone::top);

    // To the panel's own window: the panel may stand off the test screen, where a move of the
    // pointer reaches whichever window the platform finds there first.
    QWindow *window = panel->windowHandle();
    // A point 4 below the zone's upper edge, taken through global coordinates into those of the
    // panel's window.
    QTest::mouseMove(window,
                     window->mapFromGlobal(bottom->mapToGlobal(QPoint(bottom->width() / 2, 4))));
    ASSERT_TRUE(processEventsUntil([&] { return popover->zoneDwell().isSwitchPending(); }))
        << "the move in the zone asks for it";
    // The first movement has no earlier sample: the short dwell.
    scheduler.advanceSeconds(PopoverZoneDwell::slowDelay);
    // The zone becomes active when the dwell ends. The dimming starts from there and takes its own
    // time, so it is checked separately.
    EXPECT_EQ(popover->zoneDwell().activeZone(), PopoverMenuZone::bottom);
    // Half of the animation must leave the top zone partly dimmed, neither untouched nor finished.
    // The full length added afterwards takes it well past the end.
    scheduler.advanceSeconds(NoteContextPopover::zoneAnimationSeconds / 2);
    EXPECT_GT(top->amount(), 0);
    EXPECT_LT(top->amount(), 1);
    scheduler.advanceSeconds(NoteContextPopover::zoneAnimationSeconds);
    EXPECT_DOUBLE_EQ(top->amount(), 1);
    EXPECT_DOUBLE_EQ(popover->dimming(PopoverMenuZone::bottom)->amount(), 0);

    // Leaving the face brings the top zone back at once.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(popover->face(), &leave);
    // Checked without moving the clock: no dwell applies on the way back.
    EXPECT_EQ(popover->zoneDwell().activeZone(), PopoverMenuZone::top);
}

TEST_F(NoteContextPopoverTest, TallerContentAnimatesThePanelDownFromItsTop)
{
    ContextMenuPanel *panel = open();
    NoteContextPopover *popover = popoverIn(panel);
    ProbeSection *probe = shownWithProbe(panel);
    ASSERT_TRUE(probe);
    // Putting in the probe changed the layout. Qt's events let the resizer hear of it, and a
    // second of scheduler time lets the animation finish; without both, `settled` could be a size
    // still in motion.
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(1);
    const Rect settled = designFrame(*panel);

    probe->block->setFixedHeight(120);
    // The new height reaches the resizer through Qt's layout events, so the start of the animation
    // has to be awaited before time is advanced.
    ASSERT_TRUE(processEventsUntil([&] { return popover->resizer().isAnimating(); }));
    scheduler.advanceSeconds(PopoverPanelResizer::animationSeconds / 2);
    const Rect midway = designFrame(*panel);
    // The block grows by 100. Halfway, the panel must have gained more than 10 and less than 95 of
    // that, which rules out both a jump to the end and an animation that hasn't moved.
    EXPECT_GT(midway.size.height, settled.size.height + 10);
    EXPECT_LT(midway.size.height, settled.size.height + 95);
    EXPECT_NEAR(midway.maxY(), settled.maxY(), 1) << "the top edge stays";
    scheduler.advanceSeconds(PopoverPanelResizer::animationSeconds);
    EXPECT_FALSE(popover->resizer().isAnimating());
    EXPECT_NEAR(designFrame(*panel).size.height, settled.size.height + 100, 1);
    EXPECT_NEAR(designFrame(*panel).maxY(), settled.maxY(), 1);
}

TEST_F(NoteContextPopoverTest, DraggingTheEmptyAreaMovesTheNote)
{
    ContextMenuPanel *panel = open();
    NoteContextPopover *popover = popoverIn(panel);
    ASSERT_TRUE(popover);
    ASSERT_TRUE(waitUntilExposed(*panel));
    DragHandle *handle = popover->moveNoteHandle();
    EXPECT_EQ(handle->accessibilityLabel(), u"Move note"_s);
    // The margin left of the header: no control takes a press there.
    QWidget *face = popover->face();
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(4, 4));
    // The press was sent to the face, which passes one on its empty area to the handle.
    ASSERT_TRUE(handle->isPressed());
    // Kept in global coordinates and worked out before the move, as the face's own coordinates
    // shift once the panel follows the note.
    const QPoint target = face->mapToGlobal(QPoint(34, 24));
    QTest::mouseMove(face, QPoint(34, 24));
    // The panel followed the note: the pointer, still at `target`, is elsewhere on it now.
    QTest::mouseRelease(face, Qt::LeftButton, {}, face->mapFromGlobal(target));
    const Rect moved = noteWindowFrame(*desktop->window(record.id));
    // The pointer went from (4, 4) to (34, 24), so 30 right and 20 down: x is 500 + 30 = 530, and
    // y, which grows upward, is 300 - 20 = 280.
    EXPECT_DOUBLE_EQ(moved.origin.x, 530);
    EXPECT_DOUBLE_EQ(moved.origin.y, 280) << "down on screen is down in the design's space";
}

TEST_F(NoteContextPopoverTest, TheEyeCyclesHowTheTitleShows)
{
    NoteContextPopover *popover = popoverIn(open());
    ASSERT_TRUE(popover);
    auto *header =
        static_cast<PopoverHeaderRow *>(popover->section(NoteContextPopover::Slot::header));
    // Starts with the symbol before the first press. Three presses go once round, so the list ends
    // with the symbol it began with.
    QStringList symbols{header->titleBox()->eyeSymbol()};
    for (int press = 0; press < 3; ++press) {
        header->titleBox()->eyeButton()->click();
        // Lets the refresh run before the symbol is read.
        scheduler.runDue();
        symbols.append(header->titleBox()->eyeSymbol());
    }
    EXPECT_EQ(symbols, (QStringList{u"eye.slash.fill"_s, u"eye.fill"_s, u"eye"_s,
                                    u"eye.slash.fill"_s}));
}

TEST_F(NoteContextPopoverTest, TheQuitSavesAGlueStillWaitingForThePopoversClose)
{
    NoteContextPopover *popover = popoverIn(open());
    ASSERT_TRUE(popover);
    // Puts the choice in the pending state, where a press on the glue row would leave it; the
    // stored note doesn't change yet.
    desktop->room<NoteContextPopovers>().setPendingGlue(record.id, true);
    ASSERT_FALSE(stored(record.id).isGluedToDesktop) << "waits for the close";
    // The flush has to close the popover as well, since the close is what moves the pending glue
    // into the note. Saving the store alone would lose it.
    ASSERT_TRUE(desktop->room<NoteFlush>().flushForQuit().has_value());
    EXPECT_TRUE(stored(record.id).isGluedToDesktop);
    EXPECT_FALSE(desktop->contextPopovers().value(record.id)) << "the popover is closed";
    EXPECT_TRUE(desktop->room<NoteContextPopovers>().pendingGlueState.isEmpty());
}

TEST_F(NoteContextPopoverTest, TheWindowTogglesWriteThroughTheManagerAtTheClose)
{
    // The glue row is clicked `glueClicks` times, then the float row if `floatAfterGlue` is set.
    // `glued` and `floating` are what the stored note must say after the close.
    struct Case
    {
        const char *name;
        bool floatAfterGlue;
        int glueClicks;
        bool glued;
        bool floating;
    };
    // A second glue click takes back the first. Glue and float exclude each other, so in the last
    // case the float click withdraws the waiting glue and the close stores floating alone.
    const Case cases[] = {
        {"glue twice: nothing written", false, 2, false, false},
        {"glue once: glued at the close", false, 1, true, false},
        {"glue, then float: floats, not glued", true, 1, false, true},
    };
    for (const Case &c : cases) {
        // Adds the case's name to failure messages from inside the loop.
        SCOPED_TRACE(c.name);
        NoteContextPopover *popover = popoverIn(open());
        ASSERT_TRUE(popover);
        auto *behaviour = static_cast<WindowBehaviourSection *>(
            popover->section(NoteContextPopover::Slot::windowBehaviour));
        for (int click = 0; click < c.glueClicks; ++click)
            behaviour->glueRow()->click();
        if (c.floatAfterGlue)
            behaviour->floatRow()->click();
        const NoteRecord before = stored(record.id);
        EXPECT_FALSE(before.isGluedToDesktop) << "the glue waits for the close";
        desktop->closeContextPopover(record.id, true, false);
        // Runs what the close left for the scheduler before the stored note is read.
        scheduler.runDue();
        EXPECT_EQ(stored(record.id).isGluedToDesktop, c.glued);
        EXPECT_EQ(stored(record.id).isFloating, c.floating);
        EXPECT_TRUE(desktop->room<NoteContextPopovers>().pendingGlueState.isEmpty());
        // Back to neither floating nor glued, so the next case starts from the same note.
        desktop->room<NoteContextPopovers>().setNoteFloating(record.id, false);
        desktop->room<NoteContextPopovers>().applyPendingGlueState(record.id, false);
    }
}

TEST_F(NoteContextPopoverTest, FontChangesRefreshOnceInTheNextTurn)
{
    NoteContextPopover *popover = popoverIn(open());
    ProbeSection *probe = shownWithProbe(desktop->contextPopovers().value(record.id));
    ASSERT_TRUE(probe);
    // Runs a refresh that opening may have left waiting, so the count below starts from a quiet
    // popover.
    scheduler.runDue();
    const int before = probe->refreshes;
    // Two different signals within one turn must share a single refresh.
    Q_EMIT NoteFontRegistry::shared().installedFontsChanged();
    Q_EMIT NoteFontRegistry::shared().fontSetChanged();
    EXPECT_EQ(probe->refreshes, before);
    scheduler.runDue();
    EXPECT_EQ(probe->refreshes, before + 1);
    ASSERT_TRUE(popover);
}

TEST_F(NoteContextPopoverTest, TheExportMenuHighlightsInTheNotesAccentAsItIs)
{
    // Set before the popover opens, so its first snapshot already has the accent.
    store->updateNote(record.id, false, [](NoteRecord &n) { n.customTextColorHex = u"#336699"_s; });
    NoteContextPopover *popover = popoverIn(open());
    ASSERT_TRUE(popover);
    scheduler.runDue();
    const QString hex = stored(record.id).textColorHex(store->preferences().isDarkMode);
    const QColor expected = TintedMenus::menuTint(hex);
    // If the two colours were equal, rows using the wrong one would pass unnoticed.
    ASSERT_NE(expected, popover->snapshot().accentTint) << "the tint is brightened, the menu's not";

    auto *actions =
        static_cast<NoteActionsBlock *>(popover->section(NoteContextPopover::Slot::actions));
    QPointer<QMenu> menu = actions->showExportMenu();
    ASSERT_TRUE(menu);
    int rows = 0;
    for (QAction *action : menu->actions()) {
        // An action without a widget of its own, such as a separator, gives null at one of the two
        // casts and is skipped.
        auto *item = qobject_cast<QWidgetAction *>(action);
        if (auto *row = item ? qobject_cast<TintedMenuItemView *>(item->defaultWidget()) : nullptr) {
            EXPECT_EQ(row->tint(), expected) << row->title().toStdString();
            ++rows;
        }
    }
    // The count keeps the colour check honest: a menu without tinted rows would pass the loop
    // without testing anything.
    EXPECT_EQ(rows, 6);
    menu->close();
}

TEST_F(NoteContextPopoverTest, FillsInTheClosingCardStayInsideItsCorners)
{
    // Immediate hover, and no pressed shrink: the fills reach the card's edges.
    AccessibilitySettings::setReduceMotion(true);
    // Runs when the test is left, also through a failed ASSERT. The setting is shared by the
    // process and would otherwise carry over into later tests.
    const auto restore = qScopeGuard([] { AccessibilitySettings::setReduceMotion(false); });
    // An empty action is enough, as the gear is hovered here and not pressed.
    desktop->openPreferencesAction() = [] {
    };
    ContextMenuPanel *panel = open();
    NoteContextPopover *popover = popoverIn(panel);
    ASSERT_TRUE(popover);
    ASSERT_TRUE(waitUntilExposed(*panel));
    scheduler.runDue();
    SectionCardView *card = popover->closeCard();
    auto *group =
        static_cast<CloseAndHoldGroup *>(popover->section(NoteContextPopover::Slot::closeAndHold));
    // The picture without fills, taken after waiting refreshes have run, so that later differences
    // come from the hold and the hover.
    const QImage before = popover->grab().toImage();
    // The delete row is the card's last: its hold fills from the lower left corner, and the
    // gear at its end lights up to the lower right one.
    HoldToConfirmButton *hold = group->deleteButton();
    QTest::mousePress(hold, Qt::LeftButton, {}, hold->rect().center());
    scheduler.advanceSeconds(1);
    // The fill has to be well under way, or the lower left corner would have nothing in it to
    // spill out.
    ASSERT_GT(hold->progress(), 0.5);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(group->openSettingsButton(), &enter);
    const QImage lit = popover->grab().toImage();
    // Released after the picture is taken, so the fill is still in `lit`, and far outside the
    // button.
    QTest::mouseRelease(hold, Qt::LeftButton, {}, QPoint(-50, -50));

    const qreal dpr = lit.devicePixelRatio();
    // Takes a point in the card's coordinates. The pictures are in device pixels, so the mapped
    // point is scaled: at a ratio of 2, (20, 10) in the popover is pixel (40, 20).
    const auto changed = [&](QPoint inCard) {
        const QPoint at = (QPointF(card->mapTo(popover, inCard)) * dpr).toPoint();
        return lit.pixelColor(at) != before.pixelColor(at);
    };
    const int right = card->width();
    const int bottom = card->height();
    // These two show that the fills are there at all; without them the corner check would also
    // pass with nothing lit.
    EXPECT_TRUE(changed({20, bottom - 12})) << "the hold fill shows";
    EXPECT_TRUE(changed({right - 12, bottom - 12})) << "the gear's fill shows";
    // Every pixel of those corners wholly outside the card's rounded shape keeps the face's
    // colour.
    const QPainterPath shape = card->clipShape();
    // Walks a 14 × 14 square at each lower corner, from x = 0 and from x = right - 14. A pixel
    // whose square touches the shape is skipped, because the smoothed edge may colour it in part.
    for (int y = bottom - 14; y < bottom; ++y)
        for (const int x0 : {0, right - 14})
            for (int x = x0; x < x0 + 14; ++x)
                if (!shape.intersects(QRectF(x, y, 1, 1))) {
                    EXPECT_FALSE(changed({x, y})) << x << ", " << y;
                }
}
