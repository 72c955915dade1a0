/*
 * Checks what Return, Delete, Escape and Ctrl+Z do in the library window, and when a text field
 * keeps them for itself. Most tests start from three notes, focus a widget, send keys to whatever
 * holds the focus, and then read the recorded service calls, the view's state or the store. Since
 * the focus decides who gets a key, it has to be set before each press. The last group adds a
 * keyword removal that shares Ctrl+Z with the window's own undo stack.
 */
#include "LibraryWindowFixture.h"
#include "library/cards/LibraryCardsView.h"
#include "library/sidebar/folders/SidebarFolderNameField.h"
#include "library/toolbar/LibrarySearchField.h"
#include "library/toolbar/LibraryToolbar.h"
#include "library/view/LibraryView.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "windows/services/KeywordServices.h"

#include <QtGui/QShortcut>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {

class LibraryWindowKeysTest : public LibraryWindowFixture
{
protected:
    QUuid addNote(const QString &title)
    {
        const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
        store->updateNote(id, true, [&title](NoteRecord &note) { note.title = note.text = title; });
        return id;
    }

    // Alpha, Bravo, Charlie listed by title, in the window, the grid holding the keyboard.
    LibraryWindow &shownWindow()
    {
        alpha = addNote(QStringLiteral("Alpha"));
        bravo = addNote(QStringLiteral("Bravo"));
        charlie = addNote(QStringLiteral("Charlie"));
        LibraryWindow &library = makeWindow(1100, 720);
        settle();
        library.view().windowVisibilityChanged(true);
        // Sorting by title fixes the shown order as Alpha, Bravo, Charlie, which the expected
        // lists of calls and IDs rely on.
        library.view().setSortKeyRaw(QStringLiteral("title"));
        settle();
        library.activateWindow();
        focus(&library.cardsView());
        return library;
    }

    void focus(QWidget *widget)
    {
        // Back from any question the last key raised.
        settle();
        // Activation comes before the focus, because QApplication::focusWidget() reports a widget
        // only in the active window. Both can take effect later, hence the wait.
        widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(processEventsUntil([widget] { return QApplication::focusWidget() == widget; }));
    }

    void select(const QList<QUuid> &ids)
    {
        // The state is a set and one single ID, the last one passed or none for an empty list. The
        // set forgets the order of picking, so any order in the results comes from the window.
        window->view().selection().setState(
            {QSet<QUuid>(ids.cbegin(), ids.cend()),
             ids.isEmpty() ? std::nullopt : std::optional(ids.last())});
        settle();
    }

    // The key as the focus widget gets it, shortcuts first.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the focus widget of this moment, so something has to hold the focus when
        // this is called.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }

    QLineEdit *searchField() const { return &window->toolbar().searchField(); }

    static QString call(const char *name, const QUuid &id)
    {
        // Gives the text form in which the services record a call: the name, a space and the ID
        // without braces.
        return QString::fromLatin1(name) + u' ' + id.toString(QUuid::WithoutBraces);
    }

    QUuid alpha, bravo, charlie;
};

TEST_F(LibraryWindowKeysTest, ReturnOpensTheSelectionInTheOrderShownAndNothingSelectedLetsItThrough)
{
    LibraryWindow &library = shownWindow();
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // Emptied for each key, so that the Enter round is not compared with the calls Return left
        // behind.
        services->calls.clear();
        select({charlie, alpha}); // picked last to first
        focus(&library.cardsView());
        press(key);
        EXPECT_EQ(services->calls,
                  (QStringList{call("openWindow", alpha), call("openWindow", charlie)}))
            << key;
    }

    services->calls.clear();
    select({});
    focus(&library.cardsView());
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryWindowKeysTest, TypingInTheSearchFieldKeepsEveryKeyForTheField)
{
    LibraryWindow &library = shownWindow();
    // Alpha is selected so that a key slipping past the field would have a note to open or delete.
    select({alpha});
    QLineEdit *field = searchField();
    ASSERT_NE(field, nullptr);
    focus(field);
    services->calls.clear(); // the window's activation commits the open editors
    QTest::keyClicks(field, QStringLiteral("al p"));
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    // The cursor is at the end of the text, so Ctrl+Delete has nothing to remove after it. The
    // text stays what Backspace made of "al p", which is "al " with its space.
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("al "));
    EXPECT_TRUE(services->calls.isEmpty()) << services->calls.join(u' ').toStdString();
    EXPECT_TRUE(library.view().state().pendingDeleteIDs.isEmpty());
    EXPECT_TRUE(store->noteByID(alpha));
}

TEST_F(LibraryWindowKeysTest, DeleteAsksForTheSelectionAndIsTakenWithNothingToDelete)
{
    LibraryWindow &library = shownWindow();
    select({charlie, alpha});
    focus(&library.cardsView());
    press(Qt::Key_Delete);
    EXPECT_EQ(library.view().state().pendingDeleteIDs, (QList<QUuid>{alpha, charlie}));
    // Clears the pending question, so the next deletion starts without the two IDs still waiting.
    library.view().dismissDelete();

    select({bravo});
    focus(&library.cardsView());
    services->calls.clear();
    // With Ctrl the deletion goes straight to the services as a recorded call, with no dismissal
    // or answer in between.
    press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(services->calls, QStringList{call("deleteNow", bravo)});

    // Nothing selected in All Notes: nothing happens, and the key goes no further.
    select({});
    services->calls.clear();
    focus(&library.cardsView());
    const auto deleteKeys = library.findChildren<QShortcut *>();
    // An enabled shortcut swallows its key even when it then does nothing. The empty list of calls
    // alone could not tell a key that was taken from one that was passed on.
    const bool deleteTaken = std::ranges::any_of(deleteKeys, [](const QShortcut *shortcut) {
        return shortcut->key() == QKeySequence(Qt::Key_Delete) && shortcut->isEnabled();
    });
    EXPECT_TRUE(deleteTaken);
    press(Qt::Key_Delete);
    EXPECT_TRUE(services->calls.isEmpty());
}

TEST_F(LibraryWindowKeysTest, DeleteWithNothingSelectedAsksTheSidebarsQuestionForAFolderOfNotes)
{
    LibraryWindow &library = shownWindow();
    const NoteFolder work = store->createFolder(QStringLiteral("Work"), std::nullopt);
    // One note in the folder is what makes the question appear; an empty folder is deleted at
    // once, as the next test shows.
    store->addNotesToFolder({alpha}, work.id);
    library.view().selectSection(LibrarySection::folder(work.id));
    select({});
    focus(&library.cardsView());
    press(Qt::Key_Delete);
    settle();

    QMessageBox *question = nullptr;
    // The question opens after the key press and is a window of its own, so the test waits and
    // searches the top-level widgets for a visible box with this text.
    ASSERT_TRUE(processEventsUntil([&question] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->text() == QStringLiteral("Delete folder?"))
                question = box;
        }
        return question != nullptr;
    }));
    EXPECT_TRUE(store->folderByID(work.id)) << "not before the answer";
    // Rejecting is the "no" answer: the folder stays, and the view no longer marks one as being
    // deleted.
    question->reject();
    settle();
    EXPECT_TRUE(store->folderByID(work.id));
    EXPECT_FALSE(library.view().state().deletingFolder);
}

TEST_F(LibraryWindowKeysTest, DeleteActsOnANewFolderJustNamedWithReturn)
{
    LibraryWindow &library = shownWindow();
    auto *newFolder = library.findChild<QAbstractButton *>(QStringLiteral("library-new-folder"));
    ASSERT_NE(newFolder, nullptr);
    newFolder->click();
    SidebarFolderNameField *field = nullptr;
    // The name field appears only after scheduled passes have run, so each try settles first and
    // looks it up anew. It must hold the focus before any typing.
    ASSERT_TRUE(processEventsUntil([&] {
        settle();
        field = library.findChild<SidebarFolderNameField *>();
        return field && field->hasFocus();
    }));
    QTest::keyClicks(field, QStringLiteral("Plans"));
    press(Qt::Key_Return);
    settle();
    // The new folder is read as the last in the stored list, and the name check below confirms
    // that it is the right one.
    const NoteFolder plans = store->preferences().folders.last();
    ASSERT_EQ(plans.name, QStringLiteral("Plans"));

    // Return ends the name field's editing, so the focus has to move to some other widget; the
    // next press is sent to that one.
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keys reach nothing";
    press(Qt::Key_Delete);
    settle();
    EXPECT_FALSE(store->folderByID(plans.id)) << "the empty folder shown goes at once";
}

TEST_F(LibraryWindowKeysTest, EscapeLeavesSelectModeAndDeselectsInOnePressThenLetsTheKeyThrough)
{
    LibraryWindow &library = shownWindow();
    // Tells whether the window would swallow Escape now: without an enabled shortcut for it, the
    // key travels on.
    const auto escapeTaken = [&library] {
        const auto keys = library.findChildren<QShortcut *>();
        return std::ranges::any_of(keys, [](const QShortcut *shortcut) {
            return shortcut->key() == QKeySequence(Qt::Key_Escape) && shortcut->isEnabled();
        });
    };
    // Select mode and a selection are both on, so a single press has to end the two together.
    library.view().setSelectMode(true);
    select({alpha, bravo});
    focus(&library.cardsView());
    press(Qt::Key_Escape);
    EXPECT_FALSE(library.view().state().selectMode);
    EXPECT_TRUE(library.view().selection().selection().isEmpty());
    EXPECT_FALSE(escapeTaken()) << "a second Escape goes on to the window";

    select({bravo});
    // A selection is enough to claim Escape, even with select mode off.
    EXPECT_TRUE(escapeTaken());
    focus(&library.cardsView());
    press(Qt::Key_Escape);
    EXPECT_TRUE(library.view().selection().selection().isEmpty());
}

TEST_F(LibraryWindowKeysTest, CtrlZTakesBackTheWindowsLastStepAndCtrlShiftZIsLeftAlone)
{
    LibraryWindow &library = shownWindow();
    auto *undo = library.findChild<QUndoStack *>();
    ASSERT_NE(undo, nullptr);
    int value = 0;
    struct Step final : QUndoCommand
    {
        // Holds a reference to the test's counter, so redo and undo show as 1 up or 1 down in
        // value.
        explicit Step(int &value) : QUndoCommand(QStringLiteral("Step")), value(value) {}
        void redo() override { ++value; }
        void undo() override { --value; }
        int &value;
    };
    // The stack takes ownership of the command and runs redo on push, which is why value is 1
    // right after.
    undo->push(new Step(value));
    ASSERT_EQ(value, 1);

    focus(&library.cardsView());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value, 0);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(value, 0) << "redo is not the library's";

    // The search field undoes its own typing.
    undo->push(new Step(value));
    QLineEdit *field = searchField();
    focus(field);
    QTest::keyClicks(field, QStringLiteral("kiwi"));
    // The step just pushed brought value back to 1. A Ctrl+Z that reached the window would make it
    // 0, so a value still at 1 shows that the field kept the key.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value, 1);
}

} // namespace

namespace {

// A keyword removal that can be taken back, counting how often it was.
class UndoableKeywordRemoval final : public KeywordServices
{
public:
    // There is no index to return a reference to, so a call here ends the test program at once
    // instead of going on with a made-up one.
    KeywordIndexService &keywordIndex() const override { std::abort(); }
    void openKeywordDefinition(const KeywordIndex::Keyword &) override {}
    void openNoteRevealingTerm(const QUuid &, const QString &) override {}
    void showKeywordInGraph(const QString &) override {}
    KeywordGraphState *keywordGraphState() const override { return nullptr; }
    bool canUndoKeywordRemoval() const override { return pending > 0; }
    void forgetKeywordRemovals() override { pending = 0; }
    void removeKeywordEverywhere(const KeywordIndex::Keyword &) override {}
    // Moves one removal from pending to undone. With none pending it returns nothing, counts
    // nothing and sends no signal. The counters change before the signal, so a listener that asks
    // canUndoKeywordRemoval() gets the new answer. The returned keyword is a fixed one.
    std::optional<QString> undoKeywordRemoval() override
    {
        if (pending == 0)
            return std::nullopt;
        --pending;
        ++undone;
        Q_EMIT changes.removalUndoChanged();
        return QStringLiteral("API");
    }
    KeywordServicesChanges &keywordChanges() const override { return changes; }
    void keywordPopoverMoved(const QUuid &, const std::optional<Rect> &) override {}

    // Plays the part of a removal made elsewhere: it only raises the count and announces it, in
    // the same order as the undo does.
    void removeOnce()
    {
        ++pending;
        Q_EMIT changes.removalUndoChanged();
    }

    int pending = 0;
    int undone = 0;
    // Mutable because the const keywordChanges() hands out a reference that can be changed.
    mutable KeywordServicesChanges changes;
};

// Adds nothing to its base but a suite name of its own; the notes, focus and key helpers are
// inherited.
class LibraryWindowKeywordUndoTest : public LibraryWindowKeysTest
{
};

TEST_F(LibraryWindowKeywordUndoTest, CtrlZTakesBackAKeywordRemovalFirstOutsideTextFields)
{
    UndoableKeywordRemoval keywords;
    // Set before the window is opened, so the window has the keyword services from its first
    // render.
    services->keywordServices = &keywords;
    LibraryWindow &library = shownWindow();
    auto *undo = library.findChild<QUndoStack *>();
    int value = 0;
    struct Step final : QUndoCommand
    {
        explicit Step(int &value) : QUndoCommand(QStringLiteral("Step")), value(value) {}
        void redo() override { ++value; }
        void undo() override { --value; }
        int &value;
    };
    undo->push(new Step(value));
    // Two things can now be undone: the window's step, with value at 1, and one keyword removal,
    // with pending at 1.
    keywords.removeOnce();

    QLineEdit *field = searchField();
    focus(field);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(keywords.undone, 0) << "the search field keeps Ctrl+Z";

    focus(&library.cardsView());
    // The removal wins although the step is just as ready: pending falls to 0, undone rises to 1
    // and value stays 1.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(keywords.undone, 1);
    EXPECT_EQ(value, 1) << "the window's own step waits";
    // With pending at 0, canUndoKeywordRemoval() is false, so the same key now reaches the undo
    // stack and value falls to 0.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(keywords.undone, 1);
    EXPECT_EQ(value, 0) << "then it is the window's again";
}

} // namespace
