/*
 * Checks when a note asks whether to delete a reminder whose anchored words are gone from its
 * text. openNote stores one note, starts the desktop and replaces the view's question with a
 * callback that records the reminder's id and answers at once from deleteWhenAsked. The tests then
 * delete anchored words or open a note that lacks them, and compare the recorded ids with the
 * reminders left in the stored note. openNote has to run first, since it sets the noteID that the
 * other steps use.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "windows/reminders/NoteReminders.h"

#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString orphanPhrase = u"call mom tomorrow at 5pm"_s;
const QString orphanBody = u"Shop\n"_s + orphanPhrase + u"\nend"_s;
// Location and length: "Shop" and its line break take 5 characters and the phrase has 24, so the
// range ends at 29, just before the next line break.
constexpr TextRange orphanPhraseRange{5, 24};

// Reminders whose words leave the note's text, on the real manager.
class ReminderOrphansTest : public WindowsFixture
{
protected:
    static NoteReminder textReminder()
    {
        NoteReminder reminder;
        reminder.id = Identifier::make();
        reminder.nextFireDate = Date(launchTime + 86400);
        reminder.isEnabled = true;
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
        reminder.anchorTextPreview = u"call mom"_s;
        reminder.inlineSourceText = orphanPhrase;
        return reminder;
    }

    // The record gets the reminders but no anchor positions, so the anchor of a reminder passed
    // here points at no text.
    MirvoTextView &openNote(QList<NoteReminder> reminders = {})
    {
        NoteRecord record = note(orphanBody, {100, 200, 330, 480});
        record.reminders = reminders;
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        MirvoTextView *view = desktop->noteTextView(noteID);
        EXPECT_NE(view, nullptr);
        // The callback captures this, so deleteWhenAsked is read when the question comes and a
        // test may still change it after opening the note.
        ReminderAnchorMarks::of(*view).askToDeleteOrphanedReminder =
            [this](const NoteReminder &reminder, std::function<void(bool)> answer) {
                asked.append(reminder.id);
                answer(deleteWhenAsked);
            };
        return *view;
    }

    bool holdsReminder(const QUuid &id)
    {
        const QList<NoteReminder> reminders = stored(noteID).reminders;
        return std::ranges::find(reminders, id, &NoteReminder::id) != reminders.cend();
    }

    // Deletes the words as the user does: the first press selects the anchored words.
    static void deleteWords(MirvoTextView &view, const TextRange &words)
    {
        // An empty range at the end puts the caret right behind the words, where Backspace meets
        // them.
        setSelectedRange(view, TextRange{words.end(), 0});
        QTest::keyClick(&textEditOf(view), Qt::Key_Backspace);
        QTest::keyClick(&textEditOf(view), Qt::Key_Backspace);
    }

    QUuid noteID;
    QList<QUuid> asked;
    bool deleteWhenAsked = true;
};

} // namespace

TEST_F(ReminderOrphansTest, DeletingAReminderWordsAsksOnceAndAYesDeletesIt)
{
    MirvoTextView &view = openNote();
    const NoteReminder reminder = textReminder();
    desktop->room<NoteReminders>().addReminder(noteID, reminder, orphanPhraseRange, false);
    // Looked up by anchor id because the marker replaced the phrase, so the range 5, 24 need not
    // fit the text any more.
    const std::optional<TextRange> marker =
        ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id);
    ASSERT_TRUE(marker);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty()) << "the marker took the phrase's place: nothing is gone";
    EXPECT_TRUE(ReminderAnchorMarks::of(view).reminderAnchorHasVisibleText(reminder.anchor->id));

    deleteWords(view, *marker);
    ASSERT_FALSE(ReminderAnchorMarks::of(view).reminderAnchorHasVisibleText(reminder.anchor->id));
    QTRY_COMPARE(asked, QList<QUuid>{reminder.id});
    EXPECT_FALSE(holdsReminder(reminder.id));
    // One more round of events gives a second question the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(ReminderOrphansTest, AKeptReminderIsNotAskedAboutAgainAndRemovingOneAsksNothing)
{
    MirvoTextView &view = openNote();
    const NoteReminder kept = textReminder();
    desktop->room<NoteReminders>().addReminder(noteID, kept, orphanPhraseRange, false);
    deleteWhenAsked = false;
    deleteWords(view, *ReminderAnchorMarks::of(view).reminderAnchorRange(kept.anchor->id));
    QTRY_COMPARE(asked.size(), 1);
    EXPECT_TRUE(holdsReminder(kept.id));
    QTest::keyClicks(&textEditOf(view), u"more words"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 1) << "kept once, not asked again";

    // A reminder removed through the note gives its phrase back: its words go with it.
    setSelectedRange(view, TextRange{0, 0});
    // Typed at the start with a line break after it, the phrase covers 0 to 24, the range handed
    // to addReminder below.
    QTest::keyClicks(&textEditOf(view), orphanPhrase);
    QTest::keyClick(&textEditOf(view), Qt::Key_Return);
    NoteReminder removed = textReminder();
    desktop->room<NoteReminders>().addReminder(noteID, removed, TextRange{0, orphanPhrase.size()},
                                               false);
    desktop->room<NoteReminders>().deleteReminder(noteID, removed.id);
    QCoreApplication::processEvents();
    // The second round catches a question that is posted while the first one runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(ReminderOrphansTest, ANoteOpenedWithoutAReminderWordsAsksAboutIt)
{
    const NoteReminder lost = textReminder();
    openNote({lost});
    QTRY_COMPARE(asked, QList<QUuid>{lost.id});
    EXPECT_FALSE(holdsReminder(lost.id));
}
