/*
 * Puts questions to a library view and checks the dialogs that appear and what each answer does. A
 * request stores the pending note ids in the view's state and a dialog shows for them. Answering
 * by click or key clears those ids, and a confirmed action is recorded as one line of text in
 * services->calls. Cancelling must leave that log empty. One question shows at a time, so the
 * tests answer or dismiss each one before looking at the next.
 */
#include "LibraryQuestionsFixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <functional>

using namespace Qt::StringLiterals;
using SectionKind = LibrarySection::Kind;

namespace {

class LibraryAlertsTest : public LibraryQuestionsFixture
{
protected:
    // The ids come back in the order of the texts, so ids[0] belongs to the first text.
    QList<QUuid> addNotes(const QStringList &texts)
    {
        QList<QUuid> ids;
        for (const QString &text : texts)
            ids << addNote(text).id;
        return ids;
    }
};

// Each reminder gets an id of its own; the enabled flag is what the delete message depends on.
NoteReminder libraryAlertsReminder(bool enabled)
{
    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.isEnabled = enabled;
    return reminder;
}

} // namespace

TEST_F(LibraryAlertsTest, DeletingSeveralNotesAsksWithTheCountAndMentionsOnlyActiveReminders)
{
    const QList<QUuid> ids = addNotes({u"one"_s, u"two"_s});
    const struct
    {
        // An outer nullopt means no reminder at all, which must read the same as a disabled one.
        std::optional<bool> reminder; // none, disabled or enabled on the first note
        QString message;
    } cases[] = {
        {std::nullopt, u"The notes will remain in Recently Deleted for 30 days."_s},
        {false, u"The notes will remain in Recently Deleted for 30 days."_s},
        {true, u"The notes will remain in Recently Deleted for 30 days. Active reminders will "
               u"also be removed."_s},
    };
    for (const auto &row : cases) {
        store->updateNote(ids.first(), [&row](NoteRecord &record) {
            // All rows edit the same note, so the list is emptied first and no row depends on what
            // the one before left behind.
            record.reminders.clear();
            if (row.reminder)
                record.reminders = {libraryAlertsReminder(*row.reminder)};
        });
        LibraryView &library = showSection(LibrarySection(SectionKind::all));
        library.requestDelete(ids, LibraryView::DeleteModifier::none);
        QMessageBox *box = shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QLatin1String(LibraryAlerts::deleteName));
        EXPECT_EQ(box->text(), u"Delete 2 notes?"_s);
        EXPECT_EQ(box->informativeText(), row.message);
        // Closes the question so that the next row's request can show its own. That nothing was
        // deleted is checked once, after the loop.
        click(*box, u"Cancel"_s);
    }
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryAlertsTest, ConfirmingDeleteDeletesThePendingNotesAndClearsTheSelection)
{
    const QList<QUuid> ids = addNotes({u"one"_s, u"two"_s, u"three"_s});
    LibraryView &library = showSection(LibrarySection(SectionKind::all));
    // The second argument is the selection's anchor.
    select(ids, ids.first());
    // Two of the three selected notes are named, so the request, not the selection, must decide
    // what is deleted.
    library.requestDelete({ids[0], ids[1]}, LibraryView::DeleteModifier::none);
    QMessageBox *box = shownBox();
    ASSERT_NE(box, nullptr);
    // Return takes the default button: Delete.
    QTest::keyClick(box, Qt::Key_Return);
    // One entry exactly, with the ids in the order of the request.
    EXPECT_EQ(services->calls, QStringList{u"deleteNow "_s + joined({ids[0], ids[1]})});
    EXPECT_TRUE(library.state().pendingDeleteIDs.isEmpty());
    // The whole selection goes, including the third note, which was not deleted. Permanent
    // deletion and archiving differ: they deselect just the notes they took.
    EXPECT_TRUE(selection.state().selection.isEmpty());
    EXPECT_EQ(shownQuestion(), nullptr);
}

TEST_F(LibraryAlertsTest, PermanentDeleteNamesOneOrCountsSeveralAndEscapeCancels)
{
    const QList<QUuid> ids = addNotes({u"a"_s, u"b"_s, u"c"_s});
    // Permanent deletion is asked from Recently Deleted, so the notes are moved there first.
    for (const QUuid &id : ids)
        deleteNote(id);
    const struct
    {
        QList<QUuid> ids;
        QString title;
    } cases[] = {
        {{ids[0]}, u"Permanently delete this note?"_s},
        {ids, u"Permanently delete 3 notes?"_s},
    };
    for (const auto &row : cases) {
        LibraryView &library = showSection(LibrarySection(SectionKind::recentlyDeleted));
        library.requestPermanentDelete(row.ids);
        QMessageBox *box = shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QLatin1String(LibraryAlerts::permanentDeleteName));
        EXPECT_EQ(box->text(), row.title);
        EXPECT_EQ(box->informativeText(), u"This action cannot be undone."_s);
        // Escape must act as Cancel: the pending ids are cleared, the dialog closes and nothing is
        // logged.
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(library.state().pendingPermanentDeleteIDs.isEmpty());
        EXPECT_EQ(shownQuestion(), nullptr);
    }
    EXPECT_TRUE(services->calls.isEmpty());

    LibraryView &library = showSection(LibrarySection(SectionKind::recentlyDeleted));
    // The anchor is placed on a note that is about to go, to see that it does not outlive its
    // note.
    select(ids, ids[1]);
    library.requestPermanentDelete({ids[1], ids[2]});
    ASSERT_NE(shownBox(), nullptr);
    QTest::keyClick(shownBox(), Qt::Key_Return);
    EXPECT_EQ(services->calls, QStringList{u"deleteForGood "_s + joined({ids[1], ids[2]})});
    // Of the selected a, b and c, the request took b and c, so a stays selected.
    EXPECT_EQ(selection.state().selection, QSet<QUuid>{ids[0]});
    EXPECT_FALSE(selection.state().anchor);
}

TEST_F(LibraryAlertsTest, ArchivingDeselectsTheArchivedNotesOnly)
{
    const QList<QUuid> ids = addNotes({u"a"_s, u"b"_s, u"c"_s});
    LibraryView &library = showSection(LibrarySection(SectionKind::all));
    select(ids, ids[0]);
    // The anchor, ids[0], is among the archived notes and ids[2] is not, so one test covers both
    // outcomes.
    library.archiveNotes({ids[0], ids[1]});
    QMessageBox *box = shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QLatin1String(LibraryAlerts::archiveName));
    EXPECT_EQ(box->text(), u"Archive 2 notes?"_s);
    EXPECT_EQ(box->informativeText(),
              u"The notes will be saved as text files in your archives folder."_s);
    click(*box, u"Archive"_s);
    ASSERT_EQ(services->calls.size(), 1);
    // The verb is enough here; the table of buttons further down compares the ids too.
    EXPECT_TRUE(services->calls.first().startsWith(u"archive "_s));
    EXPECT_EQ(selection.state().selection, QSet<QUuid>{ids[2]});
    EXPECT_FALSE(selection.state().anchor) << "the anchor was one of them";

    // The request for a single note leads to the same question in its singular wording.
    library.archiveNote(ids[2]);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->text(), u"Archive this note?"_s);
    EXPECT_EQ(shownBox()->informativeText(),
              u"The note will be saved as a text file in your archives folder."_s);
}

TEST_F(LibraryAlertsTest, TheNewFolderPromptCreatesNothingForABlankName)
{
    const QList<QUuid> ids = addNotes({u"a"_s, u"b"_s});
    LibraryView &library = showSection(LibrarySection(SectionKind::all));
    const struct
    {
        QString typed;
        // The complete log expected for the row. Spaces and tabs alone trim to nothing and create
        // no folder, while "  Trip " is passed on as "Trip".
        QStringList calls;
    } cases[] = {
        {u"  \t "_s, {}},
        {u"  Trip "_s, {u"newFolder "_s + joined(ids) + u" Trip"_s}},
    };
    for (const auto &row : cases) {
        // The rows share one log, so a call from an earlier row would otherwise be counted again.
        services->calls.clear();
        library.newFolderForNotes(ids);
        // This prompt is fetched as a plain widget, since it holds a text field; the other
        // questions are fetched as message boxes.
        QWidget *prompt = shownQuestion();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->objectName(), QLatin1String(LibraryAlerts::newFolderName));
        EXPECT_EQ(prompt->windowModality(), Qt::WindowModal);
        auto *name = prompt->findChild<QLineEdit *>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->placeholderText(), u"Folder name"_s);
        // Without this the second row could inherit the blanks typed in the first.
        EXPECT_TRUE(name->text().isEmpty()) << "each request starts blank";
        name->setText(row.typed);
        click(*prompt, u"Create"_s);
        EXPECT_EQ(services->calls, row.calls);
        // Holds for the blank name as well: Create closes the prompt and forgets the notes instead
        // of asking again.
        EXPECT_TRUE(library.state().newFolderNoteIDs.isEmpty());
        EXPECT_EQ(shownQuestion(), nullptr);
    }

    // The same request again, now given up: the pending notes must be forgotten on this way out
    // too.
    library.newFolderForNotes(ids);
    ASSERT_NE(shownQuestion(), nullptr);
    click(*shownQuestion(), u"Cancel"_s);
    EXPECT_TRUE(library.state().newFolderNoteIDs.isEmpty());
}

TEST_F(LibraryAlertsTest, OneQuestionAtATimeAndOneClearedElsewhereCloses)
{
    const QList<QUuid> ids = addNotes({u"a"_s, u"b"_s});
    LibraryView &library = showSection(LibrarySection(SectionKind::all));
    library.archiveNotes(ids);
    // Asked while the archive question is open, so this one has to wait in the view's state.
    library.requestDelete(ids, LibraryView::DeleteModifier::none);
    // The archive question came first and keeps the screen.
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->objectName(), QLatin1String(LibraryAlerts::archiveName));
    // Cancelling the first question must bring up the waiting one without another request.
    click(*shownBox(), u"Cancel"_s);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->objectName(), QLatin1String(LibraryAlerts::deleteName));

    // Clears the request from outside the dialog. The box has to follow the state and close,
    // although none of its buttons was pressed.
    library.dismissDelete();
    EXPECT_EQ(shownQuestion(), nullptr);
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryAlertsTest, EachQuestionHasItsButtonsAndOnlyTheChosenNotesConfirmWithReturn)
{
    const QList<QUuid> ids = addNotes({u"a"_s, u"b"_s});
    // Gives Recently Deleted a note of its own, apart from the two that the other rows ask about.
    const QUuid gone = addNote(u"gone"_s).id;
    deleteNote(gone);
    services->hasFavorites = true;
    services->hasReminders = true;
    const struct
    {
        const char *objectName;
        // Shown before the question is asked. triggerSectionAction takes no argument, so the
        // section alone decides whether it asks to empty Recently Deleted or to remove all
        // reminders or all favorites.
        SectionKind section;
        std::function<void(LibraryView &)> ask;
        QString confirm;
        // Archiving has the accept role; the rows that delete or remove have the destructive one.
        QMessageBox::ButtonRole confirmRole;
        // True for questions about chosen notes and false for those about a whole section, where a
        // stray Return must not wipe everything.
        bool returnConfirms;
        QString confirmedCall; // what Return sets off, when it confirms
    } cases[] = {
        {LibraryAlerts::deleteName, SectionKind::all,
         [&](LibraryView &view) { view.requestDelete(ids, LibraryView::DeleteModifier::none); },
         u"Delete"_s, QMessageBox::DestructiveRole, true, u"deleteNow "_s + joined(ids)},
        {LibraryAlerts::permanentDeleteName, SectionKind::recentlyDeleted,
         [&](LibraryView &view) { view.requestPermanentDelete({gone}); }, u"Delete Permanently"_s,
         QMessageBox::DestructiveRole, true, u"deleteForGood "_s + joined({gone})},
        {LibraryAlerts::emptyRecentlyDeletedName,
         SectionKind::recentlyDeleted,
         [](LibraryView &view) { view.triggerSectionAction(); },
         u"Delete All Permanently"_s,
         QMessageBox::DestructiveRole,
         false,
         {}},
        {LibraryAlerts::archiveName, SectionKind::all,
         [&](LibraryView &view) { view.archiveNotes(ids); }, u"Archive"_s, QMessageBox::AcceptRole,
         true, u"archive "_s + joined(ids)},
        {LibraryAlerts::removeAllRemindersName,
         SectionKind::reminders,
         [](LibraryView &view) { view.triggerSectionAction(); },
         u"Remove All"_s,
         QMessageBox::DestructiveRole,
         false,
         {}},
        {LibraryAlerts::removeAllFavoritesName,
         SectionKind::favorites,
         [](LibraryView &view) { view.triggerSectionAction(); },
         u"Remove All"_s,
         QMessageBox::DestructiveRole,
         false,
         {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.objectName);
        services->calls.clear();
        LibraryView &library = showSection(LibrarySection(row.section));
        row.ask(library);
        QMessageBox *box = shownBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QLatin1String(row.objectName));
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        // Checked before the lookups by text, so that an extra button cannot go unnoticed.
        ASSERT_EQ(box->buttons().size(), 2);
        QAbstractButton *confirm = button(*box, row.confirm);
        QAbstractButton *cancel = button(*box, u"Cancel"_s);
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(box->buttonRole(confirm), row.confirmRole);
        EXPECT_EQ(box->buttonRole(cancel), QMessageBox::RejectRole);
        // Escape leads to Cancel in each row, whichever button is the default.
        EXPECT_EQ(box->escapeButton(), cancel);
        EXPECT_EQ(box->defaultButton(), row.returnConfirms ? confirm : cancel);

        // Return presses the default button. The question closes either way, and the log tells
        // which button it was: one call for a confirmation, none for Cancel.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(shownQuestion(), nullptr);
        EXPECT_EQ(services->calls,
                  row.returnConfirms ? QStringList{row.confirmedCall} : QStringList{});
    }
}
