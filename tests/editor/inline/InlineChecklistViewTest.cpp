/*
 * Tests how a checklist that stands in the text as a single character is measured, drawn and
 * redrawn from its record. Text and record arrive separately: loadWithChecklist puts a character
 * carrying an id into the document, and setChecklists then hands the controller the record with
 * that id. The results are read from the controller's layouts, from the height of the laid-out
 * line and from pixels grabbed off the viewport. The helpers count on the checklist being alone in
 * the second paragraph, so another text would need other helpers.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <gtest/gtest.h>

namespace {

// Each call makes a fresh id, so a second call gives a checklist the controller does not know; the
// record-change test relies on that.
InlineChecklist shoppingList()
{
    InlineChecklist checklist;
    checklist.id = QUuid::createUuid();
    checklist.items = {InlineChecklistItem::make(QStringLiteral("Milk")),
                       InlineChecklistItem::make(QStringLiteral("Eggs"))};
    return checklist;
}

// "Shopping\n", the checklist's character, "\nDone".
void loadWithChecklist(MirvoTextView &view, const QUuid &id)
{
    AttributedText text;
    text.append(u"Shopping\n", {});
    TextAttributes item;
    // This id ties the character to the record that setChecklists brings later.
    item.set(TextAttribute::ChecklistId, id.toString(QUuid::WithoutBraces).toUpper());
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, item);
    text.append(u"\nDone", {});
    TextDocumentBridge::setContent(*view.document(), text);
    // The content went straight into the document, so the view is told about it afterwards.
    view.documentReplaced();
}

// The rectangle the checklist's line takes in the viewport.
QRectF checklistLine(const MirvoTextView &view)
{
    // Blocks count from 0: "Shopping" is block 0, the checklist's character block 1 and "Done"
    // block 2.
    const QTextBlock block = view.document()->findBlockByNumber(1);
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout->lineAt(0);
    // A line's position is relative to its layout, so the layout's own position is added.
    return QRectF(layout->position() + line.position(), QSizeF(line.width(), line.height()));
}

// Pixels inside `area` that differ from the viewport's colour at its top-left corner.
int paintedPixels(MirvoTextView &view, const QRect &area)
{
    // The area's coordinates are used directly as pixel indexes, which holds for a device pixel
    // ratio of 1.
    const QImage image = view.viewport()->grab().toImage();
    // Nothing may be drawn at this pixel, since each other pixel is compared with it.
    const QColor background = image.pixelColor(1, 1);
    int painted = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            painted += image.pixelColor(x, y) != background ? 1 : 0;
    }
    return painted;
}

} // namespace

TEST(InlineChecklistViewTest, TheCharacterTakesItsChecklistsSizeAndDrawsIt)
{
    TextViewFixture f;
    f.area.resize(400, 400);
    const InlineChecklist checklist = shoppingList();
    ChecklistController &controller = f.view->inlineChecklistHost().checklistController();
    loadWithChecklist(*f.view, checklist.id);

    // Without its record the character keeps a place and draws nothing.
    EXPECT_GE(checklistLine(*f.view).height(), 80);
    const int emptyLine = paintedPixels(*f.view, checklistLine(*f.view).toAlignedRect());
    EXPECT_EQ(emptyLine, 0);

    // Nothing asks for a layout between this call and cachedLayout, so the arrival of the record
    // must itself cause the measuring.
    controller.setChecklists({checklist});
    const ChecklistLayout *layout = controller.cachedLayout(checklist.id);
    ASSERT_NE(layout, nullptr) << "the record's arrival laid the character out again";
    EXPECT_EQ(layout->rows.size(), 2);
    // The width is 84% of the layout width less 6, held between 220 and 720. A layout width of 306
    // gives 300 * 0.84 = 252; one of 106 gives 84, which is raised to 220.
    EXPECT_DOUBLE_EQ(layout->width,
                     std::clamp((f.view->floatingLayoutWidth() - 6) * 0.84, 220.0, 720.0));
    // The line is read again because the record may have made it taller than the empty place
    // measured above.
    const QRectF line = checklistLine(*f.view);
    EXPECT_GE(line.height(), layout->height);
    EXPECT_GT(paintedPixels(*f.view, line.toAlignedRect()), 200);
}

TEST(InlineChecklistViewTest, ARecordChangeRedrawsWithoutTouchingTheTextOrItsHistory)
{
    TextViewFixture f;
    f.area.resize(400, 400);
    InlineChecklist checklist = shoppingList();
    ChecklistController &controller = f.view->inlineChecklistHost().checklistController();
    loadWithChecklist(*f.view, checklist.id);
    controller.setChecklists({checklist});
    QList<QList<InlineChecklist>> reported;
    controller.onChange = [&reported](const QList<InlineChecklist> &list) {
        reported.append(list);
    };
    // Taken after the load and setChecklists, so a difference later on can only come from
    // replaceChecklist.
    const int steps = noteHistory(*f.view).stepCount();
    const qint64 stamp = f.view->contentChangeStamp();
    const double heightBefore = checklistLine(*f.view).height();

    // The copy keeps its id, by which replaceChecklist finds the record to replace.
    InlineChecklist toggled = checklist;
    toggled.items = *InlineChecklist::toggledItems(checklist.items[0].id, checklist.items, false);
    toggled.items.append(InlineChecklistItem::make(QStringLiteral("Bread")));
    ASSERT_TRUE(controller.replaceChecklist(toggled));

    // One report holding the whole list, here a single checklist; a second report or a partial
    // list would fail.
    EXPECT_EQ(reported, (QList<QList<InlineChecklist>>{{toggled}}));
    const ChecklistLayout *layout = controller.cachedLayout(checklist.id);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->rows.size(), 3);
    EXPECT_TRUE(layout->rows[0].isChecked);
    EXPECT_GT(checklistLine(*f.view).height(), heightBefore) << "the new row takes room";
    // A record is not part of the text, so neither the undo steps nor the content stamp may move.
    EXPECT_EQ(noteHistory(*f.view).stepCount(), steps);
    EXPECT_EQ(f.view->contentChangeStamp(), stamp);

    EXPECT_FALSE(controller.replaceChecklist(shoppingList())) << "an unknown id changes nothing";
    EXPECT_EQ(reported.size(), 1);
}

TEST(InlineChecklistViewTest, AFontChangeMeasuresTheRowsAgain)
{
    TextViewFixture f;
    const InlineChecklist checklist = shoppingList();
    ChecklistController &controller = f.view->inlineChecklistHost().checklistController();
    loadWithChecklist(*f.view, checklist.id);
    controller.setChecklists({checklist});
    // Both calls ask for the same width of 300, so a greater height can only come from the font.
    const double before = controller.layout(checklist.id, 300)->height;
    f.view->setBaseFontSize(36);
    f.view->setBaseFont(f.view->baseFont());
    EXPECT_GT(controller.layout(checklist.id, 300)->height, before);
}

TEST(InlineChecklistViewTest, TheSelectedChecklistShowsItsGrip)
{
    TextViewFixture f;
    f.area.resize(400, 400);
    const InlineChecklist checklist = shoppingList();
    ChecklistController &controller = f.view->inlineChecklistHost().checklistController();
    loadWithChecklist(*f.view, checklist.id);
    controller.setChecklists({checklist});
    const QRectF line = checklistLine(*f.view);
    const ChecklistLayout *layout = controller.cachedLayout(checklist.id);
    ASSERT_NE(layout, nullptr);
    // A 10 by 10 area that begins 18 in from the right and bottom edges and so ends 8 before them.
    // With a line at (0, 30) and a layout of 252 by 100 it begins at (234, 112).
    const QRect grip =
        QRectF(line.left() + layout->width - 18, line.top() + layout->height - 18, 10, 10)
            .toAlignedRect();
    // The same area is grabbed before and after the selection, so whatever the checklist draws
    // there anyway cancels out.
    const QImage before = f.view->viewport()->grab().toImage();
    controller.setSelectedID(checklist.id);
    const QImage after = f.view->viewport()->grab().toImage();
    int changed = 0;
    for (int y = grip.top(); y <= grip.bottom(); ++y) {
        for (int x = grip.left(); x <= grip.right(); ++x)
            changed += before.pixelColor(x, y) != after.pixelColor(x, y) ? 1 : 0;
    }
    // Three such dots cover 27 points, so 9 asks for a third of them to differ.
    EXPECT_GE(changed, 9) << "three dots of 3 by 3 points";
}
