/*
 * Opens the embed-note picker through the slash commands and checks what it offers, where it sits
 * and what a choice leaves behind. Each test seeds its notes before the desktop starts, presents
 * the picker for an open note and reaches it through the panel on show. Picking a note or creating
 * one stores a reference in the host note and closes the picker, while Escape closes it and stores
 * nothing. Window activation and the naming of a new card happen on later event turns, so the
 * tests wait for them explicitly.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "ShownPickerPanel.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/references/notes/FloatingNoteReferenceView.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "widgets/pickers/EmbedNotePickerRow.h"
#include "windows/slash/SlashCommands.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

using SlashEmbedPickerTest = WindowsFixture;

namespace {

// Gives null both when no panel is shown and when the shown panel holds something other than this
// picker, so one call serves the checks for open and for closed.
EmbedNotePicker *shownEmbedPicker()
{
    ContextMenuPanel *panel = shownPickerPanel();
    return panel ? panel->findChild<EmbedNotePicker *>() : nullptr;
}

} // namespace

TEST_F(SlashEmbedPickerTest, TheEmbedNotePickerInsertsTheNotePickedAndCloses)
{
    const NoteRecord open = note(u"host"_s, {100, 200, 330, 480});
    // The last argument leaves this note without a window, so it can be offered as a target but
    // has no editor to open the picker in.
    NoteRecord target = note(QStringLiteral("target"), {500, 200, 330, 480}, false);
    target.title = QStringLiteral("Roadmap");
    seedNotes({open, target});
    TestDesktop &windows = startDesktop();

    windows.room<SlashCommands>().presentSlashEmbedPicker(target.id, Rect());
    EXPECT_FALSE(shownEmbedPicker()) << "no open editor";
    windows.room<SlashCommands>().presentSlashEmbedPicker(open.id, Rect());
    // A QPointer, because picking deletes the picker and the test checks that it is gone.
    const QPointer<EmbedNotePicker> picker = shownEmbedPicker();
    ASSERT_TRUE(picker);
    QList<QUuid> offered;
    for (const EmbedNotePicker::Candidate &candidate : picker->filteredNotes())
        offered.append(candidate.id);
    EXPECT_EQ(offered, QList<QUuid>{target.id}) << "never the note itself";

    // Lower-case "road" has to find "Roadmap", so the search ignores case and accepts part of a
    // title.
    picker->searchField()->setText(QStringLiteral("road"));
    picker->pickHighlighted();
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_FALSE(picker) << "the picker closes";
    const QList<FloatingNoteReference> embeds = stored(open.id).floatingNoteReferences;
    ASSERT_EQ(embeds.size(), 1);
    EXPECT_EQ(embeds.first().targetNoteID, target.id);
    auto *textView = asTextView(noteWindowTextView(windows.window(open.id)));
    EXPECT_EQ(noteHistory(*textView).undoActionName(), QStringLiteral("Insert Note Embed"));
}

TEST_F(SlashEmbedPickerTest, ThePickerTakesTheKeysListsByLastViewAndOpensBesideTheCaret)
{
    NoteRecord open = note(u"host"_s, {100, 200, 330, 480});
    NoteRecord blankA = note(QString(), {500, 200, 330, 480}, false);
    NoteRecord blankB = note(QString(), {500, 200, 330, 480}, false);
    NoteRecord never = note(u"never"_s, {500, 200, 330, 480}, false);
    // Places this note behind the two blank ones, which keep the view date they were made with.
    never.lastViewedAt = Date::distantPast();
    // Viewed at the same time: the identifiers' text decides.
    if (blankA.id.toString().toUpper() > blankB.id.toString().toUpper())
        std::swap(blankA.id, blankB.id);
    open.lastViewedAt = Date(700000000);
    // Seeded in a different order from the one expected below, so the list cannot come out right
    // by keeping the order of the store.
    seedNotes({never, blankB, open, blankA});
    // A fixed screen makes the panel's place predictable: 1440 by 900, with the usable area
    // starting at y 25.
    screens = ScreenLayout{{{Rect(0, 0, 1440, 900), Rect(0, 25, 1440, 875)}}, 0, Point(10, 10)};
    TestDesktop &windows = startDesktop();

    windows.room<SlashCommands>().presentSlashEmbedPicker(open.id, Rect(500, 300, 2, 18));
    const QPointer<EmbedNotePicker> picker = shownEmbedPicker();
    ASSERT_TRUE(picker);
    // Here y grows upwards. Below the caret the panel would start at 300 - 6 - 390 = -96, under
    // the usable area's lower edge at 25. It goes above instead, at 300 + 18 + 6 = 324, and ends
    // at 714, well within the screen.
    EXPECT_EQ(ScreenSpace::fromQt(QRectF(picker->window()->geometry())), Rect(500, 324, 292, 390));
    ASSERT_TRUE(processEventsUntil([&] {
        return QApplication::activeWindow() == picker->window();
    })) << "the panel takes the keyboard";

    QStringList titles;
    for (const EmbedNotePicker::Candidate &candidate : picker->filteredNotes())
        titles.append(candidate.title);
    // Notes without a title are numbered in list order, so the blank note with the smaller
    // identifier becomes "Untitled 1".
    EXPECT_EQ(titles, (QStringList{u"Untitled 1"_s, u"Untitled 2"_s, u"never"_s}));

    ASSERT_EQ(picker->highlightedID(), blankA.id);
    // Sent to whichever widget has the focus, not to the picker by name, so the key takes the way
    // a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(picker->highlightedID(), blankB.id);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(shownPickerPanel()) << "Escape closes it";
    auto *textView = asTextView(noteWindowTextView(windows.window(open.id)));
    EXPECT_TRUE(processEventsUntil([&] {
        return QApplication::focusWidget() == &textEditOf(*textView);
    })) << "and the caret is back in the note";
    // Moving the highlight and then pressing Escape must not count as a pick.
    EXPECT_TRUE(stored(open.id).floatingNoteReferences.isEmpty());
}

TEST_F(SlashEmbedPickerTest, TheNewNoteRowEmbedsANewNoteThatTheCardNames)
{
    const NoteRecord open = note(u"host"_s, {100, 200, 330, 480});
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    windows.room<SlashCommands>().presentSlashEmbedPicker(open.id, Rect());
    const QPointer<EmbedNotePicker> picker = shownEmbedPicker();
    ASSERT_TRUE(picker);
    // The panel's own activation lands before the click.
    ASSERT_TRUE(
        processEventsUntil([&] { return QApplication::activeWindow() == picker->window(); }));
    picker->newNoteRow()->click();
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_FALSE(picker) << "the picker closes";

    const QList<FloatingNoteReference> embeds = stored(open.id).floatingNoteReferences;
    ASSERT_EQ(embeds.size(), 1);
    // The new note's id is not known beforehand; it is read from the embed and then looked up in
    // the store, which shows that the reference points at a real note.
    const QUuid created = embeds.first().targetNoteID;
    ASSERT_TRUE(store->noteByID(created));
    auto *textView = asTextView(noteWindowTextView(windows.window(open.id)));
    auto *card = qobject_cast<FloatingNoteReferenceView *>(
        liveFloatingView(floatingObjectHost(*textView), embeds.first().id));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isEditingNewTitle()) << "the card is named on a later turn";
    // One turn of the event loop starts the naming. Checking before and after it shows that the
    // editor does not open inside the click.
    QCoreApplication::processEvents();
    ASSERT_TRUE(card->isEditingNewTitle());

    // Closing the window while naming: the end-of-edits sweep keeps the typed name.
    card->titleEditor()->setText(QStringLiteral("  Plan "));
    finishFloatingObjectEdits(*textView, true, true);
    EXPECT_FALSE(card->isEditingNewTitle());
    // The blanks around the name are trimmed: "  Plan " is stored as "Plan", and on the created
    // note itself, not just on the card.
    EXPECT_EQ(store->noteByID(created)->title, QStringLiteral("Plan"));
}
