/*
 * Checks the question asked before floating objects are deleted, from the wording up to the button
 * pressed. Each object is described by a Status: whether it has a footnote, and the anchor a
 * reminder could hang on. hasLiveReminder matches such anchors against the note's reminders,
 * question turns the outcome into a text or into nothing to ask, and
 * confirmFloatingObjectDeletionOf shows the alert on a view. remindersOfDeletedObjects uses the
 * same matching to list the reminders that go with the objects.
 */
#include "ModalAnswers.h"
#include "editor/floating/FloatingObjectDeletionConfirmation.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "model/note/NoteReminder.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace Confirmation = FloatingObjectDeletionConfirmation;
using Status = FloatingObjectDeletionAttachmentStatus;

// The third field stays empty for an object as a whole. It is filled only for a single checklist
// item.
ReminderAnchor objectAnchor(ReminderAnchor::Kind kind, const QUuid &id)
{
    return ReminderAnchor{kind, id, {}};
}

NoteReminder reminderAt(const ReminderAnchor &anchor)
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.anchor = anchor;
    return reminder;
}

} // namespace

TEST(FloatingObjectDeletionConfirmationTest, ReturnAndEscapeKeepTheObjectsOnlyDeleteConfirms)
{
    // Return is tried as well as Escape because it must not trigger the deleting button: only an
    // explicit click on Delete yields true.
    const struct
    {
        const char *answer;
        std::function<void(QMessageBox &)> press;
        bool confirmed;
    } cases[] = {
        {"Return", ModalAnswer::pressKey(Qt::Key_Return), false},
        {"Escape", ModalAnswer::pressKey(Qt::Key_Escape), false},
        {"Delete button", ModalAnswer::clickButton(QStringLiteral("Delete")), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        // The edit owns the widget behind view, so it has to live as long as the reference. Each
        // case gets a new one.
        const std::unique_ptr<QTextEdit> edit = makeNoteTextView();
        MirvoTextView &view = *asNoteTextView(edit.get());
        // Has to exist before the confirmation is called, since that call returns only once the
        // alert has been answered.
        ModalAnswer answer(c.press);
        EXPECT_EQ(
            floatingSelection(view).confirmFloatingObjectDeletionOf({Status{true, std::nullopt}}),
            c.confirmed);
        // The texts and buttons below are recorded from the alert, so they mean nothing if none
        // was shown.
        ASSERT_TRUE(answer.shown);
        EXPECT_EQ(answer.text, QStringLiteral("Delete this object?"));
        EXPECT_EQ(answer.informativeText,
                  QStringLiteral("This object has a footnote attached. Deleting will remove it."));
        EXPECT_EQ(answer.buttons,
                  QStringList({QStringLiteral("Cancel"), QStringLiteral("Delete")}));
    }
}

TEST(FloatingObjectDeletionConfirmationTest, NothingToAskAnswersYesWithoutAnAlert)
{
    const std::unique_ptr<QTextEdit> edit = makeNoteTextView();
    MirvoTextView &view = *asNoteTextView(edit.get());
    // Return would answer no, so an unexpected alert would also turn the expected true into false.
    ModalAnswer answer(ModalAnswer::pressKey(Qt::Key_Return));
    const QUuid divider = QUuid::createUuid();
    // Outside a note window no reminder can be found, so an anchor alone asks nothing.
    EXPECT_TRUE(floatingSelection(view).confirmFloatingObjectDeletionOf(
        {Status{false, objectAnchor(ReminderAnchor::Kind::floatingDivider, divider)}}));
    // An empty selection is confirmed as well.
    EXPECT_TRUE(floatingSelection(view).confirmFloatingObjectDeletionOf({}));
    EXPECT_FALSE(answer.shown);
}

TEST(FloatingObjectDeletionConfirmationTest, QuestionTextsFollowTheCountsAndTheNumberOfObjects)
{
    const QUuid image = QUuid::createUuid();
    const QUuid divider = QUuid::createUuid();
    // No reminder is made for this id, so an anchor on it stands for a reminder that has since
    // been removed.
    const QUuid gone = QUuid::createUuid();
    const ReminderAnchor imageAnchor = objectAnchor(ReminderAnchor::Kind::floatingImage, image);
    const ReminderAnchor dividerAnchor =
        objectAnchor(ReminderAnchor::Kind::floatingDivider, divider);
    const ReminderAnchor goneAnchor = objectAnchor(ReminderAnchor::Kind::floatingTextBox, gone);
    const QList<NoteReminder> reminders{reminderAt(imageAnchor), reminderAt(dividerAnchor)};
    // Holds the reminders by reference, so the list must outlive each call to question.
    const auto live = [&reminders](const Status &status) {
        return Confirmation::hasLiveReminder(reminders, status);
    };

    // The number of statuses picks "this object" or "these objects", even if just one of them has
    // something attached. Footnotes and live reminders are gathered over the whole selection: in
    // the last case the footnote comes from one object and the reminder from the other. Only
    // several objects with both kinds get "those attachments"; one object with both still gets
    // "it".
    const struct
    {
        QList<Status> statuses;
        QString message;
        QString informative;
    } cases[] = {
        {{Status{true, imageAnchor}},
         "Delete this object?",
         "This object has a reminder or footnote attached. Deleting will remove it."},
        {{Status{false, dividerAnchor}},
         "Delete this object?",
         "This object has a reminder attached. Deleting will remove it."},
        {{Status{true, goneAnchor}, Status{false, std::nullopt}},
         "Delete these objects?",
         "One or more selected objects have a footnote attached. Deleting will remove it."},
        {{Status{false, dividerAnchor}, Status{false, goneAnchor}},
         "Delete these objects?",
         "One or more selected objects have a reminder attached. Deleting will remove it."},
        {{Status{true, goneAnchor}, Status{false, imageAnchor}},
         "Delete these objects?",
         "One or more selected objects have a reminder or footnote attached. Deleting will remove "
         "those attachments."},
    };
    for (const auto &c : cases) {
        const auto asked = Confirmation::question(c.statuses, live);
        // question returns an empty optional when there is nothing to ask, so this must hold
        // before the texts are read.
        ASSERT_TRUE(asked) << c.informative.toStdString();
        EXPECT_EQ(asked->message, c.message);
        EXPECT_EQ(asked->informativeText, c.informative);
    }
    // An anchor whose reminder no longer exists counts as none.
    EXPECT_FALSE(
        Confirmation::question({Status{false, goneAnchor}, Status{false, std::nullopt}}, live));
}

TEST(FloatingObjectDeletionConfirmationTest, ChecklistItemRemindersCountAndEachReminderGoesOnce)
{
    const QUuid checklist = QUuid::createUuid();
    const QUuid divider = QUuid::createUuid();
    const ReminderAnchor checklistAnchor =
        objectAnchor(ReminderAnchor::Kind::floatingChecklist, checklist);
    const ReminderAnchor dividerAnchor =
        objectAnchor(ReminderAnchor::Kind::floatingDivider, divider);
    const NoteReminder onDivider = reminderAt(dividerAnchor);
    // An item's anchor names the checklist in the second field and the item in the third, which is
    // how the reminder is found from the checklist alone.
    const NoteReminder firstItem = reminderAt(ReminderAnchor{
        ReminderAnchor::Kind::floatingChecklistItem, checklist, QUuid::createUuid()});
    // Same kind of anchor but on another checklist, so matching by kind alone would wrongly
    // include it.
    const NoteReminder elsewhere = reminderAt(ReminderAnchor{
        ReminderAnchor::Kind::floatingChecklistItem, QUuid::createUuid(), QUuid::createUuid()});
    const NoteReminder secondItem = reminderAt(ReminderAnchor{
        ReminderAnchor::Kind::floatingChecklistItem, checklist, QUuid::createUuid()});
    const QList<NoteReminder> reminders{firstItem, onDivider, elsewhere, secondItem};

    // The checklist has no reminder of its own, but its items do.
    EXPECT_TRUE(Confirmation::hasLiveReminder(reminders, Status{false, checklistAnchor}));
    // A footnote does not count as a reminder.
    EXPECT_FALSE(Confirmation::hasLiveReminder(reminders, Status{true, std::nullopt}));

    const QList<Status> statuses{Status{false, dividerAnchor}, Status{false, checklistAnchor},
                                 Status{false, dividerAnchor}};
    // The order follows the statuses first and the reminder list within each: the divider's
    // reminder leads although firstItem precedes it in the list. The second divider status adds
    // nothing.
    EXPECT_EQ(Confirmation::remindersOfDeletedObjects(reminders, statuses),
              QList<QUuid>({onDivider.id, firstItem.id, secondItem.id}));
}
