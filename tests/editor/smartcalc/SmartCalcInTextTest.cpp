/*
 * Drives smart calc inside a real editor: typed lines get a ghost offer, Tab or a click turns it
 * into marked text, and a changed definition rewrites the marked results that depend on it. Work
 * waits in two queues, Qt's posted events and the fixture's scheduler, so a test drains both with
 * settle, or runs the event loop, before it looks at what a parse produced. State is read by text
 * position: a live mark by its character index, a ghost by the start of its line.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/formatting/TextFormats.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcEdits.h"
#include "editor/smartcalc/SmartCalcGhostView.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcResultAnimator.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/LiveCalc.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

using SmartCalc::LiveCalcAction;
using SmartCalc::LiveCalcValue::Kind;

// English number rules for every test here.
class SmartCalcInTextTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override
    {
        QLocale::setDefault(m_previous);
        AccessibilitySettings::setReduceMotion(false);
    }

private:
    // A default QLocale takes the default of the moment it is built, and the fixture object is
    // built before SetUp changes that, so TearDown can put the old one back.
    QLocale m_previous;
};

// The posted parse runs, as it does before the event loop next waits.
void settle(EditorFixture &f)
{
    // Running one queue can fill the other, so they are drained in turn; a fixed four rounds keep
    // this from going on if work keeps posting more work.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        f.scheduler.runDue();
    }
}

// Needs smart calc switched on, as the pointer is null while it is off. Ask again after switching
// rather than keep the reference.
SmartCalcController &controller(EditorFixture &f)
{
    return *f.view()->smartCalc().smartCalcController();
}

// Empty where the character carries no mark that decodes, so check it before reading a field.
std::optional<SmartCalc::LiveCalcValue::Decoded> liveAt(EditorFixture &f, qsizetype index)
{
    return SmartCalc::LiveCalcValue::decode(
        TextFormats::text(f.formatAt(index), TextAttribute::LiveCalc));
}

SmartCalcGhostView *ghostOf(EditorFixture &f, qsizetype lineStart)
{
    const auto &ghosts = controller(f).overlay().ghosts();
    const auto found = ghosts.find(lineStart);
    return found == ghosts.end() ? nullptr : found->second.data();
}

// A key pressed and released, posted as the window system delivers it.
void postKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString &text = QString())
{
    // postEvent takes ownership of the events, so they must come from the heap and are not deleted
    // here.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Runs the event loop on its own until `read` gives `expected`, at most five seconds; the last
// value read.
QString runLoopUntil(const std::function<QString()> &read, const QString &expected)
{
    // The poll reads the value every 10 ms between other events. If the value does not come, the
    // five-second timer ends the wait and the caller's comparison fails with the last text instead
    // of hanging.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (read() == expected)
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return read();
}

// The ghost texts of every line with an offer, by where the line starts, as "start:text".
QString offeredTexts(EditorFixture &f)
{
    // "0: 36" means the line starting at 0 is offered " 36"; the space belongs to the offer
    // itself.
    QStringList offers;
    for (const SmartCalc::Suggestion &suggestion : controller(f).overlay().lastSuggestions())
        offers.append(QString::number(suggestion.lineRange.location) + u':' +
                      suggestion.trailingText);
    return offers.join(u' ');
}

void typeAtEnd(EditorFixture &f, const QString &text)
{
    f.caret(f.view()->textLength());
    f.type(text);
    settle(f);
}

} // namespace

// Accepting inserts the ghost's text as it stands, space included: "12 * 3 =" has 8 characters, "
// 36" brings it to 11, and the mark covers the digits from 9 on.
TEST_F(SmartCalcInTextTest, GhostAfterTheEqualsSignIsAcceptedWithTab)
{
    EditorFixture f;
    typeAtEnd(f, QStringLiteral("12 * 3 ="));
    SmartCalcGhostView *ghost = ghostOf(f, 0);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->text(), QStringLiteral(" 36"));
    QTextCursor end(f.view()->document());
    end.setPosition(8);
    // textRect is in the ghost's own coordinates and the caret in the viewport's, so the point is
    // mapped to the parent before the two are compared.
    const QPoint textTopLeft = ghost->mapToParent(ghost->textRect().topLeft());
    EXPECT_EQ(textTopLeft.x(), f.view()->cursorRect(end).x()) << "right after the \"=\"";

    const QKeyEvent shiftTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(controller(f).handleKeyDown(shiftTab)) << "Shift+Tab is not taken";

    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.text(), QStringLiteral("12 * 3 = 36"));
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{11, 0}));
    const auto live = liveAt(f, 9);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->kind, Kind::linePrefix);
    EXPECT_EQ(live->snapshot, QStringLiteral("36"));
    EXPECT_EQ(live->localeIdentifier, QStringLiteral("en_US"));
    EXPECT_FALSE(f.has(8, TextAttribute::LiveCalc)) << "only the result is marked";
    EXPECT_EQ(noteHistory(*f.view()).undoActionName(), QStringLiteral("Accept Smart Calc Result"));
    settle(f);
    EXPECT_EQ(ghostOf(f, 0), nullptr);
}

// In a right-to-left paragraph the line ends at its left, so the offer has to grow leftwards from
// the caret at position 8.
TEST_F(SmartCalcInTextTest, InARightToLeftParagraphTheGhostStandsLeftOfTheLastCharacter)
{
    EditorFixture f;
    QTextCursor paragraph(f.view()->document());
    QTextBlockFormat rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    paragraph.setBlockFormat(rightToLeft);
    typeAtEnd(f, QStringLiteral("12 * 3 ="));
    SmartCalcGhostView *ghost = ghostOf(f, 0);
    ASSERT_NE(ghost, nullptr);
    QTextCursor end(f.view()->document());
    end.setPosition(8);
    const QRect text = ghost->textRect().translated(ghost->pos());
    const int caretX = f.view()->cursorRect(end).x();
    // QRect::right() is the last pixel inside the rectangle, one less than its edge, hence the +
    // 1.
    EXPECT_EQ(text.right() + 1, caretX) << "it ends where the line's last character begins";
    EXPECT_GE(text.left(), 0);
}

// The mark keeps the expression "price * 2", so when 10 becomes 12 the 20 can be worked out again
// as 24. The rewrite has to join the undo step of the key that caused it, or one undo would leave
// the two lines at odds.
TEST_F(SmartCalcInTextTest, ChangedDefinitionRewritesItsResultInTheSameUndoStep)
{
    EditorFixture f;
    typeAtEnd(f, QStringLiteral("price = 10\ncost = price * 2"));
    f.key(Qt::Key_Tab);
    settle(f);
    const QString before = QStringLiteral("price = 10\ncost = price * 2  \u2192 20");
    const QString after = QStringLiteral("price = 12\ncost = price * 2  \u2192 24");
    ASSERT_EQ(f.text(), before);
    // Closes the step that holds the typing and the accepted result; otherwise the first undo
    // below could take those back too and miss the expected text.
    endUndoStep();
    const auto live = liveAt(f, f.text().size() - 1);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->kind, Kind::stored);
    EXPECT_EQ(live->expression, QStringLiteral("price * 2"));

    // Keys arrive as the window system delivers them; the event loop waits between them, and
    // the recalculation runs after it waited.
    f.view()->setSelectedRange({9, 1});
    const auto text = [&f] { return f.text(); };
    // The range {9, 1} selected above is the "0" of "10", so the typed "2" gives "price = 12".
    postKey(f.view(), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    ASSERT_EQ(runLoopUntil(text, after), after);
    EXPECT_EQ(liveAt(f, f.text().size() - 1)->snapshot, QStringLiteral("24"));
    f.scheduler.runDue();
    EXPECT_EQ(controller(f).resultAnimator().roundedHighlights().size(), 1) << "one pulse";

    postKey(f.view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runLoopUntil(text, before), before)
        << "the typing and its recalculation go back together";
    postKey(f.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(runLoopUntil(text, after), after) << "and come again together";
    EXPECT_EQ(liveAt(f, f.text().size() - 1)->snapshot, QStringLiteral("24"));
}

// Removing a result leaves a marker behind so that it can return: with "42" gone from {4, 2}, the
// "= " at {2, 2} carries an invalidStored mark. Restoring on that range puts "42" after it and
// moves the mark back to 4. The empty expression passed both times makes the result a linePrefix
// one.
TEST_F(SmartCalcInTextTest, RemovedResultParksItsMarkerAndComesBack)
{
    EditorFixture f(QStringLiteral("a = 42"));
    SmartCalcController &calc = controller(f);
    calc.applyLiveCalcActions({LiveCalcAction::stamp({4, 2}, QString(), QStringLiteral("42"))});
    ASSERT_EQ(liveAt(f, 4)->kind, Kind::linePrefix);

    calc.applyLiveCalcActions({LiveCalcAction::remove({4, 2})});
    EXPECT_EQ(f.text(), QStringLiteral("a = "));
    const auto parked = liveAt(f, 2);
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->kind, Kind::invalidStored);
    EXPECT_EQ(parked->expression, QString());
    EXPECT_EQ(parked->snapshot, QStringLiteral("= "));

    calc.applyLiveCalcActions(
        {LiveCalcAction::restoreStored({2, 2}, QStringLiteral("42"), QString(), std::nullopt)});
    EXPECT_EQ(f.text(), QStringLiteral("a = 42"));
    const auto restored = liveAt(f, 4);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->kind, Kind::linePrefix);
    EXPECT_FALSE(f.has(2, TextAttribute::LiveCalc));
}

// Both ranges are given in the text as it was before the call. "5" to "15" adds one character, so
// the "7" of {15, 1} becomes "17" at 16, and the caret at the end moves from 16 to 18.
TEST_F(SmartCalcInTextTest, RefreshesMoveTheCaretByTheirGrowth)
{
    EditorFixture f(QStringLiteral("x = 5\ntext\ny = 7"));
    SmartCalcController &calc = controller(f);
    f.caret(f.text().size());
    calc.applyLiveCalcActions({LiveCalcAction::refresh({4, 1}, QStringLiteral("15"), QStringLiteral("a")),
                               LiveCalcAction::refresh({15, 1}, QStringLiteral("17"), QStringLiteral("b"))});
    EXPECT_EQ(f.text(), QStringLiteral("x = 15\ntext\ny = 17"));
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{18, 0}));
    EXPECT_EQ(liveAt(f, 16)->expression, QStringLiteral("b"));
    // A mark with an expression of its own, here "b", is a stored one.
    EXPECT_EQ(liveAt(f, 16)->kind, Kind::stored);
}

// The ghost widget reaches a little past its drawn text: a click 4 px beyond the text's right edge
// still lands on it, while 6 px beyond there is no child widget to take it.
TEST_F(SmartCalcInTextTest, ClickBesideAGhostWithinItsSlopAccepts)
{
    EditorFixture f;
    typeAtEnd(f, QStringLiteral("2 + 2 ="));
    SmartCalcGhostView *ghost = ghostOf(f, 0);
    ASSERT_NE(ghost, nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ghost);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Accept Smart Calc suggestion"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("4"));
    QWidget *viewport = f.view()->viewport();
    const QRect text = QRect(ghost->mapToParent(ghost->textRect().topLeft()), ghost->textRect().size());
    const QPoint inside(text.right() + 4, text.center().y());
    const QPoint outside(text.right() + 6, text.center().y());
    EXPECT_EQ(viewport->childAt(outside), nullptr) << "6 pt away goes to the text";
    ASSERT_EQ(viewport->childAt(inside), ghost);
    QTest::mouseClick(ghost, Qt::LeftButton, {}, ghost->mapFrom(viewport, inside));
    EXPECT_EQ(f.text(), QStringLiteral("2 + 2 = 4"));
}

// A dismissal holds for the line as it was: a further parse brings no ghost back, but "4 * 3 =" in
// place of "3 * 3 =" is a changed line and gets an offer.
TEST_F(SmartCalcInTextTest, EscapeHidesTheOfferUntilTheLineChanges)
{
    EditorFixture f;
    typeAtEnd(f, QStringLiteral("3 * 3 ="));
    ASSERT_NE(ghostOf(f, 0), nullptr);
    f.key(Qt::Key_Escape);
    settle(f);
    EXPECT_EQ(ghostOf(f, 0), nullptr);
    const QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_FALSE(controller(f).handleKeyDown(tab)) << "no offer left to accept";
    f.view()->setSelectedRange({0, 1});
    f.type(QStringLiteral("4"));
    f.caret(f.text().size());
    settle(f);
    EXPECT_NE(ghostOf(f, 0), nullptr) << "a changed line offers again";
}

// Fifteen results are handed over but only twelve pulse: one starts at once and eleven wait. The
// last of those starts at 3.3 s, which over eleven gaps is 0.3 s each, so one is still pending at
// 3.29 s and none at 3.31 s.
TEST_F(SmartCalcInTextTest, PulsesStaggerOverTheFirstTwelveAndNoneUnderReduceMotion)
{
    QString text;
    QList<SmartCalcResultAnimationTarget> targets;
    for (int i = 0; i < 15; ++i) {
        // A result is two digits and a line break, so target i starts at 3 * i; its range is taken
        // before its text is appended.
        targets.append({{text.size(), 2}, QStringLiteral("%1").arg(10 + i), Qt::red});
        text += QStringLiteral("%1\n").arg(10 + i);
    }
    EditorFixture f(text);
    SmartCalcResultAnimator &animator = controller(f).resultAnimator();
    animator.animateRecalculatedResults(targets);
    f.scheduler.runDue();
    EXPECT_EQ(animator.roundedHighlights().size(), 1);
    EXPECT_EQ(animator.pendingPulseCount(), 11);
    f.scheduler.advanceSeconds(3.29);
    EXPECT_EQ(animator.pendingPulseCount(), 1);
    f.scheduler.advanceSeconds(0.02);
    EXPECT_EQ(animator.pendingPulseCount(), 0) << "the twelfth starts 3.3 s after the first";
    EXPECT_EQ(animator.roundedHighlights().last().first, targets[11].range);

    AccessibilitySettings::setReduceMotion(true);
    animator.animateRecalculatedResults(targets);
    f.scheduler.runDue();
    EXPECT_TRUE(animator.roundedHighlights().isEmpty()) << "the running pulse ends too";
    EXPECT_EQ(animator.pendingPulseCount(), 0);
    animator.animateAcceptedResult(targets[0]);
    EXPECT_EQ(animator.runningCount(), 0);
}

// The limit is 100,000 characters, with a surrogate pair counted as one. On a text of 99,999 the
// emoji brings the count to 100,000 and fits, though it takes two UTF-16 units; two of them make
// 100,001 and do not.
TEST_F(SmartCalcInTextTest, LengthLimitCountsCharactersAsTheUserSeesThem)
{
    QString text;
    while (text.size() < 99999)
        text += QString(79, u'a') + u'\n';
    text.truncate(99999);
    EditorFixture f(text);
    const QString pair = QString::fromUtf16(u"\U0001F600");
    EXPECT_TRUE(f.view()->smartCalcEdits().smartCalcFitsLengthLimit(pair, {0, 0}));
    EXPECT_FALSE(f.view()->smartCalcEdits().smartCalcFitsLengthLimit(pair + pair, {0, 0}));
    // The text ends at 99999, so a range of one character from there reaches past it and is
    // refused.
    EXPECT_FALSE(
        f.view()->smartCalcEdits().smartCalcFitsLengthLimit(QStringLiteral("x"), {99999, 1}));
}

// Switching off leaves no controller, and the one present after switching on counts as locally
// edited, so the line gets its ghost back without another keystroke.
TEST_F(SmartCalcInTextTest, SwitchingOffRemovesGhostsAndOnAgainCountsAsAnEdit)
{
    EditorFixture f;
    typeAtEnd(f, QStringLiteral("1 + 1 ="));
    ASSERT_NE(ghostOf(f, 0), nullptr);
    f.view()->smartCalc().setSmartCalcEnabled(false);
    EXPECT_EQ(f.view()->smartCalc().smartCalcController(), nullptr);
    // A ghost widget may still exist after the switch, as long as it is hidden.
    EXPECT_TRUE(f.view()->viewport()->findChildren<SmartCalcGhostView *>().isEmpty() ||
                !f.view()->viewport()->findChildren<SmartCalcGhostView *>().first()->isVisible());
    f.view()->smartCalc().setSmartCalcEnabled(true);
    EXPECT_TRUE(controller(f).hasLocalEdit());
    settle(f);
    EXPECT_NE(ghostOf(f, 0), nullptr);
}

// The stored 20 does not match price = 12, which gives 24. Opening and parsing must leave it
// alone; a space typed at 10 changes no value but is a local edit, and that lets the refresh
// through.
TEST_F(SmartCalcInTextTest, OpenedNoteKeepsItsTextUntilTheFirstEditHere)
{
    const QString text = QStringLiteral("price = 12\ncost = price * 2  \u2192 20");
    EditorFixture f(text, [](RichTextEditor &value) {
        LiveCalc calc;
        calc.id = QUuid::createUuid();
        calc.location = 31;
        calc.length = 2;
        calc.expression = QStringLiteral("price * 2");
        calc.snapshot = QStringLiteral("20");
        calc.kind = QStringLiteral("stored");
        calc.localeIdentifier = QStringLiteral("en_US");
        value.liveCalcs = {calc};
    });
    settle(f);
    EXPECT_EQ(f.text(), text) << "a note only opened is not rewritten";
    ASSERT_TRUE(liveAt(f, 31));

    f.caret(10);
    f.type(QStringLiteral(" "));
    settle(f);
    EXPECT_EQ(f.text(), QStringLiteral("price = 12 \ncost = price * 2  \u2192 24"));
}

// The expected set is worked out apart from the overlay: a line should carry a ghost when the
// caret rectangle at its end meets the visible part of the viewport, stretched up and down by
// twice the base font size.
TEST_F(SmartCalcInTextTest, AfterAScrollExactlyTheLinesInViewCarryGhosts)
{
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines.append(QStringLiteral("%1 * 2 =").arg(i));
    EditorFixture f(lines.join(u'\n'));
    settle(f);
    QScrollBar *bar = f.view()->enclosingScrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    settle(f);

    MirvoTextView *view = f.view();
    const QRect visible = view->viewport()->visibleRegion().boundingRect();
    const double margin = 2 * view->baseFontSize();
    const QRect window = visible.adjusted(0, -int(margin), 0, int(margin));
    const QString text = f.text();
    qsizetype expected = 0;
    for (qsizetype start = 0; start < text.size(); start = text.indexOf(u'\n', start) + 1) {
        const qsizetype end = text.indexOf(u'\n', start) < 0 ? text.size() : text.indexOf(u'\n', start);
        QTextCursor cursor(view->document());
        cursor.setPosition(int(end));
        const bool inView = window.intersects(view->cursorRect(cursor));
        EXPECT_EQ(ghostOf(f, start) != nullptr, inView) << text.mid(start, end - start).toStdString();
        expected += inView;
        // indexOf gives -1 after the last line, which would send start back to 0 and repeat the
        // walk for ever, so the loop is left here.
        if (end == text.size())
            break;
    }
    // Keeps the check from passing with ghosts on no line or on all 150.
    EXPECT_GT(expected, 3);
    EXPECT_LT(expected, 150);
}

// Room is made in steps: the full text if it fits, then the part from the arrow on behind two
// spaces, then that part in a smaller font, and no ghost when even that is too wide. Text that is
// only the arrow part, or has no arrow, cannot be shortened.
TEST_F(SmartCalcInTextTest, LongGhostTextShrinksToItsArrowTailThenToASmallerFont)
{
    EXPECT_EQ(SmartCalcOverlay::compactGhostText(QStringLiteral(" = 12 + 8 \u2192 20")),
              QStringLiteral("  \u2192 20"));
    EXPECT_EQ(SmartCalcOverlay::compactGhostText(QStringLiteral(" \u2192 20")), std::nullopt);
    EXPECT_EQ(SmartCalcOverlay::compactGhostText(QStringLiteral(" 36")), std::nullopt);

    QFont font;
    font.setPixelSize(18);
    const QString text = QStringLiteral(" = 1,234 + 5,678 \u2192 6,912");
    const QString tail = QStringLiteral("  \u2192 6,912");
    const double tailWidth = QFontMetricsF(font).horizontalAdvance(tail);
    const auto whole = SmartCalcOverlay::fitGhostText(text, font, 1000);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->first, text);
    const auto compact = SmartCalcOverlay::fitGhostText(text, font, tailWidth + 1);
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->first, tail);
    EXPECT_EQ(compact->second.pixelSize(), 18);
    // Width shrinks roughly with size: 0.8 of the tail's width needs about 14 px (18 * 0.8 =
    // 14.4), while the 0.2 tried below would need under 4 px.
    const auto smaller = SmartCalcOverlay::fitGhostText(text, font, tailWidth * 0.8);
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->first, tail);
    EXPECT_LT(smaller->second.pixelSize(), 18);
    EXPECT_GE(smaller->second.pixelSize(), 9);
    EXPECT_EQ(SmartCalcOverlay::fitGhostText(text, font, tailWidth * 0.2), std::nullopt)
        << "not even at the smallest size";
    EXPECT_EQ(SmartCalcOverlay::fitGhostText(text, font, 0), std::nullopt);
}

// A note longer than the editor loads at once, and than smart calc walks on the main thread.
TEST_F(SmartCalcInTextTest, ALongNoteIsOfferedForOnceItsWholeTextIsIn)
{
    using Coordinator = RichTextEditor::Coordinator;
    QString text = QStringLiteral("12 * 3 =\n");
    // Long enough to be loaded in slices, with text left over after the first. The calculations
    // stand on the first and last lines, so an offer for the last one needs the whole text.
    while (text.size() < Coordinator::slicedLoadLength + Coordinator::firstSliceLength)
        text += QStringLiteral("Line %1 of a long note: milk, eggs and the things to do\n")
                    .arg(text.size(), 8, 10, QLatin1Char('0'));
    const qsizetype last = text.size();
    text += QStringLiteral("5 * 5 =");
    EditorFixture f(text, {}, false);
    ASSERT_TRUE(f.host->coordinator()->isLoadingText());
    // The first slice's change posted a parse: it waits for the rest of the text.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(offeredTexts(f), QString());

    f.scheduler.runDue();
    ASSERT_FALSE(f.host->coordinator()->isLoadingText());
    const QString whole = QStringLiteral("0: 36 %1: 25").arg(last);
    // The walk over a text this long does not finish on the main thread, so the event loop has to
    // run until the offers arrive; settle's few rounds might miss them.
    EXPECT_EQ(runLoopUntil([&] { return offeredTexts(f); }, whole), whole);
    EXPECT_FALSE(controller(f).isParsePending());

    // An edit at the top walks again; the last line's offer follows the text up.
    f.caret(1);
    // Removing the "1" turns the first line into "2 * 3 =", offered 6, and moves the last line's
    // start back by one.
    f.key(Qt::Key_Backspace);
    const QString edited = QStringLiteral("0: 6 %1: 25").arg(last - 1);
    EXPECT_EQ(runLoopUntil([&] { return offeredTexts(f); }, edited), edited);

    // A note closed while a walk may be under way goes at once.
    f.key(Qt::Key_Delete);
    settle(f);
    // The Delete above calls for another walk, so the host may go while that result is still to
    // come.
    f.host.reset();
}
