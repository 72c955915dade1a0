/*
 * Drives the new note command against a store that is already at noteLimit and answers the prompt
 * that results. The fixture fills the store, launches, and collects alerts in a list instead of
 * showing them, so a test plays the user by calling finished with a button's index. Deleting the
 * empty note must lead to a new note without a second command, while cancelling must leave the
 * store as it was.
 */
#include "WindowsFixture.h"
#include "model/note/NoteLimit.h"
#include "windows/notes/NewNotes.h"

namespace {

class NoteLimitPromptTest : public WindowsFixture
{
protected:
    // A full store: notes with text, then the given ones.
    TestDesktop &noteLimitFullManager(const QList<NoteRecord> &extra)
    {
        QList<NoteRecord> full;
        // Counting from extra.size() makes filler and extra notes add up to exactly noteLimit:
        // with one extra note the loop adds noteLimit - 1.
        for (qsizetype i = extra.size(); i < noteLimit; ++i)
            full.append(note(QStringLiteral("n%1").arg(i), {100, 200, 300, 400}, false));
        seedNotes(full + extra);
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // The body stays empty and only the title varies, since the title decides how the prompt words
    // its delete button.
    static NoteRecord noteLimitEmpty(const QString &title)
    {
        NoteRecord record = note(QString(), {100, 200, 300, 400}, false);
        record.title = title;
        return record;
    }

    QList<AlertRequest> alerts;
};

} // namespace

TEST_F(NoteLimitPromptTest, DeletingTheEmptyNoteMakesRoomAndRunsTheNewNoteAgain)
{
    const NoteRecord blank = noteLimitEmpty(QString());
    TestDesktop &windows = noteLimitFullManager({blank});
    windows.room<NewNotes>().performNewNoteCommand(true, false);
    ASSERT_EQ(alerts.size(), 1);
    const AlertRequest prompt = alerts.takeFirst();
    EXPECT_EQ(prompt.message, QStringLiteral("Note limit reached"));
    EXPECT_TRUE(prompt.informativeText.endsWith(
        QStringLiteral("Found 1 empty note with no title, body, attachments, or reminders. "
                       "Delete to make room?")));
    EXPECT_EQ(prompt.buttons, (QStringList{QStringLiteral("Delete Empty Note"),
                                           QStringLiteral("Cancel")}));

    // Index 0 is the delete button. One note goes and one comes, so the count stays at noteLimit
    // and only the IDs show that the swap took place.
    prompt.finished(0);
    EXPECT_FALSE(store->noteByID(blank.id).has_value());
    EXPECT_EQ(store->notes().size(), noteLimit);
    const std::optional<QUuid> made = windows.lastUsedNoteID();
    ASSERT_TRUE(made.has_value());
    EXPECT_NE(*made, blank.id);
    EXPECT_NE(windows.window(*made), nullptr);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(NoteLimitPromptTest, CancelAndKeepLeaveEveryNoteAndDoNotRetry)
{
    struct Case
    {
        NoteRecord empty;
        QString firstButton;
        int answer;
    };
    // Answer 1 is Cancel in both cases. "Untitled 7" still gets the wording for an empty note,
    // while "Shopping" gets "Delete Note".
    const QList<Case> cases{
        {noteLimitEmpty(QStringLiteral("Untitled 7")), QStringLiteral("Delete Empty Note"), 1},
        {noteLimitEmpty(QStringLiteral("Shopping")), QStringLiteral("Delete Note"), 1},
    };
    for (const Case &c : cases) {
        alerts.clear();
        // Each case launches afresh with its own full store. The desktop is dropped before the
        // store so that it doesn't outlive the notes it works on.
        desktop.reset();
        store.reset();
        TestDesktop &windows = noteLimitFullManager({c.empty});
        windows.room<NewNotes>().performNewNoteCommand(true, false);
        ASSERT_EQ(alerts.size(), 1) << c.empty.title.toStdString();
        const AlertRequest prompt = alerts.takeFirst();
        EXPECT_EQ(prompt.buttons.constFirst(), c.firstButton);
        prompt.finished(c.answer);
        EXPECT_TRUE(store->noteByID(c.empty.id).has_value());
        EXPECT_EQ(store->notes().size(), noteLimit);
        EXPECT_TRUE(alerts.isEmpty()) << "no prompt again";
        scheduler.advanceSeconds(1);
    }
}
