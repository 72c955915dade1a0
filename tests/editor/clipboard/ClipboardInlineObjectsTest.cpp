/*
 * Drives a real editor through copy, cut, paste, undo and drop with a code block card and a file
 * chip in the note, and checks that text, records and stored files stay in step.
 * NoteWithCardAndChip plays the editor's host: it hands in the body and the records, and the
 * editor's callbacks write changed lists back into its fields. Those reports come through the
 * scheduler, so a test calls settle() after an edit before it reads blocks or chips; the text can
 * be read at once.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/MirvoTextView.h"
#include "inline/files/FileChipFixture.h"
#include "model/richtext/rtf/RtfdCodec.h"
#include "objects/code/CodeBlockController.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Fixed, so that a test can tell the original block from a pasted copy, which gets a new id.
const QUuid clipboardCardID = QUuid::fromString(u"0C0C0C0C-0000-4000-8000-0000000000C1");

CodeSnippet clipboardBlock()
{
    CodeSnippet block;
    block.id = clipboardCardID;
    block.code = QStringLiteral("print(1)");
    block.language = QStringLiteral("Python");
    return block;
}

// "Plan ", a code block card, a line break, a chip of a PDF, " end": what the bridge loads from
// the store, the lists' reports landing in `blocks` and `chips`, the stored files in a folder.
class NoteWithCardAndChip
{
public:
    NoteWithCardAndChip()
        : chips{chipRecord(chipA, QStringLiteral("Quarterly.pdf"))}, blocks{clipboardBlock()},
          editor(body().text(), [this](RichTextEditor &value) {
              value.richTextDataV2 = StoredRichText::richTextDataV2(body());
              value.codeBlocks = blocks;
              value.onCodeBlocksChange = [this](const QList<CodeSnippet> &list) { blocks = list; };
              value.fileAttachments = chips;
              value.onFileAttachmentsChange = [this](const QList<FileAttachment> &list) {
                  chips = list;
              };
              // Paths are built from the id, so the file of a pasted chip can be found by the id
              // of its new record.
              value.fileAttachmentSidecarURL = [this](const QUuid &id, const QString &extension) {
                  return storedPath(id, extension);
              };
          })
    {
        // These few bytes are what a later test expects to find in the copied file.
        QFile file(storedPath(chipA, QStringLiteral("pdf")));
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-");
        // Runs what loading has scheduled, so that a test starts with nothing pending.
        editor.scheduler.runDue();
    }

    // Static because the initializer list calls it for the plain text; the rich data comes from it
    // too, so the two forms agree.
    static AttributedText body()
    {
        AttributedText text(u"Plan ");
        TextAttributes card;
        // The text holds only the block's id. The code is in the record in blocks, and the same id
        // has to stand in both.
        card.set(TextAttribute::CodeBlockId, Identifier::text(clipboardCardID));
        text.appendAttachment(TextAttachment{.kind = AttachmentKind::CodeBlock}, card);
        text.append(u"\n", {});
        text.append(ChipBody().chip(chipA).words(QStringLiteral(" end")).text);
        return text;
    }

    QString storedPath(const QUuid &id, const QString &extension) const
    {
        return QDir(folder.path()).filePath(Identifier::text(id) + u'.' + extension);
    }
    MirvoTextView &view() const { return *editor.view(); }
    void press(Qt::Key key) { editor.key(key, Qt::ControlModifier); }
    // Ends the step and lets the lists' reports arrive.
    void settle()
    {
        // The step is closed first, so the next edit becomes an undo step of its own.
        endUndoStep();
        editor.scheduler.runDue();
    }
    // The ids the cards and chips of the text name, in text order.
    QList<QUuid> cardIDs() const
    {
        QList<QUuid> ids;
        for (const auto &card :
             InlineItemText::characters(*view().document(), AttachmentKind::CodeBlock))
            ids.append(card.id);
        return ids;
    }
    QList<QUuid> chipIDsInText() const
    {
        return chipIDs(view().fileAttachmentController().attachmentsInTextOrder());
    }

    // The order of these fields matters: the editor's setup reads chips and blocks and its
    // callbacks write to them, so editor comes last, to be built after them and destroyed before
    // them.
    QTemporaryDir folder;
    QList<FileAttachment> chips;
    QList<CodeSnippet> blocks;
    EditorFixture editor;
};

// Fetched anew on each call, since the object belongs to the clipboard and may be gone once the
// contents change.
const QMimeData &clipboardContents()
{
    return *QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

} // namespace

TEST(ClipboardInlineObjectsTest, CutAndPasteBringBackTheCodeBlockAndTheChipWithItsFile)
{
    NoteWithCardAndChip f;
    const QString original = f.editor.text();
    const QString pdf = f.storedPath(chipA, QStringLiteral("pdf"));

    f.press(Qt::Key_A);
    f.press(Qt::Key_X);
    // Other programs get the code, and the file for a file manager to paste.
    EXPECT_EQ(clipboardContents().text(), QStringLiteral("Plan print(1)\n end"));
    // The chip adds nothing to the plain text. Its file goes out under the stored path, not as a
    // renamed copy.
    EXPECT_EQ(clipboardContents().urls(), QList<QUrl>{QUrl::fromLocalFile(pdf)});
    EXPECT_TRUE(f.editor.text().isEmpty());
    f.settle();
    // The records leave the lists only with the reports, after the text is already empty.
    EXPECT_TRUE(f.blocks.isEmpty());
    EXPECT_TRUE(f.chips.isEmpty());

    f.press(Qt::Key_V);
    f.settle();
    EXPECT_EQ(f.editor.text(), original);
    ASSERT_EQ(f.blocks.size(), 1);
    EXPECT_NE(f.blocks[0].id, clipboardCardID) << "a pasted block is a copy of its own";
    CodeSnippet sameBlock = f.blocks[0];
    // With the old id put back, plain equality compares all the other members of the block.
    sameBlock.id = clipboardCardID;
    EXPECT_EQ(sameBlock, clipboardBlock());
    EXPECT_EQ(f.cardIDs(), QList<QUuid>{f.blocks[0].id});
    // The cut chip was nowhere any more: it comes back as itself, with its stored file.
    EXPECT_EQ(f.chips, QList<FileAttachment>{chipRecord(chipA, QStringLiteral("Quarterly.pdf"))});
    EXPECT_EQ(f.chipIDsInText(), QList<QUuid>{chipA});
    EXPECT_TRUE(QFileInfo(pdf).isFile());

    // One undo takes the paste away with both records.
    noteHistory(f.view()).undo();
    f.settle();
    // Empty and not the original text: settle() closed the cut's step before the paste, so the
    // undo takes back the paste alone.
    EXPECT_TRUE(f.editor.text().isEmpty());
    EXPECT_TRUE(f.blocks.isEmpty());
    EXPECT_TRUE(f.chips.isEmpty());
}

TEST(ClipboardInlineObjectsTest, APastedCopyBesideItsOriginalGetsIdsAndAFileOfItsOwn)
{
    NoteWithCardAndChip f;
    // A lone card copies as its code.
    f.view().setSelectedRange(TextRange{5, 1});
    // The range starts at 5 because "Plan " fills positions 0 to 4; the card is the one character
    // after it.
    f.press(Qt::Key_C);
    EXPECT_EQ(clipboardContents().text(), QStringLiteral("print(1)"));

    f.press(Qt::Key_A);
    f.press(Qt::Key_C);
    // Moving the caret to the end also drops the selection, so the paste adds to the note instead
    // of replacing it. The originals stay, and their ids are taken.
    f.editor.caret(f.view().textLength());
    f.press(Qt::Key_V);
    f.settle();

    ASSERT_EQ(f.blocks.size(), 2);
    EXPECT_EQ(f.blocks[0].id, clipboardCardID);
    EXPECT_NE(f.blocks[1].id, clipboardCardID);
    EXPECT_EQ(f.blocks[1].code, QStringLiteral("print(1)"));
    EXPECT_EQ(f.cardIDs(), (QList<QUuid>{clipboardCardID, f.blocks[1].id}));
    ASSERT_EQ(f.chips.size(), 2);
    const FileAttachment &copy = f.chips[1];
    EXPECT_EQ(f.chips[0].id, chipA);
    EXPECT_NE(copy.id, chipA);
    EXPECT_EQ(copy.filename, QStringLiteral("Quarterly.pdf"));
    EXPECT_EQ(f.chipIDsInText(), (QList<QUuid>{chipA, copy.id}));
    // The copy has a file under its own id with the same bytes, so the two chips do not share one.
    QFile copied(f.storedPath(copy.id, QStringLiteral("pdf")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("%PDF-"));
}

TEST(ClipboardInlineObjectsTest, NoteTextDroppedOnANoteLandsAsItsPaste)
{
    NoteWithCardAndChip f;
    const QString original = f.editor.text();
    f.press(Qt::Key_A);
    f.press(Qt::Key_C);
    // What a drag of the selection carries is what the copy did, the chip's file among it.
    QMimeData dragged;
    // Copied format by format into an object of the test's own, as the clipboard keeps its data.
    for (const QString &format : clipboardContents().formats())
        dragged.setData(format, clipboardContents().data(format));
    ASSERT_EQ(dragged.urls().size(), 1);

    f.editor.caret(f.view().textLength());
    QWidget *viewport = f.view().viewport();
    // Near the bottom edge, below the text, so that the drop lands at the end and the result is
    // the original text twice.
    const QPoint below(viewport->width() / 2, viewport->height() - 4);
    // Enter, move and drop are sent in the order of a real drag, as a widget may take a drop only
    // after it has accepted the drag.
    QDragEnterEvent enter(below, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(below, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(below, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    f.settle();

    EXPECT_EQ(f.editor.text(), original + original);
    ASSERT_EQ(f.blocks.size(), 2);
    EXPECT_EQ(f.blocks[1].language, QStringLiteral("Python"));
    EXPECT_EQ(f.cardIDs(), (QList<QUuid>{clipboardCardID, f.blocks[1].id}));
    ASSERT_EQ(f.chips.size(), 2) << "a chip with its record, not the file dropped as a new one";
    EXPECT_EQ(f.chips[1].filename, QStringLiteral("Quarterly.pdf"));
    EXPECT_TRUE(QFileInfo(f.storedPath(f.chips[1].id, QStringLiteral("pdf"))).isFile());
}

TEST(ClipboardInlineObjectsTest, CardsAndChipsWhoseRecordsDoNotReadAreNotPasted)
{
    NoteWithCardAndChip f;
    f.press(Qt::Key_A);
    // The note is emptied first, so whatever is in the text and the lists at the end came from the
    // paste.
    f.view().textClipboard().cutToClipboard();
    f.settle();
    AttributedText damaged(u"x");
    // A lone brace is not a complete JSON object, so no block can be read from it.
    damaged.appendAttachment(TextAttachment{AttachmentKind::CodeBlock, {}, QByteArray("{"), {}},
                             {});
    damaged.appendAttachment(TextAttachment{AttachmentKind::File,
                                            StoredRichText::fileMarkerName(chipB),
                                            QByteArray(1, '\0'), std::nullopt},
                             {});
    damaged.append(u"y", {});
    // Made with new and not deleted here, because setMimeData takes ownership.
    auto *data = new QMimeData;
    // The same as the rich text without its two attachments, so both forms agree on the words.
    data->setText(QStringLiteral("xy"));
    data->setData(ClipboardFormats::inlineObjectsRichText, RtfdCodec::write(damaged)->serialized());
    QGuiApplication::clipboard()->setMimeData(data);

    f.press(Qt::Key_V);
    f.settle();
    EXPECT_EQ(f.editor.text(), QStringLiteral("xy"));
    EXPECT_TRUE(f.blocks.isEmpty());
    EXPECT_TRUE(f.chips.isEmpty());
}
