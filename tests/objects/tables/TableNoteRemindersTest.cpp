// Tables in a real note window whose reminders come and go: the layout kept or made again, the
// badges side by side and fading with a drag, the reminder read aloud.
#include "../../windows/WindowsFixture.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "objects/tables/TableHosting.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>

namespace {

// Runs a table inside a note window opened from the store. showOnNote comes first in a test: it
// sets noteID, which setReminders needs to find the note, and textView, through which the title
// strip is reached. Reminders belong to the note and point at the table by id, so changing them
// leaves the table's own record untouched.
class TableNoteRemindersTest : public WindowsFixture
{
protected:
    // The table alone on an open note, with its view.
    FloatingTableView &showOnNote(const FloatingTable &table)
    {
        NoteRecord open = note(QStringLiteral("text"), {100, 200, 600, 480});
        open.floatingTables = {table};
        noteID = open.id;
        // The note must be in the store before the desktop starts, since the window looked up next
        // is opened from it.
        seedNotes({open});
        TestDesktop &windows = startDesktop();
        NoteWindow *window = windows.window(noteID);
        EXPECT_NE(window, nullptr);
        textView = textViewOf(window);
        FloatingTableView *view = TableHosting::of(floatingObjectHost(*textView))->view(table.id);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Replaces the note's whole list, so passing a single reminder also drops those set before.
    void setReminders(const QList<NoteReminder> &reminders)
    {
        store->updateNote(noteID, false, [&](NoteRecord &record) { record.reminders = reminders; });
    }
    // The anchor ties the reminder to the table by kind and id; enabled = false makes it a
    // silenced one.
    static NoteReminder reminderOn(const FloatingTable &table, bool enabled = true)
    {
        NoteReminder reminder;
        reminder.id = QUuid::createUuid();
        reminder.isEnabled = enabled;
        reminder.anchor = {ReminderAnchor::Kind::floatingTable, table.id, {}};
        return reminder;
    }
    static FloatingTable tableOfTwoRows()
    {
        FloatingTable table;
        table.id = QUuid::createUuid();
        table.x = 20;
        table.y = 30;
        table.width = 300;
        table.columns = {FloatingTable::newColumn(QStringLiteral("A")),
                         FloatingTable::newColumn(QStringLiteral("B"))};
        table.rows = {FloatingTable::emptyRow(2), FloatingTable::emptyRow(2)};
        return table;
    }

    QUuid noteID;
    MirvoTextView *textView = nullptr;
};

TEST_F(TableNoteRemindersTest, TheLayoutIsKeptWithinHalfAPointAndRemadeForAReminder)
{
    const FloatingTable table = tableOfTwoRows();
    FloatingTableView &view = showOnNote(table);
    // Changes the width alone and returns the width of the layout then in use, which tells a kept
    // layout from a new one.
    const auto widen = [&](double width) {
        const Rect frame = view.frame();
        view.setFrame(Rect(frame.minX(), frame.minY(), width, frame.height()));
        return view.currentLayout().totalSize.width();
    };
    EXPECT_EQ(widen(300), 300);
    // 300.4 is 0.4 away from the layout made for 300, so that one is kept; 300.5 is a full half
    // point away and gets its own.
    EXPECT_EQ(widen(300.4), 300) << "one layout for both widths";
    EXPECT_EQ(widen(300.5), 300.5) << "a second one";
    widen(300);

    // A reminder changes no record, yet the next layout makes room for its badge.
    EXPECT_FALSE(view.currentLayout().badgeBarRect);
    // The width stays the same and nothing asks for a relayout, so the change of reminders alone
    // has to make the kept layout stale.
    setReminders({reminderOn(table)});
    EXPECT_EQ(view.record(), table);
    EXPECT_TRUE(view.currentLayout().badgeBarRect);
    EXPECT_TRUE(view.reminderBadgeRect());
    setReminders({reminderOn(table, false)});
    EXPECT_FALSE(view.currentLayout().badgeBarRect) << "a silenced reminder has no badge";
    EXPECT_FALSE(view.reminderBadgeRect());
}

TEST_F(TableNoteRemindersTest, TheBadgesSitAtTheBarsEndAndFadeWithADragButNotTheBar)
{
    FloatingTable table = tableOfTwoRows();
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = showOnNote(table);
    setReminders({reminderOn(table)});
    view.relayout();
    const QRectF bar = *view.currentLayout().badgeBarRect;
    const QRectF footnote = *view.footnoteBadgeRect();
    const QRectF reminder = *view.reminderBadgeRect();
    // Badges are 18 points square and centred on the bar's height. The last one starts 28 before
    // the bar's end, leaving 10 free; the next is 26 further left, which is 18 plus a gap of 8.
    // With a bar ending at 300 they span 272 to 290 and 246 to 264.
    EXPECT_EQ(footnote, QRectF(bar.right() - 28, bar.center().y() - 9, 18, 18));
    EXPECT_EQ(reminder, footnote.translated(-26, 0));

    const auto rendered = [&] {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // Empty render flags leave out child widgets and the window background, so the image holds
        // what the view itself paints over white.
        view.render(&image, {}, {}, QWidget::RenderFlags());
        return image;
    };
    // The badge rectangles are in the table's coordinates while the image covers the whole widget,
    // so the frame's offset is added before a pixel is read.
    const QPointF origin = view.frameInWidget().topLeft();
    const auto pixel = [&](const QImage &image, const QPointF &at) {
        return image.pixelColor((origin + at).toPoint());
    };
    // A spot near the bar's left end, away from the badges, gives the bare bar's colour to compare
    // with.
    const QPointF plainBar(bar.left() + 40, bar.center().y());
    const QImage shown = rendered();
    EXPECT_NE(pixel(shown, footnote.center()), pixel(shown, plainBar));
    EXPECT_NE(pixel(shown, reminder.center()), pixel(shown, plainBar));

    NoteTitleStrip::of(*textView).fadeFloatingBadgesForDrag(true);
    // The fade runs on the scheduler, so time has to pass before the alpha reaches zero. It is
    // asserted because the pixel comparisons below mean nothing while a badge is still partly
    // visible.
    scheduler.advanceSeconds(1);
    ASSERT_LT(NoteTitleStrip::of(*textView).floatingBadgeDragAlpha(), 0.001);
    const QImage faded = rendered();
    EXPECT_EQ(pixel(faded, footnote.center()), pixel(faded, plainBar));
    EXPECT_EQ(pixel(faded, reminder.center()), pixel(faded, plainBar));
    EXPECT_EQ(pixel(faded, plainBar), pixel(shown, plainBar)) << "the bar stays";

    // Without the footnote the reminder takes the end of the bar.
    FloatingTable plain = view.record();
    plain.footnoteID.reset();
    // The record is changed in the view alone; the reminder still comes from the note, so its
    // badge stays and moves up.
    view.setRecord(plain);
    EXPECT_EQ(*view.reminderBadgeRect(), footnote);
}

TEST_F(TableNoteRemindersTest, TheTablesReminderIsReadAfterItsOtherParts)
{
    FloatingTable table = tableOfTwoRows();
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = showOnNote(table);
    // Asks for the value anew at each call, so a change of reminders shows without any event to
    // the view.
    const auto spoken = [&view] {
        return QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Value);
    };
    const QString without = spoken();
    EXPECT_TRUE(without.endsWith(QStringLiteral("Has footnote"))) << without.toStdString();

    setReminders({reminderOn(table)});
    EXPECT_EQ(spoken(), without + QStringLiteral(", Right-click to silence"));
    setReminders({reminderOn(table, false)});
    // A silenced reminder has no badge but is still read aloud, with the other wording.
    EXPECT_EQ(spoken(), without + QStringLiteral(", Reminders silenced. Right-click to re-enable"));
    // Another object's reminder is not the table's.
    NoteReminder elsewhere = reminderOn(table);
    // Same kind of anchor but another id, so the match has to be made on the id as well.
    elsewhere.anchor->id = QUuid::createUuid();
    setReminders({elsewhere});
    EXPECT_EQ(spoken(), without);
}

} // namespace
