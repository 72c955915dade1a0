/*
 * Scrolls a forty-line note by key, by range and by rectangle, and reads from the scroll bar
 * whether the view followed. One test leaves the guard unset and expects the caret to stay
 * visible; the other arms it with an uptime limit and expects offset 0 until a mouse press or the
 * end of that limit. The second test's steps build on each other, because the guard is armed once
 * and not touched again.
 */
#include "EditorTestSupport.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Forty short lines, shown from the top.
void scrollGuardFortyLines(TextViewFixture &f)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    f.view->setPlainText(lines.join(u'\n'));
    // The bar is reset after the caret is placed, so that a scroll caused by placing it cannot
    // leave a start offset other than 0.
    f.caret(0);
    f.area.verticalScrollBar()->setValue(0);
}

// Whether the whole caret lies inside the part of the view the scroll view shows.
bool scrollGuardCaretIsShown(const TextViewFixture &f)
{
    // The caret rectangle is in the coordinates of the text view's own viewport; mapping that
    // viewport's origin into the scroll area's viewport makes the two rectangles comparable.
    const QRect caret =
        f.view->cursorRect().translated(f.view->viewport()->mapTo(f.area.viewport(), QPoint(0, 0)));
    return f.area.viewport()->rect().contains(caret);
}

int scrollGuardOffset(const TextViewFixture &f)
{
    return f.area.verticalScrollBar()->value();
}

} // namespace

TEST(ScrollGuardTest, EveryCaretMoveKeepsTheCaretInView)
{
    TextViewFixture f;
    scrollGuardFortyLines(f);
    // Without a scroll range the caret would be visible whatever the view did, and the loop would
    // prove nothing.
    ASSERT_GT(f.area.verticalScrollBar()->maximum(), 0) << "the note must be taller than its view";
    for (int i = 0; i < 30; ++i) {
        f.key(Qt::Key_Down);
        EXPECT_TRUE(scrollGuardCaretIsShown(f)) << "after Down " << i + 1;
    }
    f.key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(f.view->selectedRange().location, f.view->textLength());
    EXPECT_TRUE(scrollGuardCaretIsShown(f));
    EXPECT_EQ(scrollGuardOffset(f), f.area.verticalScrollBar()->maximum());
    f.key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(scrollGuardCaretIsShown(f));
    EXPECT_EQ(scrollGuardOffset(f), 0);
}

TEST(ScrollGuardTest, WhileArmedNothingScrollsUnlessTheUserIsMidGesture)
{
    TextViewFixture f;
    scrollGuardFortyLines(f);
    f.view->scrollGuard().setSuppressScrollToVisibleUntil(f.view->systemUptime() + 1);

    // Caret moves, ranges and rectangles: the view stays at the top.
    for (int i = 0; i < 30; ++i)
        f.key(Qt::Key_Down);
    f.key(Qt::Key_End, Qt::ControlModifier);
    f.view->scrollGuard().scrollRangeToVisible(TextRange{f.view->textLength(), 0});
    EXPECT_FALSE(
        f.view->scrollGuard().scrollRectToVisible(QRectF(0, f.view->height() - 10, 10, 10)));
    EXPECT_EQ(scrollGuardOffset(f), 0);

    // A press on the view lifts the guard until its release.
    const QPointF inside(30, 30);
    QMouseEvent press(QEvent::MouseButtonPress, inside, f.view->viewport()->mapToGlobal(inside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &press);
    ASSERT_TRUE(f.view->scrollGuard().isInUserMouseEvent());
    // The same rectangle was refused above, so the press alone makes the difference.
    EXPECT_TRUE(
        f.view->scrollGuard().scrollRectToVisible(QRectF(0, f.view->height() - 10, 10, 10)));
    EXPECT_GT(scrollGuardOffset(f), 0);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, f.view->viewport()->mapToGlobal(inside),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.view->viewport(), &release);

    // Once the uptime reaches the stored value the guard is gone, with no reset.
    f.area.verticalScrollBar()->setValue(0);
    // Advances exactly the second that was armed, so the uptime equals the limit and no longer
    // lies before it.
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.view->scrollGuard().scrollGuardAllowsScrolling());
    f.view->scrollGuard().scrollRangeToVisible(TextRange{f.view->textLength(), 0});
    EXPECT_GT(scrollGuardOffset(f), 0);
}
