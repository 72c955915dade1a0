/*
 * Drives a MirvoTextView inside an editor fixture and checks the cursor shape its viewport ends up
 * with, the hover state its pointerCursor() records and where a press goes. Most checks run
 * through shapeAfterMoveTo, which delivers one synthetic move and reads the shape straight back,
 * so the view has to pick its cursor while it handles the event. The scrolling test places the
 * real pointer instead, because there the cursor must change without a move being sent. Small
 * helper classes count paints and double clicks through event filters, or stand in for the state
 * of the mouse button.
 */
#include "EditorTestSupport.h"
#include "editor/ChromeDragPhase.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingGeometry.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyGeometry.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/NoteCursorZones.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/WindowDragZone.h"
#include "model/values/Identifier.h"
#include "platform/input/CursorStack.h"
#include "platform/input/PointerButtons.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// sendEvent returns only after the viewport has handled the move, so the shape read below is this
// move's result. The point is in viewport coordinates, no button is held, and the real pointer
// stays where it is.
Qt::CursorShape shapeAfterMoveTo(MirvoTextView *view, const QPointF &point)
{
    QWidget *viewport = view->viewport();
    QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    return viewport->cursor().shape();
}

// Counts the paints of a widget.
class CursorTestPaintCounter final : public QObject
{
public:
    explicit CursorTestPaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    // A repaint asked for with update() arrives later through the event loop, so three rounds are
    // run before the count is read. The count then goes back to zero: each call reports only the
    // paints since the call before it.
    int settledCount()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return std::exchange(paints, 0);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint go on to the widget; the filter only watches.
        return false;
    }

private:
    int paints = 0;
};

// Lets a test say whether the primary button is down, since synthetic events do not change the
// real button state.
class CursorTestButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return pressed; }
    bool pressed = false;
};

// Counts the double clicks that reach a widget.
class CursorTestDoubleClicks final : public QObject
{
public:
    // Watches without consuming, so a double click still reaches the widget after it is counted.
    explicit CursorTestDoubleClicks(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

} // namespace

TEST(TextViewCursorTest, ThePointerShowsWhatAClickWillDo)
{
    EditorFixture f(QStringLiteral("hello world\nsecond line"));
    MirvoTextView *view = f.view();
    const int w = view->width();
    const int h = view->height();
    const struct
    {
        QPoint point;
        Qt::CursorShape shape;
    } cases[] = {
        {{150, 10}, Qt::ArrowCursor},       // the band above the text
        {{10, 200}, Qt::OpenHandCursor},    // the left margin
        {{w - 5, 200}, Qt::OpenHandCursor}, // the right margin
        {characterPoint(*view, 2), Qt::IBeamCursor},
        {{w - 20, h - 20}, Qt::SizeFDiagCursor},
    };
    // The shapes are checked in turn on one view, so each move also has to replace the cursor left
    // by the case before it.
    for (const auto &c : cases)
        EXPECT_EQ(shapeAfterMoveTo(view, c.point), c.shape) << c.point.x() << ", " << c.point.y();
    // The band is 32 high, which is why y = 10 above falls inside it while the margin points at y
    // = 200 lie well below.
    EXPECT_EQ(view->pointerCursor().cursorZones().titleBandHeight, 32)
        << "the text starts under its top inset";
}

TEST(TextViewCursorTest, LinksRedactionsAndChecklistBoxesGetTheirCursors)
{
    // An open checklist item and a bullet item, as the editor writes them.
    EditorFixture f(
        QStringLiteral("see \n\u25EF\u00A0buy milk\n\u2022\u00A0bullet\nmy secret pin"));
    MirvoTextView *view = f.view();
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/"));
    // The link goes in after "see ", so "example" takes positions 4 to 10 and position 6, tested
    // below, is inside it.
    QTextCursor cursor(view->document());
    cursor.setPosition(4);
    cursor.insertText(QStringLiteral("example"), link);
    // Read only after the insertion: the link text moves everything behind it by seven characters,
    // and the indexes below must count them.
    const QString text = view->string();
    const qsizetype secret = text.indexOf(u"secret");
    view->redactionReveal().applyBlackout(TextRange{secret, 6});

    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, 6)), Qt::PointingHandCursor) << "a link";
    const qsizetype boxLine = text.indexOf(QChar(0x25EF));
    // indexOf gives -1 for a missing character, so the test stops here instead of asking for the
    // point of a position that does not exist.
    ASSERT_GT(boxLine, 0);
    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, boxLine)), Qt::ArrowCursor)
        << "a checklist box toggles";
    // From the box, offset 1 is the no-break space and offsets 2 to 4 are "buy", so this is the
    // "y" of the item's own text.
    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, boxLine + 4)), Qt::IBeamCursor)
        << "its item is text";
    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, text.indexOf(u"•"))), Qt::IBeamCursor)
        << "a bullet is no box";
    const QPoint onSecret = characterPoint(*view, secret + 2);
    EXPECT_EQ(shapeAfterMoveTo(view, onSecret), Qt::PointingHandCursor) << "redacted";
    // Two characters into the redacted range is enough to reveal it. The pointer then returns to
    // the same point, so only the reveal can account for the new shape.
    ASSERT_TRUE(view->redactionReveal().revealBlackout(secret + 2));
    EXPECT_EQ(shapeAfterMoveTo(view, onSecret), Qt::IBeamCursor) << "revealed, it is text again";

    // With toggling disabled a click on the box has nothing to switch, so the box gets the cursor
    // of ordinary text.
    view->disableChecklistToggle = true;
    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, boxLine)), Qt::IBeamCursor);
}

TEST(TextViewCursorTest, StarsAndTallyButtonsShowTheHandAndTheNumberTheIBeam)
{
    EditorFixture f(QStringLiteral("Mood"));
    MirvoTextView *view = f.view();
    f.caret(4);
    const std::optional<QUuid> rating = view->inlineItems().ratingController().insertRating();
    // Inserting the rating lengthened the text, so the caret is put at the new end for the tally
    // to follow the rating.
    f.caret(view->textLength());
    const std::optional<QUuid> tally = view->inlineItems().tallyController().insertTally();
    ASSERT_TRUE(rating && tally);
    // Finds an item's position by its id, then hit-tests the character there to get the box as
    // laid out. ASSERT macros need a function returning void, so failures are only recorded here
    // and an empty rectangle is returned.
    const auto boxOf = [view](AttachmentKind kind, const QUuid &id) {
        const std::optional<qsizetype> at = InlineItemText::positionOf(*view->document(), kind, id);
        EXPECT_TRUE(at);
        const auto hit =
            view->inlineItems().inlineItemAt(characterPoint(*view, at.value_or(0)), kind);
        EXPECT_TRUE(hit);
        return hit ? hit->rect : QRectF();
    };
    const QRectF stars = boxOf(AttachmentKind::Rating, *rating);
    const QRectF capsule = boxOf(AttachmentKind::Tally, *tally);
    // The geometry helpers work from the item's own top-left corner. They get the view's font size
    // and the measured box height so that their zones match the laid-out item, and the lambda "in"
    // then shifts a local point to the box's place in the viewport.
    const double points = view->baseFontSize();
    const QRectF third = RatingGeometry::starRects(5, points, stars.height()).at(2);
    const TallyGeometry::Zones zones = TallyGeometry::zones(0, points, capsule.height());
    const auto in = [](const QRectF &box, const QPointF &local) {
        return box.topLeft() + local;
    };
    const double middle = capsule.height() / 2;
    const struct
    {
        QPointF point;
        Qt::CursorShape shape;
    } cases[] = {
        {in(stars, third.center()), Qt::PointingHandCursor},
        {in(stars, {1, middle}), Qt::ArrowCursor}, // the lead-in before the first star
        {in(capsule, zones.minus.center()), Qt::PointingHandCursor},
        {in(capsule, zones.number.center()), Qt::IBeamCursor},
        {in(capsule, zones.plus.center()), Qt::PointingHandCursor},
        {in(capsule, {zones.number.right() + 0.5, middle}), Qt::ArrowCursor}, // the rim
    };
    for (const auto &c : cases)
        EXPECT_EQ(shapeAfterMoveTo(view, c.point), c.shape) << c.point.x() << ", " << c.point.y();

    // While its count is typed the tally leaves the pointer to the text and the editor.
    view->inlineItems().tallyController().setEditing(*tally);
    // The same point showed the hand in the table above; only the editing state differs.
    EXPECT_EQ(shapeAfterMoveTo(view, in(capsule, zones.minus.center())), Qt::IBeamCursor);
}

TEST(TextViewCursorTest, HoverFollowsKeywordsPastPlainAnchorsAndRedrawsOnlyOnAChange)
{
    EditorFixture f(QStringLiteral("one two three"));
    MirvoTextView *view = f.view();
    const QUuid anchor = QUuid::createUuid();
    const QUuid keyword = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    // The ranges are start and length: the first keyword covers "one two", the anchor covers "two"
    // within it, and the other keyword covers "three".
    view->applyAttributeQuietly({0, 7}, TextAttribute::Keyword, Identifier::text(keyword));
    view->applyAttributeQuietly({4, 3}, TextAttribute::ReminderAnchor, Identifier::text(anchor));
    view->applyAttributeQuietly({8, 5}, TextAttribute::Keyword, Identifier::text(other));

    EXPECT_EQ(shapeAfterMoveTo(view, characterPoint(*view, 1)), Qt::PointingHandCursor);
    EXPECT_EQ(view->pointerCursor().hoveredInlineKeywordID(), keyword);
    EXPECT_EQ(view->pointerCursor().hoveredInlineReminderAnchorID(), std::nullopt);
    // Only an inline reminder's capsule takes the hover; an anchor outside a note has none.
    shapeAfterMoveTo(view, characterPoint(*view, 5));
    EXPECT_EQ(view->pointerCursor().hoveredInlineReminderAnchorID(), std::nullopt);
    EXPECT_EQ(view->pointerCursor().hoveredInlineKeywordID(), keyword);

    CursorTestPaintCounter paints(*view->viewport());
    // Throws away the paints still due from the setup and the earlier hovers, so the next count
    // starts from zero.
    paints.settledCount();
    // Position 5 to position 6 stays inside "one two", so the hovered id does not change and
    // nothing may be redrawn.
    shapeAfterMoveTo(view, characterPoint(*view, 6));
    EXPECT_EQ(paints.settledCount(), 0) << "within the same keyword";
    shapeAfterMoveTo(view, characterPoint(*view, 9));
    EXPECT_EQ(view->pointerCursor().hoveredInlineKeywordID(), other);
    EXPECT_GT(paints.settledCount(), 0);
    view->pointerCursor().setHoveredCodeBlockID(std::nullopt);
    EXPECT_EQ(paints.settledCount(), 0) << "none stays none";
    // The anchor's id merely serves as some id here; going from none to a value has to cause a
    // repaint.
    view->pointerCursor().setHoveredCodeBlockID(anchor);
    EXPECT_GT(paints.settledCount(), 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->pointerCursor().hoveredInlineReminderAnchorID(), std::nullopt);
    EXPECT_EQ(view->pointerCursor().hoveredInlineKeywordID(), std::nullopt);
    EXPECT_EQ(view->pointerCursor().hoveredCodeBlockID(), anchor)
        << "leaving keeps the code-block hover";
}

TEST(TextViewCursorTest, AHeldObjectGestureKeepsTheCursorUntilTheButtonIsUp)
{
    EditorFixture f(QStringLiteral("text"));
    MirvoTextView *view = f.view();
    QWidget *viewport = view->viewport();
    CursorTestButtons buttons;
    view->pointerButtons = &buttons;
    EXPECT_EQ(shapeAfterMoveTo(view, QPoint(10, 200)), Qt::OpenHandCursor);

    CursorStack::push(Qt::ClosedHandCursor);
    // Together with the push above this imitates a gesture in progress: its closed hand is on the
    // stack and the button is held.
    buttons.pressed = true;
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 10), viewport->mapToGlobal(QPointF(150, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The point is on the title band, which would normally give the arrow, so an unchanged open
    // hand shows that the move was ignored.
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_EQ(viewport->cursor().shape(), Qt::OpenHandCursor) << "the button is still down";
    EXPECT_EQ(CursorStack::pushCount(), 1);

    buttons.pressed = false;
    // The very same event is sent again. Only the reported button state has changed, and that
    // alone lets the view clear the leftover push and choose a cursor afresh.
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorStack::pushCount(), 0) << "the stale push ends";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "and so does its cursor";
}

TEST(TextViewCursorTest, APressInTheDragZoneDragsTheWindowAndItsDoubleClickGoesOn)
{
    EditorFixture f(QStringLiteral("hello"));
    MirvoTextView *view = f.view();
    QWidget *viewport = view->viewport();
    QList<ChromeDragPhase> phases;
    view->windowDragZone().chromeDragHandler = [&](const ChromeDragPhase &phase) {
        phases.append(phase);
    };
    // The caret is parked at the end of the text, so a press that leaked through to the text would
    // show up as a changed selection.
    view->setSelectedRange({5, 0});

    // The start is reported in global coordinates, and the move as the distance from it: 38 - 8 =
    // 30 across and 80 - 100 = -20 down.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(8, 100));
    QTest::mouseMove(viewport, QPoint(38, 80));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(38, 80));
    EXPECT_EQ(phases, (QList<ChromeDragPhase>{ChromeDragPhase::began(
                                                  QPointF(viewport->mapToGlobal(QPoint(8, 100)))),
                                              ChromeDragPhase::moved(QSizeF(30, -20)),
                                              ChromeDragPhase::ended()}));
    EXPECT_EQ(view->selectedRange(), (TextRange{5, 0})) << "the text saw nothing";

    // In the text, a press is the text's.
    phases.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, characterPoint(*view, 1));
    EXPECT_TRUE(phases.isEmpty());
    EXPECT_EQ(view->selectedRange(), (TextRange{1, 0}));

    // The host hears the double click on the band (it collapses the note there).
    CursorTestDoubleClicks parent(*f.host->scrollView()->viewport());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(150, 10));
    // The filter sits on the viewport of the host's scroll view, not on the text view's own, so a
    // count of one means the double click was passed on.
    EXPECT_EQ(parent.count, 1);
    EXPECT_EQ(view->selectedRange(), (TextRange{1, 0}));
}

TEST(TextViewCursorTest, ScrollingAsksForTheCursorWhereThePointerRests)
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    EditorFixture f(text);
    MirvoTextView *view = f.view();
    QScrollBar *bar = f.host->scrollView()->verticalScrollBar();
    // The test scrolls to 200, and a shorter document would clamp that value and leave the pointer
    // over something else.
    ASSERT_GT(bar->maximum(), 200);
    QWidget *viewport = view->viewport();
    // The pointer comes in from outside and rests on the band above the text.
    QCursor::setPos(f.window.mapToGlobal(QPoint(-50, -50)));
    QCursor::setPos(viewport->mapToGlobal(QPoint(150, 20)));
    QApplication::processEvents();
    ASSERT_TRUE(view->underMouse());
    ASSERT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    // Scrolled by less than the band, the pointer is over text; by more, over the band that
    // moves the window in the title band's place.
    bar->setValue(20);
    EXPECT_EQ(viewport->cursor().shape(), Qt::IBeamCursor);
    bar->setValue(200);
    EXPECT_EQ(viewport->cursor().shape(), Qt::OpenHandCursor);
    // With 200 scrolled away, 230 is 30 below the visible top, which is still within the band that
    // drags the window.
    EXPECT_TRUE(view->pointerCursor().isInWindowDragZone(QPointF(150, 230)));
}

TEST(TextViewCursorTest, AStackedMembersBandAndSortBadgeComeFromItsWindow)
{
    EditorFixture f(QStringLiteral("member"));
    MirvoTextView *view = f.view();
    TextViewCursor::StackMembership member{30, 12, false, true};
    // The closure reads the test's local variable at each call, so changing a field of it below
    // takes effect at the next query without telling the view.
    view->pointerCursor().stackMembership = [&] {
        return std::optional(member);
    };
    EXPECT_EQ(shapeAfterMoveTo(view, QPoint(150, 42)), Qt::OpenHandCursor) << "band and strip";
    EXPECT_EQ(shapeAfterMoveTo(view, QPoint(150, 150)), Qt::IBeamCursor);

    member.customSort = true;
    const NoteCursorZones zones = view->pointerCursor().cursorZones();
    // The badge is placed from the window's size, so the rectangle below holds for this size only:
    // a width of 124 centred in 320 starts at (320 - 124) / 2 = 98.
    ASSERT_EQ(view->window()->size(), QSize(320, 400));
    EXPECT_EQ(zones.customSortBadge, (Rect{98, 142, 124, 38}));
    // This point gave the I-beam before custom sorting was set; it now lies in the badge, which
    // spans 98 to 222 across and 142 to 180 down.
    EXPECT_EQ(shapeAfterMoveTo(view, QPoint(150, 150)), Qt::PointingHandCursor) << "the badge";
    EXPECT_EQ(shapeAfterMoveTo(view, QPoint(150, 20)), Qt::PointingHandCursor) << "sorting";
}
