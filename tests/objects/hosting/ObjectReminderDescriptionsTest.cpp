// Every kind of object that takes a reminder tells assistive technology of it, after its own
// value: objects of each kind on a real note window, some with reminders.
#include "../../windows/WindowsFixture.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtGui/QAccessible>

namespace {

using Kind = ReminderAnchor::Kind;

// Reads the value a screen reader would be given. A view without an accessible interface yields an
// empty string, the same as one with no value.
QString spokenValue(FloatingObjectView &view)
{
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&view);
    return spoken ? spoken->text(QAccessible::Value) : QString();
}

// The anchor ties the reminder to an object by kind and id together. Each call makes a new
// reminder id, so several can be stored on one note.
NoteReminder reminderOn(Kind kind, const QUuid &id, bool enabled)
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.isEnabled = enabled;
    reminder.anchor = ReminderAnchor{kind, id, {}};
    return reminder;
}

class ObjectReminderDescriptionsTest : public WindowsFixture
{};

} // namespace

TEST_F(ObjectReminderDescriptionsTest, EveryKindSaysItsRemindersAfterItsOwnValue)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 100, 700, 700});
    struct Case
    {
        const char *name;
        Kind kind;
        QUuid id;
    };
    QList<Case> cases;
    // The record is taken by value and given a new id before it is appended, and the same id goes
    // into the case. This lets the test find the object's view later. The list's type differs for
    // each kind, hence the generic parameters.
    const auto add = [&cases](const char *name, Kind kind, auto &list, auto record) {
        record.id = QUuid::createUuid();
        list.append(record);
        cases.append({name, kind, record.id});
    };
    FloatingImage image;
    image.y = 20;
    add("image", Kind::floatingImage, open.floatingImages, image);
    FloatingTextBox box;
    box.y = 140;
    add("text box", Kind::floatingTextBox, open.floatingTextBoxes, box);
    FloatingCodeBlock code;
    code.code = QStringLiteral("let x = 1");
    code.y = 260;
    add("code block", Kind::floatingCodeBlock, open.floatingCodeBlocks, code);
    FloatingVideo video;
    video.x = 360;
    video.y = 20;
    add("video", Kind::floatingVideo, open.floatingVideos, video);
    FloatingFileAttachment file;
    file.x = 360;
    file.y = 260;
    add("file", Kind::floatingFile, open.floatingFileAttachments, file);
    FloatingDivider divider;
    divider.y = 480;
    add("divider", Kind::floatingDivider, open.floatingDividers, divider);
    FloatingNoteReference reference;
    reference.y = 520;
    add("note card", Kind::floatingNoteReference, open.floatingNoteReferences, reference);
    FloatingTable table;
    table.x = 360;
    table.y = 400;
    table.width = 200;
    // The row is created for one cell, to match the single column.
    table.columns = {FloatingTable::newColumn(QStringLiteral("A"))};
    table.rows = {FloatingTable::emptyRow(1)};
    add("table", Kind::floatingTable, open.floatingTables, table);
    FloatingChecklist checklist;
    checklist.y = 600;
    checklist.items = {InlineChecklistItem::make(QStringLiteral("milk"))};
    add("checklist", Kind::floatingChecklist, open.floatingChecklists, checklist);
    // The note has to be complete and stored before the desktop starts, because its window is
    // built from what is stored then.
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    auto *text = textViewOf(windows.window(open.id));
    ASSERT_NE(text, nullptr);
    FloatingObjectHost &host = floatingObjectHost(*text);

    // Holds what each object says without a reminder. Later checks build on this, so the test
    // needn't know the wording of each kind's own value.
    QHash<QUuid, QString> without;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FloatingObjectView *view = host.liveView(c.id);
        ASSERT_NE(view, nullptr);
        without.insert(c.id, spokenValue(*view));
        // Both reminder texts contain these words, so one check rules out either of them.
        EXPECT_FALSE(without[c.id].contains(QStringLiteral("Right-click"))) << "no reminder yet";
    }

    // The comma belongs only between two texts: an object with no value of its own says just the
    // reminder.
    const auto joined = [](const QString &own, const QString &reminder) {
        return own.isEmpty() ? reminder : own + QStringLiteral(", ") + reminder;
    };
    // The second round replaces the whole list with silenced reminders. Comparing with the value
    // from before the first round shows that the new text takes the old one's place and isn't
    // added to it.
    for (const bool enabled : {true, false}) {
        QList<NoteReminder> reminders;
        for (const Case &c : cases)
            reminders.append(reminderOn(c.kind, c.id, enabled));
        store->updateNote(open.id, false,
                          [&](NoteRecord &record) { record.reminders = reminders; });
        const QString said = enabled ? QStringLiteral("Right-click to silence")
                                     : QStringLiteral("Reminders silenced. Right-click to re-enable");
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // The view is looked up again by id after the update, not kept from before.
            EXPECT_EQ(spokenValue(*host.liveView(c.id)), joined(without[c.id], said));
        }
    }

    // A reminder on another object is not theirs.
    NoteReminder elsewhere = reminderOn(Kind::floatingImage, QUuid::createUuid(), true);
    store->updateNote(open.id, false, [&](NoteRecord &record) { record.reminders = {elsewhere}; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spokenValue(*host.liveView(c.id)), without[c.id]);
    }
}
