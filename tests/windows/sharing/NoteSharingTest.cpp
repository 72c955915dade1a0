/*
 * Runs note sharing on a test desktop with seeded notes: the share and copy texts, the refusals
 * for locked, missing and unreadable notes, the phone flow from number prompt through confirmation
 * to sending, and saving to a file. The fixture replaces the phone messenger with a recording one
 * and collects alerts in a list, so a test can check both what left the app and what the user was
 * told. Prompts, alerts and sends may arrive later through the event loop, which is why the phone
 * tests wait for them before they look.
 */
#include "NoteTextViewDriver.h"
#include "ShownBoxes.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/objects/FloatingTextBox.h"
#include "platform/phone/PhoneMessenger.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/sharing/NoteSharing.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class RecordingPhoneMessenger final : public PhoneMessenger
{
public:
    // Derived from outcome, so setting that one field makes the availability check and the send
    // result agree.
    bool isAvailable() override { return outcome != Outcome::NotAvailable; }
    Outcome send(const QString &number, const QString &text) override
    {
        // Recorded whatever the outcome, so an empty list proves that send was not called at all.
        sent.append({number, text});
        return outcome;
    }
    Outcome outcome = Outcome::Sent;
    QList<QPair<QString, QString>> sent;
};

} // namespace

class NoteSharingTest : public WindowsFixture
{
protected:
    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        // Set before startDesktop so that the recording messenger is in place when the desktop
        // starts. The alert handler can only be attached afterwards, since it needs the running
        // desktop.
        adjustShell = [this](TestShell &shell) {
            shell.connections.phoneMessenger = &phone;
        };
        TestDesktop &windows = startDesktop();
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }

    // The shell is given this object's address, so tests read what was sent straight from it.
    RecordingPhoneMessenger phone;
    QList<AlertRequest> alerts;
};

TEST_F(NoteSharingTest, ShareAndCopyTextsNameTheNoteDifferently)
{
    // With no title, the first line names the note in the share text and also stays in the body.
    // The copy text has no name line, as the body already begins with Groceries.
    NoteRecord untitled = note(u"Groceries\n• milk"_s, {100, 100, 300, 300}, false);
    FloatingTextBox box;
    box.text = u"on the fridge"_s;
    untitled.floatingTextBoxes = {box};
    NoteRecord titled = note(u"\n\n\uFFFC\n"_s, {400, 100, 300, 300}, false);
    titled.title = u"  Trip  "_s;
    titled.floatingTextBoxes = {box};
    NoteRecord placeholder = note(u"body"_s, {400, 400, 300, 300}, false);
    // A title of this form is treated as no title: the copy text is the body alone, whereas "
    // Trip  " is trimmed and gets a paragraph of its own.
    placeholder.title = u"Untitled 3"_s;
    TestDesktop &windows = start({untitled, titled, placeholder});

    const std::optional<QString> shared = windows.room<NoteSharing>().noteShareText(untitled.id);
    ASSERT_TRUE(shared);
    EXPECT_EQ(*shared, u"Note Title: Groceries\n\nGroceries\n- milk\n\non the fridge"_s);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(untitled.id),
              u"Groceries\n- milk\n\non the fridge"_s);
    // A body of blank lines and object characters leaves no empty paragraph behind.
    EXPECT_EQ(windows.room<NoteSharing>().noteShareText(titled.id),
              u"Note Title: Trip\n\non the fridge"_s);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(titled.id), u"Trip\n\non the fridge"_s);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(placeholder.id), u"body"_s);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(NoteSharingTest, TheOpenEditorsUnsavedTextIsWhatLeaves)
{
    const NoteRecord open = note(u"saved"_s, {100, 100, 300, 300});
    TestDesktop &windows = start({open});
    MirvoTextView *text = windows.noteTextView(open.id);
    ASSERT_NE(text, nullptr);
    QTextCursor end(textEditOf(*text).document());
    end.movePosition(QTextCursor::End);
    // Changes the live document and waits for no save, so a copy text built from the seeded record
    // would give just "saved".
    end.insertText(u" and typed"_s);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(open.id), u"saved and typed"_s);
}

TEST_F(NoteSharingTest, LockedOrMissingNotesAreRefused)
{
    NoteRecord locked = note(u"secret"_s, {100, 100, 300, 300}, false);
    locked.isLocked = true;
    TestDesktop &windows = start({locked});

    EXPECT_FALSE(windows.room<NoteSharing>().noteShareText(locked.id));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"This note can\u2019t be shared");
    EXPECT_EQ(alerts.first().informativeText, u"Unlock the note before sharing.");
    // Copying reports its refusal as an error value that tells a locked note from a missing one,
    // while sharing returns nothing and explains itself in an alert.
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(locked.id).error(), NoteCopyFailure::locked);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(Identifier::make()).error(),
              NoteCopyFailure::noteMissing);
    EXPECT_FALSE(windows.room<NoteSharing>().noteShareText(Identifier::make()));

    windows.room<NoteSharing>().sendNoteToPhone(locked.id);
    // Only one alert has been added since the first share, across two copies, a share of an
    // unknown id and this send.
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_TRUE(phone.sent.isEmpty());
}

TEST_F(NoteSharingTest, UnreadableRichTextSharesNoBodyAndCannotBeCopied)
{
    NoteRecord broken = note(u"plain"_s, {100, 100, 300, 300}, false);
    broken.title = u"Broken"_s;
    // These bytes cannot be read as rich text although the note has a plain body. That body is not
    // used in their place: sharing keeps only the title line, and copying fails with an error.
    broken.richTextDataV2 = QByteArray("rtfd not really");
    TestDesktop &windows = start({broken});
    EXPECT_EQ(windows.room<NoteSharing>().noteShareText(broken.id), u"Note Title: Broken"_s);
    EXPECT_EQ(windows.room<NoteSharing>().noteCopyText(broken.id).error(),
              NoteCopyFailure::unreadableRichText);
}

TEST_F(NoteSharingTest, AFirstSendAsksForTheNumberAndConfirmsBeforeSending)
{
    NoteRecord plan = note(u"pack"_s, {100, 100, 300, 300}, false);
    plan.title = u"Plan"_s;
    TestDesktop &windows = start({plan});

    // Too few digits: the alert, nothing saved.
    windows.room<NoteSharing>().sendNoteToPhone(plan.id);
    ASSERT_TRUE(processEventsUntil([] { return shownBox(u"phoneNumberPrompt"_s); }));
    // Six digits, one fewer than an accepted number needs.
    shownBox(u"phoneNumberPrompt"_s)->findChild<QLineEdit *>()->setText(u"+1 (555) 12"_s);
    ASSERT_TRUE(answer(u"phoneNumberPrompt"_s, u"Save & Send"_s));
    ASSERT_TRUE(processEventsUntil([this] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts.last().message, u"Invalid Phone Number");
    EXPECT_FALSE(store->preferences().phoneNumber);

    windows.room<NoteSharing>().sendNoteToPhone(plan.id);
    ASSERT_TRUE(processEventsUntil([] { return shownBox(u"phoneNumberPrompt"_s); }));
    // The spaces and the line break around the number must be gone when it is saved.
    shownBox(u"phoneNumberPrompt"_s)->findChild<QLineEdit *>()->setText(u" 555 123 4567\n"_s);
    ASSERT_TRUE(answer(u"phoneNumberPrompt"_s, u"Save & Send"_s));
    EXPECT_EQ(store->preferences().phoneNumber, u"555 123 4567"_s);
    // Saved, but nothing leaves until the text is confirmed.
    EXPECT_TRUE(phone.sent.isEmpty());
    // Cancelling drops this send but keeps the number, which is why the next send goes straight to
    // the confirmation.
    ASSERT_TRUE(answer(u"sendToPhoneConfirmation"_s, u"Cancel"_s));
    EXPECT_TRUE(phone.sent.isEmpty());

    // Later sends skip the question and still confirm.
    windows.room<NoteSharing>().sendNoteToPhone(plan.id);
    EXPECT_FALSE(shownBox(u"phoneNumberPrompt"_s));
    ASSERT_TRUE(answer(u"sendToPhoneConfirmation"_s, u"Send"_s));
    ASSERT_TRUE(processEventsUntil([this] { return !phone.sent.isEmpty(); }));
    // Exactly one entry: the refused number and the cancelled confirmation left nothing behind.
    // The phone gets the share text, title line included.
    EXPECT_EQ(phone.sent,
              (QList<QPair<QString, QString>>{{u"555 123 4567"_s, u"Note Title: Plan\n\npack"_s}}));
}

TEST_F(NoteSharingTest, WithoutAReachablePhoneTheUserIsToldSo)
{
    phone.outcome = PhoneMessenger::Outcome::NotAvailable;
    const NoteRecord plan = note(u"pack"_s, {100, 100, 300, 300}, false);
    TestDesktop &windows = start({plan});
    // With a number already stored, the prompt is skipped and the test reaches the confirmation
    // directly.
    assignPreference(*store, &AppPreferences::phoneNumber, std::optional(u"5551234567"_s));

    windows.room<NoteSharing>().sendNoteToPhone(plan.id);
    // The confirmation appears even though no phone can be reached.
    ASSERT_TRUE(answer(u"sendToPhoneConfirmation"_s, u"Send"_s));
    ASSERT_TRUE(processEventsUntil([this] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts.last().message, u"Phone Not Available");
    // A failed send must not cost the user the stored number.
    EXPECT_EQ(store->preferences().phoneNumber, u"5551234567"_s);
}

TEST_F(NoteSharingTest, SaveAsTextWritesTheShareText)
{
    NoteRecord plan = note(u"pack"_s, {100, 100, 300, 300}, false);
    plan.title = u"Plan"_s;
    TestDesktop &windows = start({plan});
    const QString path = dir.filePath(u"plan.txt"_s);
    ASSERT_TRUE(windows.room<NoteSharing>().saveNoteText(plan.id, path));
    // Compared as raw bytes, so a byte order mark, a CRLF or a trailing newline would fail here.
    EXPECT_EQ(bytesOf(path), QByteArray("Note Title: Plan\n\npack"));

    // The parent folder does not exist, and saving is expected to fail rather than create it. The
    // single alert afterwards also shows that the successful save above raised none.
    EXPECT_FALSE(windows.room<NoteSharing>().saveNoteText(
        plan.id, dir.filePath(u"missing/folder/plan.txt"_s)));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"The text couldn\u2019t be saved");
}
