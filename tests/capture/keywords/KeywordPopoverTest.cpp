/*
 * Drives the keyword popover from the click on a pill to whatever ends it: a second click, Escape,
 * a press in another program, a row, a menu action or a change of the note. A test gives its notes
 * to start() and then works through the fixture's presenter, store, scheduler and press monitor.
 * The scheduler's clock is moved by hand, so a test advances it to let waiting times pass and
 * calls runDue() before it looks for a note that a click should open.
 */
#include "../../windows/FullPictureSteps.h"
#include "KeywordPopoverFixture.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Adds one clicked note and a way into the popover's menu to the fixture. Tests that need other
// notes fill `clicked` themselves and call start() in place of startWithOthers().
class KeywordPopoverTest : public KeywordPopoverFixture
{
protected:
    // "API" as a pill in an open note, and other notes that carry it or only mention it.
    void startWithOthers(int anchors, int mentions)
    {
        clicked = titled(u"Keys"_s, u"API keys rotate with the cache"_s, true, 100);
        clicked.inlineKeywords = {pill(clicked.text, u"API"_s)};
        // The pill is set before the note is copied into the list, so the pill in the store and
        // the one in `clicked` share an id. Tests later hand that id to wasJustClosed() and
        // show().
        QList<NoteRecord> notes{clicked};
        for (int i = 0; i < anchors + mentions; ++i) {
            // Every text holds the word API, so a note without a pill still counts as a mention.
            // With six others, Other 0 is stamped 600000060 and Other 5 600000010.
            NoteRecord other = titled(u"Other %1"_s.arg(i), u"API docs %1"_s.arg(i));
            // Newer notes list first.
            other.modifiedAt = Date(600000000 + 10 * (anchors + mentions - i));
            // With startWithOthers(2, 4), Other 0 and Other 1 get pills dated 2 and 3, and Other 2
            // to Other 5 stay mentions.
            if (i < anchors)
                other.inlineKeywords = {pill(other.text, u"API"_s, Date(2 + i))};
            notes.append(other);
        }
        start(notes);
    }

    // Looks the menu up anew on each call, since a chip can turn the popover to another keyword.
    // Null means that the button, its menu or an action with exactly this text is missing, so a
    // test can also check that an action is not offered. Check for null before triggering the
    // result.
    QAction *menuAction(const QString &text) const
    {
        auto *options = presenter->content()->findChild<QToolButton *>(u"keywordOptions"_s);
        if (!options || !options->menu())
            return nullptr;
        for (QAction *action : options->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // A value apart from the store: after updateNote() or a removed pill it still holds the text
    // and pills from the start.
    NoteRecord clicked;
};

TEST_F(KeywordPopoverTest, AClickOpensThePopoverBelowThePillAndASecondClickClosesIt)
{
    startWithOthers(1, 0);
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    EXPECT_EQ(presenter->panel()->windowTitle(), u"Keyword"_s);
    EXPECT_EQ(presenter->panel()->width(), KeywordPopoverView::width + 2);
    MirvoTextView *view = textView(clicked.id);
    // The pill's rectangle is taken on its first line and mapped from the viewport to the screen,
    // because the panel's top is compared in screen coordinates.
    const QRectF line =
        TextGeometry::of(*view)
            .trimmedLineRects(KeywordPills::of(*view).inlineKeywordRanges().first().range)
            .first();
    const QPoint pillBottom =
        textEditOf(*view).viewport()->mapToGlobal(line.bottomLeft().toPoint());
    EXPECT_GT(presenter->panel()->geometry().top(), pillBottom.y()) << "below the pill";
    EXPECT_EQ(labelText(u"keywordTerm"_s), u"API"_s);
    // The count takes in the clicked note, so one other note makes two.
    EXPECT_EQ(labelText(u"keywordCount"_s), u"In 2 notes"_s);

    clickPill(clicked.id);
    EXPECT_FALSE(popoverShows()) << "the second click closes and does not open again";
    EXPECT_EQ(presenter->panel(), nullptr);
}

TEST_F(KeywordPopoverTest, TheClickThatClosedThePopoverDoesNotReopenItWithinAThirdOfASecond)
{
    startWithOthers(1, 0);
    const QUuid pillID = clicked.inlineKeywords.first().id;
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    QTest::keyClick(presenter->panel(), Qt::Key_Escape);
    ASSERT_FALSE(popoverShows());

    // The two steps add up to 0.30 s. The refused click at 0.29 s must not start the wait again,
    // or the click 0.01 s later would be refused too.
    scheduler.advanceSeconds(0.29);
    EXPECT_TRUE(presenter->wasJustClosed(pillID));
    clickPill(clicked.id);
    EXPECT_FALSE(popoverShows()) << "0.29 s later the click closes";

    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(presenter->wasJustClosed(pillID));
    clickPill(clicked.id);
    EXPECT_TRUE(popoverShows()) << "at 0.3 s it opens again";

    // A press in another program closes it by itself too.
    pressMonitor.pressElsewhere();
    EXPECT_FALSE(popoverShows());
    EXPECT_TRUE(presenter->wasJustClosed(pillID));
    // A closed popover gives up the press monitor, so no user stays counted.
    EXPECT_EQ(pressMonitor.users, 0);
}

TEST_F(KeywordPopoverTest, FiveOtherNotesAreAllListed)
{
    // Two anchors and three mentions fill the five rows exactly, so the label for the rest is not
    // there at all.
    startWithOthers(2, 3);
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    EXPECT_EQ(noteRows().size(), 5);
    EXPECT_EQ(presenter->content()->findChild<QLabel *>(u"keywordMoreNotes"_s), nullptr);
}

TEST_F(KeywordPopoverTest, SixOtherNotesListFiveAndCountTheRestForTheGraph)
{
    startWithOthers(2, 4);
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    const QList<QAbstractButton *> rows = noteRows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(labelText(u"keywordMoreNotes"_s), u"+1 more in the graph"_s);
    QStringList titles;
    QList<bool> marked;
    // The mark is a child widget of the row, and its presence tells a pill from a mention. Two
    // anchors and four mentions give two marked rows and three plain ones; the sixth note appears
    // only in the "+1".
    for (const QAbstractButton *row : rows) {
        titles.append(row->text());
        marked.append(row->findChild<QWidget *>(u"keywordAnchorMark"_s) != nullptr);
    }
    EXPECT_FALSE(titles.contains(u"Keys"_s)) << "the clicked note is never listed";
    EXPECT_EQ(titles.first(), u"Other 0"_s) << "anchor notes first, newest first";
    EXPECT_EQ(marked, (QList<bool>{true, true, false, false, false}))
        << "only notes with a pill are marked";
}

TEST_F(KeywordPopoverTest, AKeywordOfOneNoteSaysSoAndShowsNoDefinition)
{
    startWithOthers(0, 0);
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    EXPECT_EQ(labelText(u"keywordCount"_s), u"In 1 note"_s);
    EXPECT_EQ(labelText(u"keywordNoOtherNotes"_s), u"No other notes mention this yet."_s);
    EXPECT_EQ(presenter->content()->findChild<QWidget *>(u"keywordDefinition"_s), nullptr)
        << "the definition is this note's own";
}

TEST_F(KeywordPopoverTest, ARowBringsItsNoteForwardWithTheTermSelected)
{
    startWithOthers(0, 1);
    clickPill(clicked.id);
    ASSERT_EQ(noteRows().size(), 1);
    // The clicked note was handed to start() first, so index 1 is the other note.
    const QUuid other = store->notes().at(1).id;
    noteRows().first()->click();
    EXPECT_FALSE(popoverShows());
    // The row closes the popover at once, but the note opens through the scheduler, so its view
    // can be looked up only after the due work has run.
    scheduler.runDue();
    MirvoTextView *opened = textView(other);
    ASSERT_NE(opened, nullptr);
    // This note has no pill, so the selection has to come from finding the term in "API docs 0".
    EXPECT_EQ(noteText(*opened, selectedRange(*opened)), u"API"_s);
}

TEST_F(KeywordPopoverTest, CopyLeavesTheTermOnTheClipboardAndRemoveTakesThePillOut)
{
    startWithOthers(1, 0);
    clickPill(clicked.id);
    ASSERT_NE(menuAction(u"Copy"_s), nullptr);
    menuAction(u"Copy"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"API"_s);
    EXPECT_TRUE(popoverShows()) << "copying keeps the popover";

    ASSERT_NE(menuAction(u"Remove Keyword"_s), nullptr);
    menuAction(u"Remove Keyword"_s)->trigger();
    EXPECT_FALSE(popoverShows());
    EXPECT_TRUE(KeywordPills::of(*textView(clicked.id)).inlineKeywordRanges().isEmpty());
    EXPECT_EQ(noteText(*textView(clicked.id)), clicked.text) << "the words stay";
}

// Goes through three stages on one note: locking closes the popover, a changed text closes it, and
// a locked note does not open it. The later stages call show() directly with a rectangle of their
// own, so they need no click on the pill.
TEST_F(KeywordPopoverTest, ThePopoverClosesWhenItsNoteIsLockedOrChangesButNotForOtherNotes)
{
    startWithOthers(1, 0);
    const QUuid other = store->notes().at(1).id;
    clickPill(clicked.id);
    store->updateNote(other, [](NoteRecord &note) { note.text += u" more"_s; });
    EXPECT_TRUE(popoverShows()) << "another note's change";
    store->updateNote(clicked.id, [](NoteRecord &note) { note.isLocked = true; });
    EXPECT_FALSE(popoverShows());

    // Unlocked again first, since show() opens nothing for a locked note, as the last stage
    // checks.
    store->updateNote(clicked.id, [](NoteRecord &note) { note.isLocked = false; });
    scheduler.advanceSeconds(1); // the next change stamps another time
    presenter->show(KeywordPillRequest{clicked.inlineKeywords.first().id,
                                       u"API"_s,
                                       clicked.id,
                                       &textEditOf(*textView(clicked.id)),
                                       QRectF(0, 0, 20, 10),
                                       {}});
    ASSERT_TRUE(popoverShows());
    store->updateNote(clicked.id, [](NoteRecord &note) { note.text += u"!"_s; });
    EXPECT_FALSE(popoverShows()) << "the note's change";

    store->updateNote(clicked.id, [](NoteRecord &note) { note.isLocked = true; });
    presenter->show(KeywordPillRequest{clicked.inlineKeywords.first().id,
                                       u"API"_s,
                                       clicked.id,
                                       &textEditOf(*textView(clicked.id)),
                                       QRectF(0, 0, 20, 10),
                                       {}});
    EXPECT_FALSE(popoverShows()) << "a locked note's pill opens nothing";
}

TEST_F(KeywordPopoverTest, ARelatedChipTurnsThePopoverToItsKeyword)
{
    // All ten words are pills of one note, which relates each to the other nine. The popover for
    // API therefore has nine candidates and stops at eight chips.
    const QStringList words{u"API"_s, u"alpha"_s, u"beta"_s, u"gamma"_s, u"delta"_s,
                            u"eps"_s, u"zeta"_s, u"eta"_s, u"theta"_s, u"iota"_s};
    clicked = titled(u"Keys"_s, words.join(u' '), true, 100);
    for (const QString &word : words)
        clicked.inlineKeywords.append(pill(clicked.text, word));
    start({clicked});
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    const QList<QAbstractButton *> chips =
        presenter->content()->findChildren<QAbstractButton *>(u"keywordChip"_s);
    EXPECT_EQ(chips.size(), 8) << "nine related, eight shown";
    EXPECT_NE(menuAction(u"Remove Keyword"_s), nullptr);
    EXPECT_EQ(presenter->content()->findChild<QWidget *>(u"keywordDefinition"_s), nullptr);

    // Read before the click, because the popover then turns to other content and the chip may go
    // with it.
    const QString chipTerm = chips.first()->text();
    chips.first()->click();
    // Lets work queued by the click finish before content() is asked for again.
    QCoreApplication::processEvents();
    EXPECT_EQ(presenter->content()->key(), KeywordIndex::keywordID(chipTerm));
    EXPECT_EQ(labelText(u"keywordTerm"_s), chipTerm);
    EXPECT_EQ(menuAction(u"Remove Keyword"_s), nullptr) << "not the clicked pill's keyword";
    EXPECT_NE(presenter->content()->findChild<QWidget *>(u"keywordDefinition"_s), nullptr)
        << "its definition shows even though it lies in this note";
    EXPECT_TRUE(popoverShows());
}

TEST_F(KeywordPopoverTest, ThePillMenuShowsTheKeywordInTheGraphBeforeRemovingIt)
{
    startWithOthers(1, 0);
    MirvoTextView *view = textView(clicked.id);
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    QMenu menu;
    ASSERT_TRUE(KeywordPills::of(*view).addKeywordMenuItems(
        menu, KeywordPills::of(*view).inlineKeywordRanges().first().range, true));
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    EXPECT_EQ(texts, (QStringList{u"Show Keyword in Graph"_s, u"Remove Keyword"_s}));

    // Separators were left out of `texts` but count here, so index 1 is the graph action with a
    // separator ahead of it.
    menu.actions().at(1)->trigger();
    EXPECT_FALSE(popoverShows()) << "the popover goes first";
    // The graph is asked for the keyword's id, the lower-case "api", not for the term as written.
    EXPECT_EQ(graphRequests, QStringList{u"api"_s});
}

} // namespace

namespace {

TEST_F(KeywordPopoverTest, OpenInGoesToTheDefiningPillAfterTheFullPictureAndShowInGraphAsks)
{
    // The range expected at the end comes from this text: "Every " takes positions 0 to 5, so the
    // pill starts at 6 and is 3 long.
    NoteRecord defining = titled(u"Rotation"_s, u"Every API key rotates"_s, false, 100);
    defining.inlineKeywords = {pill(defining.text, u"API"_s, Date(1))};
    clicked = titled(u"Keys"_s, u"API docs"_s, true, 500);
    clicked.inlineKeywords = {pill(clicked.text, u"API"_s, Date(2))};
    start({defining, clicked});
    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    auto *open = presenter->content()->findChild<QAbstractButton *>(u"keywordOpenDefinition"_s);
    ASSERT_NE(open, nullptr) << "the definition lies in another note";
    EXPECT_EQ(open->text(), u"Open in Rotation"_s);

    showFullPicture();
    open->click();
    EXPECT_FALSE(popoverShows());
    // Due work alone does not open the note while the full picture is still leaving; the second
    // runDue(), half a second later, does.
    scheduler.runDue();
    EXPECT_EQ(textView(defining.id), nullptr) << "the overview goes first";
    scheduler.advanceSeconds(0.5);
    scheduler.runDue();
    MirvoTextView *opened = textView(defining.id);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(selectedRange(*opened), (TextRange{6, 3})) << "the defining pill";

    clickPill(clicked.id);
    ASSERT_TRUE(popoverShows());
    presenter->content()->findChild<QAbstractButton *>(u"keywordShowInGraph"_s)->click();
    EXPECT_FALSE(popoverShows());
    EXPECT_EQ(graphRequests, QStringList{u"api"_s});
}

} // namespace
