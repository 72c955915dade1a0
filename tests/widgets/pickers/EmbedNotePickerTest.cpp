/*
 * Drives the note picker with key and mouse events and reads back what it lists, highlights and
 * reports. The fixture passes it two callbacks, one counting requests for a new note and one
 * collecting picked ids, and a scheduler whose time moves when a test advances it. A test calls
 * open first: until then there is no picker, and keys are sent to whatever has the focus. The last
 * test takes the row widget alone.
 */
#include "model/note/record/NoteRecord.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "widgets/pickers/EmbedNotePickerRow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

NoteRecord embedPickerNote(int n, const QString &title)
{
    NoteRecord note;
    // The number is padded to the twelve digits of a UUID's last group, so 4 ends in 000000000004.
    // Unpadded the text would be no valid UUID, and all notes would share the null id.
    note.id = QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
    note.title = title;
    return note;
}

const NoteRecord cafeNotes = embedPickerNote(1, QStringLiteral("Café Notes"));
const NoteRecord groceries = embedPickerNote(2, QStringLiteral("Groceries"));
const NoteRecord travel = embedPickerNote(3, QStringLiteral("Travel"));

// A picker shown in its own active window, recording what it reports.
class EmbedNotePickerTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here leaves only this function; the test that called it goes on.
    void open(const QList<NoteRecord> &notes, const QHash<QUuid, QString> &titles = {})
    {
        // The callbacks write to the fixture, which owns the picker and so outlives it.
        picker = std::make_unique<EmbedNotePicker>(
            notes, titles, [this] { ++creates; }, [this](const QUuid &id) { picks.append(id); },
            scheduler);
        picker->show();
        QApplication::setActiveWindow(picker.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    }

    // Reads the picker's filtered candidates, not the rows of its list widget.
    QStringList listedTitles() const
    {
        QStringList titles;
        for (const EmbedNotePicker::Candidate &candidate : picker->filteredNotes())
            titles.append(candidate.title);
        return titles;
    }

    void type(const QString &query)
    {
        // Clearing is a change of its own, so the picker goes through an empty search before the
        // new letters come one at a time.
        picker->searchField()->clear();
        QTest::keyClicks(picker->searchField(), query);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Goes to the focused widget, as a real key would, so it also shows where the focus is.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Declared before the picker that uses it, and so destroyed after it.
    ManualScheduler scheduler;
    std::unique_ptr<EmbedNotePicker> picker;
    int creates = 0;
    QList<QUuid> picks;
};

} // namespace

TEST_F(EmbedNotePickerTest, OpensWithTheFirstNoteHighlightedAndTheSearchFocused)
{
    open({cafeNotes, groceries, travel});
    EXPECT_EQ(picker->size(), QSize(292, 390));
    EXPECT_EQ(picker->accessibleName(), u"Choose a note");
    EXPECT_EQ(picker->highlightedID(), cafeNotes.id);
    EXPECT_TRUE(picker->searchField()->hasFocus());
    EXPECT_EQ(picker->searchField()->placeholderText(), u"Search notes…");
    // Three notes, three rows: the row for a new note is not part of the list.
    EXPECT_EQ(picker->list()->count(), 3);
    // Typing goes straight into the search.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("groc"));
    EXPECT_EQ(listedTitles(), QStringList{QStringLiteral("Groceries")});
}

TEST_F(EmbedNotePickerTest, SearchIsTrimmedAndIgnoresCaseAndAccents)
{
    open({cafeNotes, groceries});
    for (const QString &query : {QStringLiteral(" cafe "), QStringLiteral("NOTES")}) {
        type(query);
        EXPECT_EQ(listedTitles(), QStringList{cafeNotes.title}) << query.toStdString();
    }
    // Trimmed, this is an empty search, which lists every note and is not a search without a
    // match.
    type(QStringLiteral(" \t "));
    EXPECT_EQ(listedTitles(), (QStringList{cafeNotes.title, groceries.title}));
    EXPECT_FALSE(picker->emptyState()->isVisible());
}

TEST_F(EmbedNotePickerTest, HostTitlesReplaceDisplayTitles)
{
    // The note has no title of its own, so the one handed in is the only text the search below can
    // match.
    NoteRecord untitled = embedPickerNote(4, QString());
    open({untitled, groceries}, {{untitled.id, QStringLiteral("Untitled 2")}});
    EXPECT_EQ(listedTitles(), (QStringList{QStringLiteral("Untitled 2"), QStringLiteral("Groceries")}));
    type(QStringLiteral("untitled"));
    EXPECT_EQ(listedTitles(), QStringList{QStringLiteral("Untitled 2")});
    EXPECT_EQ(picker->list()->item(0)->text(), u"Untitled 2");
}

TEST_F(EmbedNotePickerTest, NoMatchShowsTheEmptyStateAndReturnDoesNothing)
{
    open({cafeNotes, groceries});
    type(QStringLiteral("zzz"));
    EXPECT_TRUE(picker->emptyState()->isVisible());
    EXPECT_EQ(picker->emptyState()->text(), u"No notes found");
    // With nothing listed there is no highlight to pick, and the down arrow cannot make one.
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    EXPECT_EQ(picker->highlightedID(), std::nullopt);
    EXPECT_TRUE(picks.isEmpty());
    // The row for a new note works whatever the search finds, and reports through its own
    // callback, not as a pick.
    QTest::mouseClick(picker->newNoteRow(), Qt::LeftButton);
    EXPECT_EQ(creates, 1);
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(EmbedNotePickerTest, ArrowsStopAtBothEndsAndReturnPicks)
{
    open({cafeNotes, groceries, travel});
    press(Qt::Key_Up); // already first: stays
    EXPECT_EQ(picker->highlightedID(), cafeNotes.id);
    press(Qt::Key_Down, Qt::ShiftModifier); // modifiers do not matter
    press(Qt::Key_Down);
    // The first two presses reach Groceries and Travel; this third one has nowhere to go and must
    // not wrap round.
    press(Qt::Key_Down);
    EXPECT_EQ(picker->highlightedID(), travel.id);
    // The caret of the search field did not take the keys.
    EXPECT_TRUE(picker->searchField()->hasFocus());
    // The keypad's key, which has to pick just as Return does.
    press(Qt::Key_Enter);
    EXPECT_EQ(picks, QList<QUuid>{travel.id});
    EXPECT_EQ(creates, 0);
}

TEST_F(EmbedNotePickerTest, TypingKeepsALiveHighlightAndRepairsAStaleOne)
{
    open({cafeNotes, groceries, travel});
    press(Qt::Key_Down); // Groceries
    type(QStringLiteral("r")); // Groceries and Travel both hold an r
    EXPECT_EQ(picker->highlightedID(), groceries.id);
    // Groceries has no t and drops out at the first letter. Once Travel alone is left, the
    // highlight has to be there.
    type(QStringLiteral("trav"));
    EXPECT_EQ(picker->highlightedID(), travel.id);
    // Clears the search. The highlight must stay on Travel through this: put back to the first
    // note, it would not move to Groceries on the up arrow.
    type(QString());
    // With the highlight on the last note the up arrow moves back one.
    press(Qt::Key_Up);
    EXPECT_EQ(picker->highlightedID(), groceries.id);
}

TEST_F(EmbedNotePickerTest, ClickingARowPicksItWithoutMovingTheHighlight)
{
    open({cafeNotes, groceries, travel});
    QListWidget *list = picker->list();
    const QRect third = list->visualItemRect(list->item(2));
    // The item's rect is in the viewport's coordinates, so the click goes to the viewport, not to
    // the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(picks, QList<QUuid>{travel.id});
    EXPECT_EQ(picker->highlightedID(), cafeNotes.id);
}

TEST_F(EmbedNotePickerTest, KeysPassOnWhileAnotherWindowIsActive)
{
    open({cafeNotes, groceries});
    QLineEdit other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.setText(QStringLiteral("ab"));
    other.setCursorPosition(0);
    // Were the picker to take these keys, Down would move the highlight to Groceries and Return
    // would report a pick.
    QTest::keyClick(&other, Qt::Key_End);
    QTest::keyClick(&other, Qt::Key_Down);
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_EQ(picker->highlightedID(), cafeNotes.id);
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(EmbedNotePickerTest, ScrollingSuppressesTheActiveLookUntilItRests)
{
    QList<NoteRecord> many;
    // Enough notes to overfill the list, or the scroll bar would have no range to move in.
    for (int n = 1; n <= 40; ++n)
        many.append(embedPickerNote(n, QStringLiteral("Note %1").arg(n)));
    open(many);
    EXPECT_FALSE(picker->isScrolling());
    // Keyboard moves centre the row without counting as the user's scroll.
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Down);
    // Proves that the keys did scroll the list, without which the next check would mean nothing.
    EXPECT_GT(picker->list()->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(picker->isScrolling());
    // Set from outside the picker, this stands for a scroll by the user.
    picker->list()->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(picker->isScrolling());
    scheduler.advanceSeconds(0.1);
    // A second scroll starts the wait anew. At 0.2 seconds from the first, but 0.1 from this one,
    // the list still counts as scrolling; it rests at 0.2 from this one.
    picker->list()->verticalScrollBar()->setValue(10);
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(picker->isScrolling());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(picker->isScrolling());
}

TEST(EmbedNotePickerRowTest, ActiveWhenHighlightedOrHoveredUnlessSuppressed)
{
    EmbedNotePickerRow row(QStringLiteral("New Note"), QStringLiteral("square.and.pencil"));
    row.resize(284, 32);
    row.show();
    EXPECT_EQ(row.accessibleName(), u"New Note");
    EXPECT_FALSE(row.isActive());
    row.setHighlighted(true);
    EXPECT_TRUE(row.isActive());
    // Suppression wins although the row is still highlighted.
    row.setSuppressHighlight(true);
    EXPECT_FALSE(row.isActive());
    row.setSuppressHighlight(false);
    row.setHighlighted(false);
    // Enter and leave are made by hand and delivered at once by sendEvent, so the result does not
    // hang on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(row.isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    EXPECT_FALSE(row.isActive());
}
