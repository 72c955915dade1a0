/*
 * Drives the save-to-folder alert from its opening to what ends up in the store. start() seeds the
 * notes, registers the stack and lays it out, and has to run first because it fills `ids` and
 * `stack`. answer() then opens the alert, pumps events until it is visible and passes it to a
 * callback that edits the field or presses a button. Pressing Save only queues the filing, so a
 * test runs the scheduler before it reads the folders, the filed notes or the stack's folder tie.
 */
#include "StacksFixture.h"
#include "model/note/NoteFolder.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

// Filing a live stack's notes under a new folder through the real controller, store and alert.
class SaveStackToFolderTest : public StacksFixture
{
protected:
    QList<QUuid> ids;
    NoteStack *stack = nullptr;

    // A live stack of `count` closed notes laid out front lowest, named "Errands".
    void start(int count)
    {
        QList<NoteRecord> notes;
        for (int i = 0; i < count; ++i) {
            notes.append(note(QString::number(i), {100, 100, 300, 400}, false));
            ids.append(notes.last().id);
        }
        seedNotes(notes);
        startStacks();
        stack = registeredStack(ids);
        stack->name = QStringLiteral("Errands");
        QHash<QUuid, Rect> layout;
        // The frames step by 34 in y, so three notes get y values of 100, 134 and 168.
        for (qsizetype i = 0; i < ids.size(); ++i)
            layout.insert(ids[i], Rect(100, 100 + 34 * double(i), 300, 400));
        controller().setLayout(layout);
    }

    static QMessageBox *shownAlert()
    {
        // Other message boxes are passed over by object name. Hidden ones are passed over too, so
        // a second answer() in the same test can't pick up the box the first one closed.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (box && box->isVisible() && box->objectName() == u"saveStackToFolderAlert")
                return box;
        }
        return nullptr;
    }

    // Opens the alert, lets `act` answer it and waits until it has gone.
    void answer(const std::function<void(QMessageBox &, QLineEdit &)> &act)
    {
        controller().arrangeCommands().saveStackToFolder(*stack);
        // The box may be deleted while events are pumped. QPointer then turns null, and the
        // closing wait accepts either a deleted or a merely hidden box.
        QPointer<QMessageBox> box;
        ASSERT_TRUE(processEventsUntil([&] { return (box = shownAlert()) != nullptr; }));
        QLineEdit *field = box->findChild<QLineEdit *>();
        ASSERT_NE(field, nullptr);
        act(*box, *field);
        ASSERT_TRUE(processEventsUntil([&] { return box.isNull() || !box->isVisible(); }));
    }

    static void press(QMessageBox &box, const QString &title)
    {
        // Buttons are matched by their exact visible text, so a reworded button fails the test.
        for (QAbstractButton *button : box.buttons()) {
            if (button->text() == title) {
                button->click();
                return;
            }
        }
        // A missing button is reported and the box is still closed, so the wait at the end of
        // answer() can finish.
        ADD_FAILURE() << "no button " << title.toStdString();
        box.reject();
    }

    // Without a value the field keeps its suggested name. An empty string counts as a value and
    // replaces it.
    void save(const std::optional<QString> &typed = std::nullopt)
    {
        answer([&](QMessageBox &box, QLineEdit &field) {
            if (typed)
                field.setText(*typed);
            press(box, QStringLiteral("Save"));
        });
    }

    QList<NoteFolder> folders() const { return store->preferences().folders; }

    // The result follows the order of `ids`, so a complete filing compares equal to `ids` itself.
    QList<QUuid> notesFiledIn(const QUuid &folderID) const
    {
        QList<QUuid> filed;
        for (const QUuid &id : ids) {
            if (stored(id).folderIDs.contains(folderID))
                filed.append(id);
        }
        return filed;
    }
};

TEST_F(SaveStackToFolderTest, AStackWithoutLayoutFramesAsksNothing)
{
    start(2);
    // start() gave each member a frame; the empty layout takes them all away while the stack stays
    // registered.
    controller().setLayout({});
    controller().arrangeCommands().saveStackToFolder(*stack);
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(SaveStackToFolderTest, SavingFilesTheMembersAndTiesTheStackToTheFolder)
{
    start(5);
    // Read after start(), so the requests made by the setup don't count towards the single one
    // expected below.
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    answer([&](QMessageBox &box, QLineEdit &field) {
        EXPECT_EQ(box.text(), QStringLiteral("Save Stack to Folder"));
        EXPECT_EQ(box.informativeText(),
                  QStringLiteral("Group these 5 notes under a folder in Fan."));
        // The suggestion is "Stack" although the stack is named "Errands".
        EXPECT_EQ(field.text(), QStringLiteral("Stack"));
        EXPECT_EQ(field.placeholderText(), QStringLiteral("Folder name"));
        EXPECT_EQ(field.size(), QSize(240, 22));
        // A member leaving meanwhile is still filed: the members were taken as it opened.
        stack->orderedNoteIDs.removeLast();
        press(box, QStringLiteral("Save"));
    });
    // The work waits for the next turn.
    EXPECT_TRUE(folders().isEmpty());
    scheduler.runDue();

    ASSERT_EQ(folders().size(), 1);
    const NoteFolder folder = folders().first();
    EXPECT_EQ(folder.name, QStringLiteral("Stack"));
    // All five ids are expected although the live stack was cut to four before Save was pressed.
    EXPECT_EQ(notesFiledIn(folder.id), ids);
    EXPECT_EQ(stack->folderID, folder.id);
    // The stack's own name is cleared on filing, so the displayed name changes from "Errands" to
    // the folder's "Stack".
    EXPECT_FALSE(stack->name.has_value());
    EXPECT_EQ(controller().stackDisplayName(*stack), QStringLiteral("Stack"));
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, savesBefore + 1);
}

TEST_F(SaveStackToFolderTest, TheStoreCleansTheTypedName)
{
    const QString emoji = QStringLiteral("\U0001F600");
    // The second input has 255 + 2 + 2 = 259 UTF-16 units. Its first emoji straddles the 256 mark
    // and is kept whole, which gives 257 units. In the other cases a line break becomes a space,
    // the ends are trimmed, and a name with nothing left becomes "New Folder".
    const std::pair<QString, QString> cases[] = {
        {QString(300, u'x'), QString(256, u'x')},
        // The cut never splits a character made of two UTF-16 units.
        {QString(255, u'x') + emoji + emoji, QString(255, u'x') + emoji},
        {QStringLiteral("  Two\nlines  "), QStringLiteral("Two lines")},
        {QStringLiteral(" \n "), QStringLiteral("New Folder")},
    };
    start(2);
    for (const auto &[typed, expected] : cases) {
        SCOPED_TRACE(typed.left(12).toStdString());
        save(typed);
        scheduler.runDue();
        ASSERT_FALSE(folders().isEmpty());
        // Each pass files the same stack again and adds a folder, so the newest one is last and
        // the stack's tie must have moved to it.
        const NoteFolder folder = folders().last();
        EXPECT_EQ(folder.name, expected);
        EXPECT_EQ(stack->folderID, folder.id);
    }
}

TEST_F(SaveStackToFolderTest, CancellingOrDismissingChangesNothing)
{
    start(3);
    // The id belongs to no stored folder; it is there so that a lost or replaced tie would show.
    const QUuid formerFolder = QUuid::createUuid();
    stack->folderID = formerFolder;
    answer([](QMessageBox &box, QLineEdit &) { press(box, QStringLiteral("Cancel")); });
    // reject() closes the box without any button being clicked.
    answer([](QMessageBox &box, QLineEdit &) { box.reject(); });
    // Running the due work shows that neither way of closing left a filing in the queue.
    scheduler.runDue();

    EXPECT_TRUE(folders().isEmpty());
    EXPECT_EQ(stack->folderID, formerFolder);
    EXPECT_EQ(stack->name, QStringLiteral("Errands"));
}

TEST_F(SaveStackToFolderTest, AStackDissolvedMeanwhileStillGetsItsNotesFiled)
{
    start(3);
    answer([&](QMessageBox &box, QLineEdit &) {
        // From here on the test works with `ids` alone and doesn't touch `stack` again.
        controller().stackLifecycle().dissolveStack(stack, false, false, false);
        press(box, QStringLiteral("Save"));
    });
    // Read after the dissolving, so its own save requests are left out. The filing then adds none,
    // as no stack is left to tie to the folder.
    const qint64 savesBefore = controller().persistence.scheduledSaveRequests;
    scheduler.runDue();

    ASSERT_EQ(folders().size(), 1);
    EXPECT_EQ(notesFiledIn(folders().first().id), ids);
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, savesBefore);
}
