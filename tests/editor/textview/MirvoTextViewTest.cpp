/*
 * Tests the note's text view from outside: keys go in through a fixture, and text, formats, undo
 * steps and painted pixels are read back. Typing changes the document, raises a content stamp and
 * collects in an undo step until endUndoStep() closes it, so tests that count steps close the open
 * one first. Floating cards take part in the same select-all, deletion and undo as the text. The
 * later tests cover the caret, the title band and the string the view keeps between edits.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextCaret.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/hosting/slots/FloatingRecords.h"

#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Two countdown cards on the note.
void loadTwoCountdowns(MirvoTextView &view)
{
    FloatingCountdown first;
    first.id = QUuid::createUuid();
    // Copied from the first and then given an id of its own, since the two must count as separate
    // records.
    FloatingCountdown second = first;
    second.id = QUuid::createUuid();
    second.y = 200;
    FloatingRecords<FloatingCountdown>::reload(view.floatingObjectHost(), {first, second});
}

} // namespace

TEST(MirvoTextViewTest, TypingRaisesTheContentStampAndUndoes)
{
    TextViewFixture f;
    EXPECT_EQ(f.view->contentChangeStamp(), 0);
    // Starts below the content stamp's 0, so the two differ before anything has been synced.
    EXPECT_EQ(f.view->lastSyncedContentStamp(), -1);
    f.type(QStringLiteral("Hello"));
    EXPECT_EQ(f.text(), QStringLiteral("Hello"));
    // One for each typed character, although the five letters are undone together as a single step
    // below.
    EXPECT_EQ(f.view->contentChangeStamp(), 5);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.text(), QString());
    f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.text(), QStringLiteral("Hello"));
}

TEST(MirvoTextViewTest, EachNoteKeepsItsOwnFiftyStepHistory)
{
    TextViewFixture first;
    TextViewFixture second;
    second.type(QStringLiteral("other note"));
    endUndoStep();
    // Typing at the start each time: no keystroke extends the one before, so each is a step.
    QString expected;
    for (int i = 0; i < 60; ++i) {
        first.caret(0);
        first.type(QString::number(i % 10));
        endUndoStep();
        expected.prepend(QString::number(i % 10));
    }
    for (int i = 0; i < 50; ++i)
        first.key(Qt::Key_Z, Qt::ControlModifier);
    // Digits go in at the front, so the ten oldest edits are the last ten characters,
    // "9876543210". Undoing 50 of the 60 steps leaves just those.
    EXPECT_EQ(first.text(), expected.last(10));
    first.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(first.text(), expected.last(10)) << "only 50 steps are kept";
    EXPECT_EQ(second.text(), QStringLiteral("other note"));
    // The extra undo above found nothing to take back, and it must not have disturbed the 50 steps
    // waiting to be redone.
    for (int i = 0; i < 50; ++i)
        first.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(first.text(), expected);
    second.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second.text(), QString());
    EXPECT_EQ(first.text(), expected);
}

TEST(MirvoTextViewTest, BoldItalicAndUnderlineToggleOnTheSelection)
{
    TextViewFixture f;
    f.type(QStringLiteral("Hello world"));
    f.select(6, 5);
    f.key(Qt::Key_B, Qt::ControlModifier);
    f.key(Qt::Key_I, Qt::ControlModifier);
    f.key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.formatAt(6).fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.formatAt(10).fontItalic());
    EXPECT_TRUE(f.has(8, TextAttribute::UnderlineStyle));
    // Index 4 is the o of "Hello", outside the selection. Asking for less than Bold leaves open
    // which plain weight the text has.
    EXPECT_LT(f.formatAt(4).fontWeight(), QFont::Bold);
    EXPECT_FALSE(f.formatAt(4).fontItalic());
    EXPECT_FALSE(f.has(4, TextAttribute::UnderlineStyle));
    f.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_LT(f.formatAt(6).fontWeight(), QFont::Bold);
    // Only Shift separates this from the shortcut for cutting, so the text is checked as well as
    // the format.
    f.key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(f.has(7, TextAttribute::StrikethroughStyle));
    EXPECT_FALSE(f.has(4, TextAttribute::StrikethroughStyle));
    EXPECT_EQ(f.text(), QStringLiteral("Hello world")) << "no cut";
    // With a caret, the next typed characters take the trait.
    f.caret(11);
    f.key(Qt::Key_B, Qt::ControlModifier);
    f.type(QStringLiteral("!"));
    EXPECT_EQ(f.formatAt(11).fontWeight(), QFont::Bold);
}

TEST(MirvoTextViewTest, TextSizeStepsByTwoWithinEightToFifty)
{
    struct Case
    {
        double from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double to;
    };
    // A step that would pass a bound stops at it: 49 goes to 50 and not 51, 9 goes to 8 and not 7.
    // Starting at a bound changes nothing.
    const QList<Case> cases{
        {14, Qt::Key_Equal, Qt::ControlModifier, 16},
        {14, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 16},
        {14, Qt::Key_Minus, Qt::ControlModifier, 12},
        {49, Qt::Key_Equal, Qt::ControlModifier, 50},
        {50, Qt::Key_Equal, Qt::ControlModifier, 50},
        {9, Qt::Key_Minus, Qt::ControlModifier, 8},
        {8, Qt::Key_Minus, Qt::ControlModifier, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        TextViewFixture f;
        f.type(QStringLiteral("words"));
        f.select(0, 5);
        QTextCharFormat sized;
        sized.setFontPointSize(c.from);
        // textCursor() returns a copy, but a format merged through it still changes the selected
        // text in the document.
        f.view->textCursor().mergeCharFormat(sized);
        f.key(c.key, c.modifiers);
        EXPECT_EQ(f.formatAt(0).fontPointSize(), c.to);
        EXPECT_EQ(f.formatAt(4).fontPointSize(), c.to);
    }
}

TEST(MirvoTextViewTest, TextSizeWithACaretChangesOnlyWhatIsTypedNext)
{
    TextViewFixture f;
    f.type(QStringLiteral("abc"));
    const double base = f.view->baseFontSize();
    f.key(Qt::Key_Equal, Qt::ControlModifier);
    f.type(QStringLiteral("d"));
    EXPECT_EQ(f.formatAt(3).fontPointSize(), base + 2);
    const double before = f.formatAt(0).fontPointSize();
    // A format with no size of its own reports 0, so both values mean that the earlier text was
    // left alone.
    EXPECT_TRUE(before == 0 || before == base) << before;
}

TEST(MirvoTextViewTest, CancellingTheQuestionAfterSelectAllDeletesNothing)
{
    TextViewFixture f;
    f.type(QStringLiteral("keep me"));
    endUndoStep();
    loadTwoCountdowns(*f.view);
    // Asks the host afresh at each call, so the count follows deletion and undo.
    const auto countdowns = [&f] {
        return FloatingRecords<FloatingCountdown>::of(f.view->floatingObjectHost()).size();
    };
    int asked = 0;
    // Captured by reference: changing it later changes what the installed handler replies.
    bool answer = false;
    f.view->floatingSelection().confirmFloatingObjectDeletion =
        [&](const QList<FloatingObjectDeletionAttachmentStatus> &statuses) {
            ++asked;
            EXPECT_EQ(statuses.size(), 2);
            return answer;
        };
    // Counted after the cards are loaded, so only what the deletions add makes a difference.
    const int steps = noteHistory(*f.view).stepCount();

    f.key(Qt::Key_A, Qt::ControlModifier);
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.text(), QStringLiteral("keep me"));
    EXPECT_EQ(countdowns(), 2);
    // The cancel leaves everything selected, which is why the second Backspace below needs no new
    // Ctrl+A.
    EXPECT_TRUE(isFloatingSelectAllActive(*f.view));
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps) << "a cancel leaves no step";

    answer = true;
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(f.text(), QString());
    EXPECT_EQ(countdowns(), 0);
    // Text and both cards go in one step, so a single undo brings all of them back together.
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps + 1);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.text(), QStringLiteral("keep me"));
    EXPECT_EQ(countdowns(), 2);
}

TEST(MirvoTextViewTest, DeletionsThatChangeNothingLeaveNoStep)
{
    TextViewFixture f;
    // On an empty note neither key has anything to remove, and neither the history nor the stamp
    // may move.
    f.key(Qt::Key_Backspace);
    f.key(Qt::Key_Delete);
    endUndoStep();
    EXPECT_FALSE(noteHistory(*f.view).canUndo());
    EXPECT_EQ(f.view->contentChangeStamp(), 0);

    f.type(QStringLiteral("ab"));
    endUndoStep();
    const int steps = noteHistory(*f.view).stepCount();
    // Backspace at the start and Delete at the end are the same case in a note with text: nothing
    // lies on that side of the caret.
    f.caret(0);
    f.key(Qt::Key_Backspace);
    f.caret(2);
    f.key(Qt::Key_Delete);
    endUndoStep();
    EXPECT_EQ(f.text(), QStringLiteral("ab"));
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps);
}

TEST(MirvoTextViewTest, BackspaceAtTheStartRemovesAnEmptyFirstLine)
{
    TextViewFixture f;
    f.key(Qt::Key_Return);
    f.type(QStringLiteral("text"));
    f.caret(0);
    // Nothing precedes the caret here either, but the line it is on is empty, so this Backspace
    // does have an effect.
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("text"));
}

TEST(MirvoTextViewTest, TypingStopsAtTheCharacterLimit)
{
    TextViewFixture f;
    // Leaves room for two characters. Of "bcd" the b and c fit and the d is refused, so the text
    // ends in "abc".
    f.view->setPlainText(QString(MirvoTextView::characterLimit - 2, u'a'));
    f.caret(f.view->textLength());
    f.type(QStringLiteral("bcd"));
    EXPECT_EQ(f.view->textLength(), MirvoTextView::characterLimit);
    EXPECT_TRUE(f.text().endsWith(QStringLiteral("abc")));
    // Replacing a selection by something no longer is allowed at the limit.
    f.select(0, 1);
    f.type(QStringLiteral("z"));
    EXPECT_TRUE(f.text().startsWith(u'z'));
}

TEST(MirvoTextViewTest, TheCaretStaysOutOfTheTitleBandAndWithinItsLine)
{
    struct Case
    {
        const char *name;
        std::optional<QRectF> band;
        double maximumHeight;
        bool visible;
        QRectF expected;
    };
    const QRectF natural(10, 20, 2, 18);
    // The natural caret runs from 20 to 38. A band down to 25 cuts 5 off the top and leaves 13.
    // One down to 40 leaves no height, placed at the band's edge. A maximum of 12 keeps the bottom
    // at 38 and moves the top to 26.
    const QList<Case> cases{
        {"free", std::nullopt, 100, true, natural},
        {"band above the line", QRectF(0, 0, 300, 15), 100, true, natural},
        {"band over the top", QRectF(0, 0, 300, 25), 100, true, QRectF(10, 25, 2, 13)},
        {"band over the whole line", QRectF(0, 0, 300, 40), 100, true, QRectF(10, 40, 2, 0)},
        {"taller than its fonts", std::nullopt, 12, true, QRectF(10, 26, 2, 12)},
        {"hidden", std::nullopt, 100, false, QRectF(10, 20, 2, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextCaret::insertionIndicatorFrame(natural, c.band, c.maximumHeight, c.visible),
                  c.expected);
    }
}

TEST(MirvoTextViewTest, TheCaretTakesTheHeightOfTheTallestTextOfItsLine)
{
    TextViewFixture f;
    f.type(QStringLiteral("small BIG\n\nlast\n"));
    QTextCursor big(f.view->document());
    big.setPosition(6);
    big.setPosition(9, QTextCursor::KeepAnchor);
    QTextCharFormat larger;
    larger.setFontPointSize(40);
    big.mergeCharFormat(larger);
    // The caret stands in the small word, but "BIG" on the same line sets the height.
    f.caret(2);
    const double onTheBigLine = f.view->caret().maximumInsertionIndicatorHeight();
    f.caret(11);
    const double onLast = f.view->caret().maximumInsertionIndicatorHeight();
    f.caret(10); // the empty line
    const double onEmpty = f.view->caret().maximumInsertionIndicatorHeight();
    // Neither this place nor the empty line has text to measure, yet both must give the height of
    // the ordinary line "last".
    f.caret(f.view->textLength()); // after the final line break
    const double afterAll = f.view->caret().maximumInsertionIndicatorHeight();
    EXPECT_GT(onTheBigLine, onLast + 20);
    EXPECT_EQ(onEmpty, afterAll);
    EXPECT_DOUBLE_EQ(onLast, afterAll);
}

TEST(MirvoTextViewTest, TheBlinkingCaretRepaintsOnlyItsOwnPlace)
{
    TextViewFixture f;
    f.type(QStringLiteral("Call mom\nBuy bread"));
    // The blinking depends on the view having the keyboard, so the window must be active before
    // anything is timed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.view->window()));
    f.view->caret().revealInsertionIndicator();
    // Works off paints that are already due, so that the filter installed below records only those
    // of the blinking.
    QApplication::processEvents();
    // Rounds outwards to whole pixels, so a pixel the caret only partly covers still counts as its
    // own.
    const QRect caret = f.view->caret().insertionIndicatorRect().toAlignedRect();
    ASSERT_GT(caret.height(), 0);

    class PaintedRegions final : public QObject
    {
    public:
        QRegion painted;
        int paints = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent *>(event)->region();
                ++paints;
            }
            // False passes the event on, so the viewport still paints as usual while the filter
            // takes notes.
            return false;
        }
    } regions;
    f.view->viewport()->installEventFilter(&regions);
    // Past the steady spell after the keyboard came, then two blinks.
    f.scheduler.advanceSeconds(0.45 + QApplication::cursorFlashTime() / 1000.0);
    QApplication::processEvents();
    EXPECT_GT(regions.paints, 0) << "the caret blinked";
    EXPECT_TRUE(caret.contains(regions.painted.boundingRect()))
        << "painted " << regions.painted.boundingRect().width() << "x"
        << regions.painted.boundingRect().height() << " for a caret of " << caret.width() << "x"
        << caret.height();
}

TEST(MirvoTextViewTest, NothingOfTheTextIsDrawnInTheTitleBand)
{
    TextViewFixture f;
    f.view->setTextColor(Qt::black);
    f.type(QStringLiteral("WWWWWWWW\nWWWWWWWW\nWWWWWWWW\nWWWWWWWW"));
    f.caret(0);
    // Lists the pixel rows that have at least one dark, opaque pixel, from top to bottom. The
    // break goes on to the next row, so a row is listed once.
    const auto inkRows = [&f] {
        const QImage image = f.view->viewport()->grab().toImage();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > 128 && pixel.lightness() < 100) {
                    rows.append(y);
                    break;
                }
            }
        }
        return rows;
    };
    const QList<int> free = inkRows();
    ASSERT_FALSE(free.isEmpty());
    // With no ink above 30 to begin with, the check on the band would pass without proving
    // anything.
    ASSERT_LT(free.first(), 30) << "the first line lies where the band will be";

    f.view->embeddedTitleBand().set(true, 30);
    const QList<int> banded = inkRows();
    ASSERT_FALSE(banded.isEmpty()) << "the text below the band is still drawn";
    EXPECT_GE(banded.first(), 30);
    // The last row is where it was, so the band hides what is behind it and doesn't push the text
    // down.
    EXPECT_EQ(banded.last(), free.last());
}

// The view keeps its string between changes: a copy that missed one edit would be saved over the
// note. Each edit comes right after the string was read, so a kept copy is there to go stale.
TEST(MirvoTextViewTest, TheKeptStringFollowsEveryKindOfEdit)
{
    TextViewFixture f;
    QTextDocument &document = *f.view->document();
    // Builds a selection on the document itself. Edits made with it bypass the view's key
    // handling, so the kept string can learn of them only from the document. Equal ends give a
    // plain caret.
    const auto cursorOver = [&document](int from, int to) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        return cursor;
    };
    // Run in this order, each on the text the one before left behind, so the offsets depend on it:
    // "Hello" is "Jello" by the time the edit block turns it into "JalLo".
    const QList<std::pair<const char *, std::function<void()>>> edits{
        {"typing",
         [&] {
             f.type(QStringLiteral("Hello there\nsecond line"));
         }},
        {"backspace",
         [&] {
             f.key(Qt::Key_Backspace);
         }},
        {"undo",
         [&] {
             endUndoStep();
             f.key(Qt::Key_Z, Qt::ControlModifier);
         }},
        {"redo",
         [&] {
             f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"same-length replacement",
         [&] {
             // The length doesn't change, so a kept copy checked by length alone would look up to
             // date.
             cursorOver(0, 1).insertText(QStringLiteral("J"));
         }},
        {"two changes in one edit block",
         [&] {
             // Qt reports a block of edits together when it ends, so a string brought up to date
             // for only one of the two places would miss the other.
             QTextCursor cursor = cursorOver(1, 2);
             cursor.beginEditBlock();
             cursor.insertText(QStringLiteral("a"));
             cursor.setPosition(3);
             cursor.setPosition(4, QTextCursor::KeepAnchor);
             cursor.insertText(QStringLiteral("L"));
             cursor.endEditBlock();
         }},
        {"a new paragraph",
         [&] {
             cursorOver(5, 5).insertBlock();
         }},
        {"a load of new content",
         [&] {
             TextDocumentBridge::setContent(document,
                                            AttributedText(QStringLiteral("loaded\ntext")));
         }},
        {"clearing",
         [&] {
             document.clear();
         }},
        {"plain text set",
         [&] {
             // U+2029 separates paragraphs, so this sets two lines.
             document.setPlainText(QStringLiteral("x\u2029y"));
         }},
        {"select all and type",
         [&] {
             f.key(Qt::Key_A, Qt::ControlModifier);
             f.type(QStringLiteral("z"));
         }},
    };
    for (const auto &[name, edit] : edits) {
        (void)f.view->string();
        edit();
        // Built from the document after the edit, without the view, as the value to compare with.
        const QString fresh = TextDocumentBridge::plainText(document);
        // A range first, read from the document itself, then through the kept string.
        const TextRange middle{1, std::max<qsizetype>(fresh.size() - 2, 0)};
        EXPECT_EQ(f.view->string(middle), fresh.mid(middle.location, middle.length)) << name;
        EXPECT_EQ(f.view->string(), fresh) << name;
        EXPECT_EQ(f.view->string(middle), fresh.mid(middle.location, middle.length)) << name;
    }
    EXPECT_EQ(f.view->string(), QStringLiteral("z"));
    // Starts before the text and runs far past its end; what remains is the one character there
    // is.
    EXPECT_EQ(f.view->string(TextRange{-5, 100}), QStringLiteral("z")) << "clamped to the text";
}
