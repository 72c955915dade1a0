/*
 * Follows checklists through copy and paste. In the text a checklist is a single marker character
 * that names its record by id, while the records travel in a clipboard format of their own.
 * Writing picks the records whose markers lie in the copied range, reading returns them, and
 * adopting gives them new ids and points the pasted markers at these. The last test takes the
 * whole path through a view, its clipboard and its paste chain.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistClipboard.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "model/values/Identifier.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

InlineChecklist checklistNamed(const QString &row)
{
    InlineChecklist checklist;
    checklist.id = Identifier::make();
    checklist.items = {InlineChecklistItem::make(row)};
    // The footnote id is there so that the adoption test can show a copy losing it.
    checklist.items[0].footnoteID = Identifier::make();
    return checklist;
}

// Appends one marker character. The attributes come by value, so adding the id leaves the caller's
// set as it was.
void appendChecklist(AttributedText &text, const QUuid &id, TextAttributes attributes = {})
{
    attributes.set(TextAttribute::ChecklistId, Identifier::text(id));
    text.appendAttachment(TextAttachment{AttachmentKind::Checklist, {}, {}, {}}, attributes);
}

} // namespace

TEST(InlineChecklistClipboardTest, ACopyCarriesTheRecordsOfTheChecklistsItHolds)
{
    const InlineChecklist first = checklistNamed(QStringLiteral("one"));
    const InlineChecklist second = checklistNamed(QStringLiteral("two"));
    const InlineChecklist hidden = checklistNamed(QStringLiteral("secret"));
    // Positions in the note: "a" 0, first 1, "b" 2, second 3, hidden 4.
    AttributedText note(u"a");
    appendChecklist(note, first.id);
    note.append(u"b", {});
    appendChecklist(note, second.id);
    TextAttributes redacted;
    redacted.set(TextAttribute::Blackout, qint64(1));
    appendChecklist(note, hidden.id, redacted);
    const QList<InlineChecklist> records{first, second, hidden};

    QMimeData firstOnly;
    // A range is a start and a length, so this one covers positions 0 to 2 and only the first
    // marker.
    InlineChecklistClipboard::write(firstOnly, note, TextRange{0, 3}, records);
    EXPECT_EQ(InlineChecklistClipboard::read(firstOnly), QList<InlineChecklist>{first});

    QMimeData whole;
    InlineChecklistClipboard::write(whole, note, TextRange{0, note.length()}, records);
    EXPECT_EQ(InlineChecklistClipboard::read(whole), (QList<InlineChecklist>{first, second}))
        << "a redacted checklist's record stays behind";

    QMimeData none;
    // This range holds just "b". The next starts at the redacted marker and runs past the end of
    // the note at 5. With no record to carry, the format is left off altogether instead of holding
    // an empty list.
    InlineChecklistClipboard::write(none, note, TextRange{2, 1}, records);
    InlineChecklistClipboard::write(none, note, TextRange{4, 9}, records);
    EXPECT_FALSE(none.hasFormat(InlineChecklistClipboard::format));

    QMimeData damaged;
    // Data that does not parse gives an empty list, not an error or part of a list.
    damaged.setData(InlineChecklistClipboard::format, "[{\"items\": 3}, 7, {]");
    EXPECT_TRUE(InlineChecklistClipboard::read(damaged).isEmpty());
}

TEST(InlineChecklistClipboardTest, PastedChecklistsAreCopiesUnderNewIds)
{
    const InlineChecklist carried = checklistNamed(QStringLiteral("one"));
    AttributedText pasted(u"x");
    appendChecklist(pasted, carried.id);
    // Two markers of one id share a single copy, so one record is adopted and both markers name
    // it.
    appendChecklist(pasted, carried.id);
    const Date now(1234);
    const auto adoption = InlineChecklistClipboard::adopt(pasted, {carried}, now);
    ASSERT_EQ(adoption.checklists.size(), 1);
    const InlineChecklist &copy = adoption.checklists.first();
    EXPECT_NE(copy.id, carried.id);
    EXPECT_EQ(copy.items[0].text, QStringLiteral("one"));
    EXPECT_EQ(copy.items[0].footnoteID, std::nullopt);
    EXPECT_EQ(copy.createdAt, now);
    EXPECT_EQ(InlineChecklistClipboard::checklistAt(adoption.text, 1), copy.id);
    EXPECT_EQ(InlineChecklistClipboard::checklistAt(adoption.text, 2), copy.id);
    // Adoption changes the ids the markers carry, not the characters, so positions in the pasted
    // text still hold.
    EXPECT_EQ(adoption.text.text(), pasted.text());

    // Without a record to copy, the marker keeps the id it came with and nothing is adopted.
    const auto stranger = InlineChecklistClipboard::adopt(pasted, {}, now);
    EXPECT_TRUE(stranger.checklists.isEmpty());
    EXPECT_EQ(InlineChecklistClipboard::checklistAt(stranger.text, 1), carried.id);
}

TEST(InlineChecklistClipboardTest, CopyAndPasteKeepingFormattingBringsACopyOfTheChecklist)
{
    TextViewFixture f;
    const InlineChecklist original = checklistNamed(QStringLiteral("Milk"));
    AttributedText text(u"List ");
    appendChecklist(text, original.id);
    TextDocumentBridge::setContent(*f.view->document(), text);
    // The content was written straight into the document, so the view is told before the records
    // are handed over.
    f.view->documentReplaced();
    ChecklistController &controller = f.view->inlineChecklistHost().checklistController();
    controller.setChecklists({original});
    QList<QList<InlineChecklist>> reported;
    controller.onChange = [&reported](const QList<InlineChecklist> &list) {
        reported.append(list);
    };

    // "List " takes 0 to 4 and the marker 5, so this selects both.
    f.select(0, 6);
    f.view->textClipboard().copyToClipboard();
    f.caret(6);
    f.view->pasteChain().pasteKeepingFormatting();

    EXPECT_EQ(f.text(), QStringLiteral("List \uFFFCList \uFFFC"));
    ASSERT_EQ(controller.checklists().size(), 2);
    const InlineChecklist &copy = controller.checklists().last();
    EXPECT_NE(copy.id, original.id);
    EXPECT_EQ(copy.items[0].text, QStringLiteral("Milk"));
    // The paste starts at 6, which puts its marker at 6 + 5 = 11.
    EXPECT_EQ(controller.characterPositions(copy.id), QList<qsizetype>{11});
    EXPECT_EQ(controller.characterPositions(original.id), QList<qsizetype>{5});
    EXPECT_EQ(reported.size(), 1);

    // Rich text naming a checklist whose record did not come along brings no checklist.
    AttributedText named(u"!");
    appendChecklist(named, Identifier::make());
    // The clipboard takes ownership in setMimeData, hence the plain new without a delete. Only the
    // rich text is set, not the checklist format.
    auto *bare = new QMimeData;
    bare->setData(ClipboardFormats::flatRTFD, RtfdCodec::write(named)->serialized());
    QGuiApplication::clipboard()->setMimeData(bare);
    f.caret(f.view->textLength());
    f.view->pasteChain().pasteKeepingFormatting();
    // Only "!" arrives: the marker character itself is dropped as well.
    EXPECT_EQ(f.text(), QStringLiteral("List \uFFFCList \uFFFC!"));
    EXPECT_EQ(controller.checklists().size(), 2);
}
