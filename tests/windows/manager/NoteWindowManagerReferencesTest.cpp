/*
 * Opens the embed picker over a note's editor and follows a choice through to the stored embed,
 * the undo stack and the card shown in the text. The picker lives in a popup that deletes itself
 * once something is chosen, so the tests hold it in a QPointer and flush deferred deletes before
 * checking that it has gone. One test picks an existing note by search, one works the popup by
 * keyboard at the screen's edge, and one creates the target from the picker and names it on its
 * card.
 */
#include "WindowsFixture.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/bridge/NoteUndo.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/NoteReferenceHosting.h"
#include "widgets/pickers/EmbedNotePicker.h"
#include "widgets/pickers/EmbedNotePickerRow.h"

#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using NoteWindowManagerReferencesTest = WindowsFixture;

TEST_F(NoteWindowManagerReferencesTest, TheEmbedNotePickerInsertsTheNotePickedAndCloses)
{
    const NoteRecord open = note(QStringLiteral("host"), {100, 200, 330, 480});
    // The target is closed: a note needs no window to be offered or embedded, while the host does
    // need an open editor.
    NoteRecord target = note(QStringLiteral("target"), {500, 200, 330, 480}, false);
    target.title = QStringLiteral("Roadmap");
    seedNotes({open, target});
    NoteWindowManager &windows = startManager();

    EXPECT_EQ(windows.presentEmbedNotePicker(target.id), nullptr) << "no open editor";
    const QPointer<EmbedNotePicker> picker = windows.presentEmbedNotePicker(open.id);
    ASSERT_TRUE(picker);
    QList<QUuid> offered;
    for (const EmbedNotePicker::Candidate &candidate : picker->filteredNotes())
        offered.append(candidate.id);
    EXPECT_EQ(offered, QList<QUuid>{target.id}) << "never the note itself";

    // The lower-case query has to match "Roadmap", so the search ignores case and accepts a part
    // of the title.
    picker->searchField()->setText(QStringLiteral("road"));
    picker->pickHighlighted();
    // A deleteLater() is carried out by the event loop, which does not run here; without this
    // flush the QPointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(picker) << "the picker closes";
    const QList<FloatingNoteReference> embeds = stored(open.id).floatingNoteReferences;
    ASSERT_EQ(embeds.size(), 1);
    EXPECT_EQ(embeds.first().targetNoteID, target.id);
    auto *textView = qobject_cast<MirvoTextView *>(windows.window(open.id)->textView());
    EXPECT_EQ(textView->mirvoUndoManager()->undoActionName(), QStringLiteral("Insert Note Embed"));
}

TEST_F(NoteWindowManagerReferencesTest, ThePickerInItsPopupTakesTheArrowsShowsNumberedTitlesAndStaysOnScreen)
{
    const NoteRecord open = note(QStringLiteral("host"), {100, 200, 330, 480});
    const NoteRecord blankA = note(QString(), {500, 200, 330, 480}, false);
    const NoteRecord blankB = note(QString(), {500, 200, 330, 480}, false);
    seedNotes({open, blankA, blankB});
    NoteWindowManager &windows = startManager();
    // Where a click near the screen's bottom right corner would open it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A popup opened with its corner at this point would run past the right and bottom edges, so
    // the frame check below passes only if the placement shifts it back.
    QCursor::setPos(screen.bottomRight() - QPoint(5, 5));

    const QPointer<EmbedNotePicker> picker = windows.presentEmbedNotePicker(open.id);
    ASSERT_TRUE(picker);
    QWidget *popup = picker->window();
    ASSERT_EQ(QApplication::activePopupWidget(), popup) << "shown in a popup";
    EXPECT_TRUE(screen.contains(popup->frameGeometry())) << "whole on its screen";

    QStringList titles;
    for (const EmbedNotePicker::Candidate &candidate : picker->filteredNotes())
        titles.append(candidate.title);
    // Blank notes have no text to be named after, so they are told apart by number. The host has
    // text and takes no number.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Untitled 1"), QStringLiteral("Untitled 2")}));

    // The keys go where the popup sends them: its focus widget, the search field.
    ASSERT_EQ(picker->highlightedID(), blankA.id);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(picker->highlightedID(), blankB.id);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(picker->highlightedID(), blankA.id);
    popup->close();
}

TEST_F(NoteWindowManagerReferencesTest, TheNewNoteRowEmbedsANewNoteThatTheCardNames)
{
    const NoteRecord open = note(QStringLiteral("host"), {100, 200, 330, 480});
    seedNotes({open});
    NoteWindowManager &windows = startManager();
    const QPointer<EmbedNotePicker> picker = windows.presentEmbedNotePicker(open.id);
    ASSERT_TRUE(picker);
    // The popup's own activation lands before the click.
    QCoreApplication::processEvents();
    picker->newNoteRow()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(picker) << "the picker closes";

    const QList<FloatingNoteReference> embeds = stored(open.id).floatingNoteReferences;
    ASSERT_EQ(embeds.size(), 1);
    const QUuid created = embeds.first().targetNoteID;
    // The embed's target must already be a real note in the store, since the card's title is
    // written to that record later.
    ASSERT_TRUE(store->noteByID(created));
    auto *textView = qobject_cast<MirvoTextView *>(windows.window(open.id)->textView());
    // The card is looked up by the embed's own id, not by the id of the note it points to.
    FloatingNoteReferenceView *card =
        NoteReferenceHosting::of(textView->floatingObjectHost())->view(embeds.first().id);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isEditingNewTitle()) << "the card is named on a later turn";
    QCoreApplication::processEvents();
    ASSERT_TRUE(card->isEditingNewTitle());

    // Closing the window while naming: the end-of-edits sweep keeps the typed name.
    card->titleEditor()->setText(QStringLiteral("  Plan "));
    textView->finishFloatingObjectEdits(true, true);
    EXPECT_FALSE(card->isEditingNewTitle());
    // The spaces typed around the name are trimmed: "  Plan " is stored as "Plan".
    EXPECT_EQ(store->noteByID(created)->title, QStringLiteral("Plan"));
}
