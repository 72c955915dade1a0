/*
 * Drives the note design preview: a sample note on a canvas that can be moved, resized, collapsed,
 * bubbled, closed and reset, with a rail of chips beside it. Gestures run as begin, one or more
 * offsets, then end, called on the canvas directly or arriving from its handles, header and edge
 * strips. The canvas reports a new size when a resize ends, and the fixture records those reports.
 * Fades, pauses and slides run on a manual scheduler, so tests step through time with runFor().
 * The proxy carries the sample's collapsed, bubbled and party state, which decides what the canvas
 * shows and where.
 */
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "notedesign/PreviewStoreFixture.h"
#include "settings/notedesign/NoteDesignResetHub.h"
#include "settings/notedesign/PreviewCanvas.h"
#include "settings/notedesign/PreviewGlowPosition.h"
#include "settings/notedesign/PreviewHandleView.h"
#include "settings/notedesign/PreviewNoteEdgeDragView.h"
#include "settings/notedesign/PreviewNoteMoveView.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/notedesign/PreviewProxy.h"
#include "settings/notedesign/PreviewRadioRailHostView.h"
#include "widgets/chips/StackPeekActionChipView.h"

#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// Holds one canvas at a time together with what it reported. The canvas callbacks capture the
// fixture, and the lists keep growing until a test clears them.
class PreviewCanvasTest : public PreviewStoreFixture
{
protected:
    // A shown canvas of the size, with its commits and bubble reports recorded.
    PreviewCanvas &canvasOf(QSize size)
    {
        // A second call replaces the canvas, so references taken from an earlier one are no longer
        // valid.
        canvas = std::make_unique<PreviewCanvas>(*store, defaults, scheduler);
        canvas->setSizeLimits({220, 180}, {460, 500});
        canvas->setCallbacks({[this](double w, double h) { commits.append(QSizeF(w, h)); },
                              [this](bool bubbled) { bubbleReports.append(bubbled); },
                              {}});
        // Sized before it is shown, so the first layout already centres the sample in the wanted
        // space.
        canvas->resize(size);
        canvas->show();
        return *canvas;
    }

    std::unique_ptr<PreviewCanvas> canvas;
    // Runs the scheduled fades and pauses, a frame at a time.
    void runFor(double seconds)
    {
        // Small steps let work that schedules its successor take its turn, as frames do on screen.
        // The total can run over by up to about one step, so tests compare states after a margin
        // and not at an exact instant.
        for (double t = 0; t < seconds; t += 0.01)
            scheduler.advanceSeconds(0.01);
    }

    // Sizes reported by the canvas, in order; a move, a close or a design reset must add nothing
    // here.
    QList<QSizeF> commits;
    QList<bool> bubbleReports;
};

// Records the three drag reports of a view.
struct DragLog
{
    // Takes over the view's three callbacks, so drags no longer reach whoever had set them, and
    // the canvas does not resize in tests that use a log. The callbacks point into this object, so
    // the view must not report a drag after the log is gone.
    explicit DragLog(PreviewDragView &view)
    {
        view.onDragStart = [this] {
            events << QStringLiteral("start");
        };
        view.onDragDelta = [this](QSizeF offset) {
            // Written as width,height without trailing zeros, so a step of 24 upwards reads
            // "0,-24".
            events << QStringLiteral("%1,%2").arg(offset.width()).arg(offset.height());
        };
        view.onDragEnd = [this] {
            events << QStringLiteral("end");
        };
    }
    QStringList events;
};

} // namespace

TEST_F(PreviewCanvasTest, TheFirstLayoutCentresTheSampleWithinTheCanvas)
{
    EXPECT_EQ(canvasOf({300, 200}).noteOrigin(), (Point{0, 0})) << "larger than the canvas";
    // The sample is 305 × 455, so the margins are (605 − 305) / 2 = 150 and (655 − 455) / 2 = 100.
    // In the 300 × 200 canvas above both would be negative and are held at 0.
    EXPECT_EQ(canvasOf({605, 655}).noteOrigin(), (Point{150, 100}));
    EXPECT_EQ(canvas->noteView().geometry(), QRect(150, 100, 305, 455));
}

TEST_F(PreviewCanvasTest, ABottomRightResizeStopsAtTheEdgesAndCommitsOnceAtTheEnd)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    const Point origin = stage.noteOrigin();
    // The maximum is raised to the canvas size so that the canvas edges, and not the size limit,
    // stop the resize.
    stage.setSizeLimits({220, 180}, {620, 800});
    stage.beginResize();
    stage.resizeFromBottomRight({5000, 5000});
    // Offsets count from the start of the gesture and replace one another: after 5000, an offset
    // of 40 gives 305 + 40 = 345, with no trace of the overshoot.
    stage.resizeFromBottomRight({40, 0});
    EXPECT_TRUE(commits.isEmpty()) << "nothing is reported during the drag";
    stage.endResize();
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits.first(), QSizeF(305 + 40, 455));

    // The second gesture starts from the committed 345 × 455. Its origin stays put, so the room
    // left is the canvas size less the origin.
    stage.beginResize();
    stage.resizeFromBottomRight({5000, 5000});
    stage.endResize();
    EXPECT_EQ(commits.last(), QSizeF(620 - origin.x, 800 - origin.y)) << "stops at the edges";
    stage.beginResize();
    stage.resizeFromBottomRight({-5000, -5000});
    stage.endResize();
    EXPECT_EQ(commits.last(), QSizeF(220, 180)) << "stops at the minimum";
    EXPECT_EQ(stage.noteOrigin(), origin);

    stage.beginNoteMove();
    stage.moveNote({5000, 5000});
    stage.endNoteMove();
    EXPECT_EQ(commits.size(), 3) << "a move commits nothing";
    // The sample is 220 × 180 by now, so its origin can go as far as (400, 620) before the far
    // edges meet those of the canvas.
    EXPECT_EQ(stage.noteOrigin(), (Point{620 - 220, 800 - 180}));
}

TEST_F(PreviewCanvasTest, ABottomLeftResizeKeepsTheRightEdge)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    // The right edge of the 305-wide sample is the fixed point of a bottom-left resize: whatever
    // width results, the origin has to move so that this edge stays.
    const double right = stage.noteOrigin().x + 305;
    stage.beginResize();
    stage.resizeFromBottomLeft({-5000, 30});
    stage.endResize();
    EXPECT_EQ(stage.noteOrigin().x, right - 460) << "held by the maximum width";
    // The width is held at the maximum of 460, while the height follows the drag freely to 455 +
    // 30 = 485.
    EXPECT_EQ(stage.previewSize(), (Size{460, 485}));
    // With the maximum out of the way the canvas edge becomes the limit: the origin reaches 0, so
    // the width equals the distance to the fixed right edge.
    stage.setSizeLimits({220, 180}, {620, 800});
    stage.beginResize();
    stage.resizeFromBottomLeft({-5000, 0});
    stage.endResize();
    EXPECT_EQ(stage.noteOrigin().x, 0) << "stops at the canvas's left edge";
    EXPECT_EQ(stage.previewSize().width, right);
}

TEST_F(PreviewCanvasTest, TheHandlesAndTheHeaderOfferStepActions)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    DragLog right(stage.handle());
    EXPECT_TRUE(stage.handle().performAction(QStringLiteral("Decrease Height")));
    // A step action is played as a whole drag of 24 points, so it goes through the same path as
    // the mouse.
    EXPECT_EQ(right.events, (QStringList{"start", "0,-24", "end"}));
    DragLog left(stage.leftHandle());
    stage.leftHandle().performAction(QStringLiteral("Increase Width"));
    // On the left handle a wider sample means a movement to the left, hence the negative width
    // offset.
    EXPECT_EQ(left.events, (QStringList{"start", "-24,0", "end"}));
    DragLog header(stage.headerStrip());
    stage.headerStrip().performAction(QStringLiteral("Move Up"));
    EXPECT_EQ(header.events, (QStringList{"start", "0,-24", "end"}));
    EXPECT_EQ(stage.headerStrip().stepActionNames(),
              (QStringList{"Move Left", "Move Right", "Move Up", "Move Down", "Edit Title"}));

    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(&stage.handle());
    ASSERT_TRUE(element && element->actionInterface());
    EXPECT_EQ(
        element->actionInterface()->actionNames(),
        (QStringList{"Increase Width", "Decrease Width", "Increase Height", "Decrease Height"}));
    element->actionInterface()->doAction(QStringLiteral("Increase Height"));
    // The log still holds the three events of the first action, so mid(3) leaves those caused
    // through the accessibility interface.
    EXPECT_EQ(right.events.mid(3), (QStringList{"start", "0,24", "end"}));

    // A handle made outside a canvas has not been given action names, so it offers no steps and
    // refuses one asked for by name.
    PreviewHandleView unlabelled(PreviewHandleView::Corner::BottomRight);
    EXPECT_TRUE(unlabelled.stepActionNames().isEmpty());
    EXPECT_FALSE(unlabelled.performAction(QStringLiteral("Increase Width")));
}

TEST_F(PreviewCanvasTest, AStepActionResizesTheSampleByOneStep)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    // No log replaces the callbacks here, so the step reaches the canvas. The handle reports −24,
    // and measured from the fixed right edge that adds 24 to the width: 305 + 24 = 329.
    stage.leftHandle().performAction(QStringLiteral("Increase Width"));
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits.first(), QSizeF(305 + 24, 455)) << "the left handle widens too";
}

TEST_F(PreviewCanvasTest, ADragOnTheHandleWithTheMouseReportsFromThePress)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewHandleView &handle = stage.handle();
    const QPoint start = handle.rect().center();
    QTest::mousePress(&handle, Qt::LeftButton, {}, start);
    EXPECT_TRUE(handle.hasPushedCursor()) << "the resize cursor shows from the press";
    // The event is built by hand so that it carries the left button as held, with a global
    // position that matches the local one.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(40, 30)),
                     QPointF(handle.mapToGlobal(start + QPoint(40, 30))), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&handle, &move);
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, start + QPoint(40, 30));
    EXPECT_FALSE(handle.hasPushedCursor());
    ASSERT_EQ(commits.size(), 1);
    // 40 and 30 points from the press give 305 + 40 = 345 and 455 + 30 = 485, committed once on
    // release.
    EXPECT_EQ(commits.first(), QSizeF(345, 485));
}

TEST_F(PreviewCanvasTest, TheHeaderCollapsesAndBubblingHidesTheOverlays)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewProxy &proxy = stage.proxy();
    stage.toggleCollapsedFromHeader();
    EXPECT_TRUE(proxy.collapsed());
    EXPECT_TRUE(stage.handle().isVisible()) << "a collapsed sample keeps its corner handle";
    EXPECT_FALSE(stage.leftHandle().isVisible());
    EXPECT_FALSE(stage.edgeStrips().isVisible());
    stage.toggleCollapsedFromHeader();
    EXPECT_FALSE(proxy.collapsed());

    proxy.setBubbled(true);
    EXPECT_FALSE(stage.handle().isVisible());
    EXPECT_FALSE(stage.headerStrip().isVisible());
    // The view of the sample grows to the full canvas while bubbled, so its geometry no longer
    // tells where the bubble is; the proxy's offset does.
    EXPECT_EQ(stage.noteView().geometry(), stage.rect()) << "the bubble roams the whole canvas";
    EXPECT_EQ(bubbleReports.last(), true);
    stage.toggleCollapsedFromHeader();
    EXPECT_FALSE(proxy.collapsed()) << "a bubbled sample ignores the header";
}

TEST_F(PreviewCanvasTest, ACollapsedSampleMovesDownUntilItsHeaderMeetsTheBottom)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.proxy().setCollapsed(true);
    stage.beginNoteMove();
    stage.moveNote({0, 5000});
    stage.endNoteMove();
    // The lower bound uses the collapsed height. An expanded sample would already stop at 800 −
    // 455 = 345.
    EXPECT_EQ(stage.noteOrigin().y, 800 - stage.collapsedHeight());
}

TEST_F(PreviewCanvasTest, ResizingACollapsedSampleCountsFromTheCollapsedHeight)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.proxy().setCollapsed(true);
    // Beginning a resize expands the sample at once, before there is any offset, and takes the
    // collapsed height as its starting height.
    stage.beginResize();
    EXPECT_FALSE(stage.proxy().collapsed());
    stage.resizeFromBottomRight({0, 200});
    stage.endResize();
    // The expected height starts from the header and not from the 455 the sample had before, and
    // the minimum of 180 still applies.
    EXPECT_EQ(commits.last().height(), std::max(180.0, stage.collapsedHeight() + 200));
}

TEST_F(PreviewCanvasTest, TheBubbleExpandsOnAClickAndStaysInsideItsSpace)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewNoteView &bubble = stage.noteView();
    stage.proxy().setBubbled(true);
    const QPoint centre = bubble.rect().center();
    QTest::mousePress(&bubble, Qt::LeftButton, {}, centre);
    // A release far from the press is a drag, so the sample stays bubbled and its offset stops at
    // the limit for a 620-wide space.
    QTest::mouseRelease(&bubble, Qt::LeftButton, {}, centre + QPoint(5000, 0));
    EXPECT_TRUE(stage.proxy().bubbled());
    EXPECT_EQ(stage.proxy().bubbleOffset().width, PreviewNoteView::bubbleLimit(620));
    // The bubble has moved, so the second press must be aimed at its current centre to hit it.
    const QPoint moved = bubble.bubbleCenter(bubble.size(), {}).toPoint();
    QTest::mousePress(&bubble, Qt::LeftButton, {}, moved);
    QTest::mouseRelease(&bubble, Qt::LeftButton, {}, moved + QPoint(3, 0));
    EXPECT_FALSE(stage.proxy().bubbled()) << "under 4 points counts as a click";
    // In a space this narrow the bubble has no room to travel, and the limit is 0 instead of a
    // negative number.
    EXPECT_EQ(PreviewNoteView::bubbleLimit(60), 0);
}

TEST_F(PreviewCanvasTest, TargetSizesAreClampedToTheLimits)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.setTargetSize({100, 9000});
    // Each side is clamped on its own: 100 rises to the minimum of 220, and 9000 drops to the
    // maximum of 500.
    EXPECT_EQ(stage.previewSize(), (Size{220, 500}));
    stage.setSizeLimits({300, 600}, {250, 500});
    stage.setTargetSize({100, 100});
    EXPECT_EQ(stage.previewSize(), (Size{250, 500})) << "the maximum wins when the limits cross";
}

TEST_F(PreviewCanvasTest, AClosedSampleFadesAndComesBackCentredReportingNothing)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    const Point centre = stage.noteOrigin();
    stage.beginNoteMove();
    // Moves the sample off centre, so that its return to the centre can be told from having stayed
    // there.
    stage.moveNote({-100, -100});
    stage.closePreview();
    EXPECT_FALSE(stage.isClosingPreview()) << "no close during a move";
    stage.endNoteMove();

    stage.closePreview();
    EXPECT_TRUE(stage.isClosingPreview());
    runFor(PreviewCanvas::fadeOutSeconds + 0.02);
    EXPECT_EQ(stage.fadeOpacity(), 0);
    // The sample is put back in the centre while it cannot be seen, before it fades in.
    EXPECT_EQ(stage.noteOrigin(), centre);
    // Asked for in the middle of a running close. One pause and one fade-in later the sample is
    // fully back, so the request did not start a second round.
    stage.closePreview();
    runFor(PreviewCanvas::closedPauseSeconds + PreviewCanvas::fadeInSeconds + 0.05);
    EXPECT_EQ(stage.fadeOpacity(), 1);
    EXPECT_FALSE(stage.isClosingPreview());
    EXPECT_TRUE(commits.isEmpty());
}

TEST_F(PreviewCanvasTest, LeavingTheWindowMidCloseRestoresTheSampleAtOnce)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.closePreview();
    // Stops partway through the fade, with later steps of the close still waiting in the
    // scheduler.
    runFor(0.05);
    ASSERT_LT(stage.fadeOpacity(), 1);
    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent directly to the canvas, so the test needs no second window to take the activation away.
    QApplication::sendEvent(&stage, &deactivate);
    EXPECT_EQ(stage.fadeOpacity(), 1);
    EXPECT_FALSE(stage.isClosingPreview());
    runFor(1);
    EXPECT_EQ(stage.fadeOpacity(), 1) << "the late steps of that close do nothing";
    stage.closePreview();
    EXPECT_TRUE(stage.isClosingPreview()) << "the next close works";
}

TEST_F(PreviewCanvasTest, TheDesignResetPutsTheSampleBackAtTheDefaultSizeInTheCentre)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    // The maximum lies below the default of 305 × 455, so the reset has to clamp the default to
    // 300 × 400.
    stage.setSizeLimits({220, 180}, {300, 400});
    stage.beginResize();
    // The hub is shared, and the canvas hears its signals without being called. During a resize
    // the announcement must not start a fade.
    Q_EMIT NoteDesignResetHub::shared().prepareReset();
    EXPECT_EQ(stage.fadeOpacity(), 1) << "the fade waits for no drag";
    stage.endResize();
    // Drops what the finished resize reported, so the final check sees just what the reset itself
    // might add.
    commits.clear();
    stage.proxy().setBubbled(true);

    Q_EMIT NoteDesignResetHub::shared().prepareReset();
    runFor(PreviewCanvas::fadeOutSeconds + 0.02);
    EXPECT_EQ(stage.fadeOpacity(), 0);
    // The reset comes in two signals: the first fades the sample out, and the second changes size,
    // place and bubble while it is invisible.
    Q_EMIT NoteDesignResetHub::shared().reset();
    EXPECT_EQ(stage.previewSize(), (Size{300, 400}));
    // (620 − 300) / 2 = 160 and (800 − 400) / 2 = 200: the centre is worked out for the clamped
    // size.
    EXPECT_EQ(stage.noteOrigin(), (Point{160, 200}));
    EXPECT_FALSE(stage.proxy().bubbled());
    runFor(PreviewCanvas::resetPauseSeconds + PreviewCanvas::fadeInSeconds + 0.05);
    EXPECT_EQ(stage.fadeOpacity(), 1);
    EXPECT_TRUE(commits.isEmpty()) << "the default size is not committed again";
}

TEST_F(PreviewCanvasTest, TheEdgeStripsTakeOnlyTheirBandAndAClickPushesNoCursor)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewNoteEdgeDragView &edges = stage.edgeStrips();
    EXPECT_TRUE(edges.isOnEdge({3, 200}));
    EXPECT_FALSE(edges.isOnEdge({100, 200})) << "the body's middle reaches the views below";
    // The strips lie over the sample as one widget. Qt delivers no mouse events outside a widget's
    // mask, so leaving the middle out lets clicks through to what lies beneath.
    EXPECT_FALSE(edges.mask().contains(QPoint(100, 200)));
    EXPECT_TRUE(edges.mask().contains(QPoint(3, 200)));

    DragLog log(edges);
    QTest::mousePress(&edges, Qt::LeftButton, {}, {3, 200});
    EXPECT_FALSE(edges.hasPushedCursor()) << "the closed hand waits for a movement";
    QTest::mouseRelease(&edges, Qt::LeftButton, {}, {3, 200});
    // A click without movement still opens and closes a drag, with no offset in between.
    EXPECT_EQ(log.events, (QStringList{"start", "end"}));
}

TEST_F(PreviewCanvasTest, ADoubleClickOnTheHeaderCollapsesWithoutADrag)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewNoteMoveView &header = stage.headerStrip();
    QStringList events;
    // Replaces the canvas's own callbacks, so the collapse has to be wired again in onDoubleClick
    // below.
    header.onDragStart = [&events] {
        events << "start";
    };
    header.onDragDelta = [&events](QSizeF) {
        events << "delta";
    };
    header.onDragEnd = [&events] {
        events << "end";
    };
    header.onDoubleClick = [&events, &stage] {
        events << "double";
        stage.toggleCollapsedFromHeader();
    };
    // What a double click delivers: a click, then the double-click press and its release.
    const QPoint at(150, 20);
    QTest::mouseClick(&header, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), QPointF(header.mapToGlobal(at)),
                       Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&header, &second);
    QTest::mouseRelease(&header, Qt::LeftButton, {}, at);
    // The click gives start and end. The double-click press gives no start, yet its release still
    // reports an end, so code behind onDragEnd has to accept an end without a start.
    EXPECT_EQ(events, (QStringList{"start", "end", "double", "end"}));
    EXPECT_TRUE(stage.proxy().collapsed());
}

TEST_F(PreviewCanvasTest, APressOnTheCloseGlyphClosesOnlyWhenReleasedOnIt)
{
    AppPreferences untitled = store->preferences();
    untitled.defaultShowTitle = false;
    store->setPreferences(untitled);
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewNoteMoveView &header = stage.headerStrip();
    const QPoint glyph = header.closeButtonRect()->center().toPoint();
    int drags = 0;
    // Counts drags in place of the canvas's own handler, so the presses on the glyph cannot move
    // the sample.
    header.onDragStart = [&drags] {
        ++drags;
    };
    QTest::mousePress(&header, Qt::LeftButton, {}, glyph);
    EXPECT_TRUE(stage.noteView().closePressed());
    QTest::mouseRelease(&header, Qt::LeftButton, {}, glyph + QPoint(100, 0));
    // Releasing elsewhere clears the pressed look as well, not just the pending close.
    EXPECT_FALSE(stage.noteView().closePressed());
    EXPECT_FALSE(stage.isClosingPreview()) << "released off the glyph";
    QTest::mousePress(&header, Qt::LeftButton, {}, glyph);
    QTest::mouseRelease(&header, Qt::LeftButton, {}, glyph);
    EXPECT_TRUE(stage.isClosingPreview());
    EXPECT_EQ(drags, 0) << "a press on the glyph is no drag";
}

TEST_F(PreviewCanvasTest, WhileThePartyRunsTheStoreDoesNotReachTheSample)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.setPartyHue(0.5);
    EXPECT_EQ(stage.proxy().partyHex(), PreviewCanvas::partyHex(0.5));
    // Hue is a position on a circle, so whole turns drop out: 1.25 gives the same colour as 0.25.
    EXPECT_EQ(PreviewCanvas::partyHex(1.25), PreviewCanvas::partyHex(0.25));
    EXPECT_EQ(stage.noteView().appearance().topHex,
              NoteTheme::fromCustomHex(PreviewCanvas::partyHex(0.5)).topHex);

    AppPreferences pink = store->preferences();
    pink.defaultColor = StickyColor::Pink;
    store->setPreferences(pink);
    // The store has changed, but the sample keeps its earlier preferences so that the party colour
    // is not overwritten.
    EXPECT_NE(stage.proxy().preferences().defaultColor, StickyColor::Pink);
    // Ending the party brings in the store's current preferences, including the change held back
    // meanwhile; no further store write is needed.
    stage.setPartyHue(std::nullopt);
    EXPECT_EQ(stage.proxy().preferences().defaultColor, StickyColor::Pink);
    EXPECT_EQ(stage.noteView().appearance().topHex, StickyPalette::topHex(StickyColor::Pink));
}

TEST_F(PreviewCanvasTest, TheRailSitsBesideTheSampleAndTurnsOverACollapsedOne)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    // The upright rail is 40 wide and stands half a point from the sample: 100 − 0.5 − 40 = 59.5.
    // Its top is 5 below the sample's.
    EXPECT_EQ(stage.railRestingFrame({100, 50, 305, 455}), QRectF(59.5, 55, 40, 111));
    // With no room on the left the rail starts half a point past the right edge: 305 + 0.5 =
    // 305.5.
    EXPECT_EQ(stage.railRestingFrame({0, 50, 305, 455}), QRectF(305.5, 55, 40, 111))
        << "at the left edge the rail goes right";
    // On the right the rail would end at 600.5 + 40 = 640.5, beyond the 620 of the canvas, so it
    // is held at the left edge over the sample.
    EXPECT_EQ(stage.railRestingFrame({0, 50, 600, 455}).x(), 0) << "no room on either side";
    stage.proxy().setCollapsed(true);
    // The rail lies flat and is centred over the header: 100 + 305 / 2 − 111 / 2 = 197. It ends
    // 1.5 above the sample: 50 − 1.5 − 40 = 8.5.
    EXPECT_EQ(stage.railRestingFrame({100, 50, 305, 455}), QRectF(197, 8.5, 111, 40));
    // Above a sample at 20 the rail would start at 20 − 41.5 = −21.5, outside the canvas, so it
    // changes sides.
    EXPECT_EQ(stage.railRestingFrame({100, 20, 305, 455}).y(), 59.5)
        << "below a header near the top";
    EXPECT_TRUE(stage.rail().isHorizontal());
}

TEST_F(PreviewCanvasTest, HoveringTheHeaderSlidesTheRailOutAndLeavingHidesItAfterAPause)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    // The canvas looks where the pointer is after each slide, as the desktop would report it.
    const auto pointAt = [](QWidget &widget) {
        QCursor::setPos(widget.mapToGlobal(widget.rect().center()));
    };
    pointAt(stage.headerStrip());
    stage.headerStrip().reportHover(true);
    EXPECT_EQ(stage.railPhase(), PreviewCanvas::RailPhase::Showing);
    EXPECT_TRUE(stage.rail().isVisible());
    runFor(PreviewCanvas::railShowSeconds + 0.1);
    EXPECT_EQ(stage.railPhase(), PreviewCanvas::RailPhase::Visible);
    EXPECT_EQ(stage.railOpacity(), 1);
    // Kept to compare at the end: the slide moves the rail, and hiding must put it back at its
    // resting place.
    const QRect rest = stage.rail().geometry();

    // The pointer is moved before the hover ends, so a look at its position finds it on the rail.
    pointAt(stage.rail());
    stage.headerStrip().reportHover(false);
    runFor(0.1);
    stage.rail().reportHover(true);
    // Runs past the moment when the hide begun by leaving the header would have come due, had the
    // rail's hover not called it off.
    runFor(0.3);
    EXPECT_EQ(stage.railPhase(), PreviewCanvas::RailPhase::Visible)
        << "crossing to the rail within the pause keeps it";
    // A spot near the canvas corner, away from both the header and the rail, so nothing there
    // keeps the rail out.
    QCursor::setPos(stage.mapToGlobal(QPoint(610, 790)));
    stage.rail().reportHover(false);
    runFor(PreviewCanvas::railHideDelaySeconds + 0.3);
    EXPECT_EQ(stage.railPhase(), PreviewCanvas::RailPhase::Hidden);
    EXPECT_FALSE(stage.rail().isVisible());
    EXPECT_EQ(stage.rail().geometry(), rest);
}

TEST_F(PreviewCanvasTest, TheCollapseChipBubblesTheSampleAndTheRailGoes)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    stage.headerStrip().reportHover(true);
    runFor(0.4);
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(stage.rail().collapseChip().action);
    stage.rail().collapseChip().action();
    EXPECT_TRUE(stage.proxy().bubbled());
    runFor(0.3);
    EXPECT_EQ(stage.railPhase(), PreviewCanvas::RailPhase::Hidden);
    EXPECT_FALSE(stage.rail().isVisible());
    // The rail is already hidden here. Calling the two other chips shows that their actions are
    // set and can run in this state.
    stage.rail().folderChip().action();
    stage.rail().libraryChip().action();
}

TEST_F(PreviewCanvasTest, TheNewestChipAnimationWins)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    PreviewRadioRailHostView &rail = stage.rail();
    rail.revealChips({7, 0});
    // Short enough for the reveal to have steps left when the opposite animation starts.
    runFor(0.03);
    rail.hideChips({7, 0});
    runFor(0.5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rail.chipTranslation(i), QPointF(7, 0)) << "the reveal's later steps never ran";
    rail.hideChips({-7, 0});
    // The reset has to cancel the hide just started as well as clear the offsets; otherwise its
    // later steps would move the chips to −7 again.
    rail.resetChipTransforms();
    runFor(0.5);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rail.chipTranslation(i), QPointF()) << i;
    rail.setHorizontal(true);
    rail.resize(111, 40);
    // Three chips share 111 points, 37 apiece, so the first centre is at 37 / 2 = 18.5 and the
    // last at 111 − 18.5 = 92.5. The tolerance covers widget positions being whole pixels.
    EXPECT_NEAR(rail.libraryChip().x() + PreviewRadioRailHostView::chipFrame / 2, 18.5, 0.6);
    EXPECT_NEAR(rail.collapseChip().x() + PreviewRadioRailHostView::chipFrame / 2, 92.5, 0.6);
}

TEST_F(PreviewCanvasTest, OnlyAStockPaperBringsItsOwnBorder)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    AppPreferences glass = store->preferences();
    glass.defaultColor = StickyColor::Glassworks;
    store->setPreferences(glass);
    EXPECT_EQ(stage.noteView().paper().stockColor, StickyColor::Glassworks);

    AppPreferences custom = glass;
    // The stock colour stays set to Glassworks beside the custom one, so the test shows that the
    // custom colour takes precedence.
    custom.customDefaultColorHex = QStringLiteral("#3366CC");
    store->setPreferences(custom);
    EXPECT_FALSE(stage.noteView().paper().stockColor) << "a custom colour has the plain border";

    // Back to the stock paper first, so the missing border afterwards is due to the party colour
    // and not to the custom one.
    store->setPreferences(glass);
    stage.setPartyHue(0.5);
    EXPECT_FALSE(stage.noteView().paper().stockColor) << "so has the party colour";
}

TEST_F(PreviewCanvasTest, TheGlowFollowsWhatShowsOfTheSample)
{
    PreviewCanvas &stage = canvasOf({605, 655});
    PreviewGlowPosition glow;
    stage.setGlowPosition(&glow);
    stage.proxy().setCollapsed(true);
    const double header = stage.noteView().headerHeight();
    // The glow's centre is a fraction of the canvas, hence the division by its height of 655.
    EXPECT_NEAR(glow.center().y(), (stage.noteOrigin().y + header / 2) / 655, 1e-9)
        << "a collapsed sample shows only its header";
    stage.proxy().setCollapsed(false);
    // The whole sample counts again: (150 + 305 / 2) / 605 and (100 + 455 / 2) / 655 are both 0.5.
    EXPECT_EQ(glow.center(), QPointF(0.5, 0.5));
}

TEST_F(PreviewCanvasTest, TheSampleCastsItsShadowBeyondItsRectangleWhileShownAsANote)
{
    PreviewCanvas &stage = canvasOf({605, 655});
    const QRect note = stage.noteView().geometry();
    ASSERT_EQ(note, QRect(150, 100, 305, 455)) << "the sample's own rectangle stays the note's";
    // Renders the canvas afresh for each point onto a transparent image. The window background is
    // left out of the render flags, so a pixel that nothing paints keeps an alpha of 0.
    const auto alphaAt = [&stage](QPoint point) {
        QImage image(stage.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        stage.render(&image, {}, {}, QWidget::DrawChildren);
        return image.pixelColor(point).alpha();
    };
    // QRect::bottom() is the last row inside, here 554, so 557 is the third row below the sample.
    const QPoint belowNote(note.center().x(), note.bottom() + 3);
    const QPoint besideNote(note.left() - 2, note.center().y());
    EXPECT_GT(alphaAt(belowNote), 0);
    EXPECT_GT(alphaAt(besideNote), 0);
    EXPECT_EQ(alphaAt({10, 10}), 0) << "nothing far from the sample";

    stage.proxy().setCollapsed(true);
    const int headerBottom = note.top() + int(stage.noteView().headerHeight());
    EXPECT_GT(alphaAt({note.center().x(), headerBottom + 2}), 0) << "under the header alone";
    // The shadow has moved up with the header, so the place below the full sample must be empty
    // again.
    EXPECT_EQ(alphaAt(belowNote), 0);

    stage.proxy().setCollapsed(false);
    stage.proxy().setBubbled(true);
    EXPECT_EQ(alphaAt(belowNote), 0) << "the bubble casts its own";
}

TEST_F(PreviewCanvasTest, HoveringTheHeaderReachesTheSampleUntilTheHoverEnds)
{
    PreviewCanvas &stage = canvasOf({620, 800});
    stage.headerStrip().reportHover(true);
    EXPECT_TRUE(stage.noteView().titleAreaHovered());
    stage.headerStrip().reportHover(false);
    EXPECT_FALSE(stage.noteView().titleAreaHovered());
    stage.headerStrip().reportHover(true);
    // No end of hover is reported before the reset, so the reset itself has to clear the state.
    stage.resetTransientState();
    EXPECT_FALSE(stage.noteView().titleAreaHovered()) << "a reset forgets the hover";
}
