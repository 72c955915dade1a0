/*
 * Runs the actions of a file chip in a note editor: rename, copy, save, drag and preview. Each
 * test builds a ChipEditor, which writes a small stored file per record, then calls the chip
 * controller and reads the outcome from the reported records, the clipboard, the drag's data or
 * the preview panel. After an edit, settle() ends the undo step and runs the due work before the
 * records are read. The clipboard and the preview panel belong to the whole process, so what one
 * test leaves there the next one finds.
 */
#include "FileChipFixture.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/preview/PreviewPanel.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "widgets/InlineTitleEditor.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace {

// A file staged for the clipboard or a drag: one file inside the staging folder holding the
// stored file's bytes.
void expectStagedCopy(const QUrl &url, const ChipEditor &f)
{
    const QFileInfo staged(url.toLocalFile());
    EXPECT_NE(staged.absoluteFilePath(), QFileInfo(f.storedPath(chipA, "pdf")).absoluteFilePath());
    // Both paths are canonical, so links in them cannot cause a mismatch. The added slash keeps
    // out a sibling folder: "/run/ab/f" begins with "/run/a" but not with "/run/a/". A missing
    // file has an empty canonical path and fails here too.
    EXPECT_TRUE(staged.canonicalFilePath().startsWith(
        QFileInfo(PrivateTemporaryRoot::forCurrentUser().path()).canonicalFilePath() + u'/'))
        << staged.filePath().toStdString();
    EXPECT_FALSE(staged.fileName().contains(u'/'));
    QFile file(staged.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // These are the five bytes the ChipEditor constructor writes for each record.
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-"));
}

void renameTo(ChipEditor &f, const QString &typed, Qt::Key ending = Qt::Key_Return)
{
    f.chips().beginRename(chipA);
    InlineTitleEditor *editor = f.chips().filenameEditor();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(editor);
    EXPECT_EQ(f.chips().editingAttachmentID(), chipA);
    editor->setText(typed);
    QTest::keyClick(editor, ending);
    f.settle();
    // Whichever key ended the rename, the editor and the id being edited must both be gone.
    EXPECT_FALSE(f.chips().filenameEditor());
    EXPECT_FALSE(f.chips().editingAttachmentID());
}

} // namespace

TEST(FileChipActionsTest, RenamingKeepsTheFilesExtension)
{
    ChipEditor f(ChipBody().words("x ").chip(chipA), {chipRecord(chipA, "Report.pdf")});
    struct Case
    {
        const char *typed;
        const char *stored;
    };
    // The cases run in order on one chip, each starting from the name the last one left. An ending
    // that matches the record's "pdf" in any case is kept, another ending gets ".pdf" added, outer
    // spaces are cut, and a blank name changes nothing.
    for (const Case &c : {Case{"Budget", "Budget.pdf"}, Case{"Budget.PDF", "Budget.PDF"},
                          Case{"Budget.txt", "Budget.txt.pdf"}, Case{"   ", "Budget.txt.pdf"},
                          Case{"  Plan  ", "Plan.pdf"}}) {
        renameTo(f, QString::fromLatin1(c.typed));
        ASSERT_EQ(f.stored.size(), 1);
        EXPECT_EQ(f.stored.first().filename, QString::fromLatin1(c.stored)) << c.typed;
    }
    renameTo(f, QStringLiteral("Ignored"), Qt::Key_Escape);
    EXPECT_EQ(f.stored.first().filename, QStringLiteral("Plan.pdf")) << "Escape keeps the name";

    // One undo takes back "Plan.pdf", which shows that the Escape before it left no step of its
    // own.
    f.history().undo();
    f.settle();
    EXPECT_EQ(f.stored.first().filename, QStringLiteral("Budget.txt.pdf"));
}

TEST(FileChipActionsTest, TheEditorStartsOnTheNameAndOnlyInAnEditableNote)
{
    ChipEditor f(ChipBody().chip(chipA), {chipRecord(chipA, "report.final.pdf")});
    f.chips().beginRename(chipA);
    ASSERT_TRUE(f.chips().filenameEditor());
    // Only the last extension is cut off, so the inner dot of "report.final" stays.
    EXPECT_EQ(f.chips().filenameEditor()->text(), QStringLiteral("report.final"));
    const QRect box = f.editor.view()->inlineItems().inlineItemBox(0)->toAlignedRect();
    // The editor starts 61 below the top of the chip's box and is 14 high, so it ends at 75, the
    // box's full height.
    EXPECT_EQ(f.chips().filenameEditor()->geometry(), QRect(box.left(), box.top() + 61, 92, 14));
    // The first editor is closed before the read-only check, which would otherwise find it still
    // open.
    f.chips().filenameEditor()->endOnFocusLoss();
    f.settle();

    f.editor.view()->setReadOnly(true);
    f.chips().beginRename(chipA);
    EXPECT_FALSE(f.chips().filenameEditor());
}

// A synced name may name a path: what reaches a folder is one safe file name there.
TEST(FileChipActionsTest, CopySaveAndDragUseASafeName)
{
    ChipEditor f(ChipBody().chip(chipA), {chipRecord(chipA, "../../x")});
    f.chips().copyAttachment(chipA);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->urls().size() == 1);
    expectStagedCopy(copied->urls().first(), f);
    EXPECT_EQ(QFileInfo(copied->urls().first().toLocalFile()).fileName(), QStringLiteral("x"));
    // The private format carries the record's name unchanged, while the staged file's name was
    // reduced to "x".
    EXPECT_EQ(copied->data("com.mirvo.fileAttachmentFilename"), QByteArray("../../x"));

    QString source, suggested;
    // Replacing saveCopy lets the test see the source and the suggested name without a copy being
    // written.
    f.chips().saveCopy = [&](const QString &from, const QString &name, QWidget *) {
        source = from;
        suggested = name;
    };
    f.chips().saveAttachmentCopy(chipA);
    EXPECT_EQ(source, f.storedPath(chipA, "pdf"));
    EXPECT_FALSE(suggested.isEmpty());
    EXPECT_FALSE(suggested.contains(u'/')) << suggested.toStdString();

    const std::unique_ptr<QMimeData> dragged = f.chips().dragMimeData(chipA);
    ASSERT_TRUE(dragged && dragged->urls().size() == 1);
    expectStagedCopy(dragged->urls().first(), f);
    EXPECT_EQ(dragged->data("com.mirvo.fileAttachmentPayload"), QByteArray("1"));
}

TEST(FileChipActionsTest, AChipWithoutItsFileHasNothingToCopyOrDrag)
{
    ChipEditor f(ChipBody().chip(chipA), {chipRecord(chipA, "Budget.pdf")});
    // The record stays while its stored file goes, so the chip is still in the note.
    QFile::remove(f.storedPath(chipA, "pdf"));
    // A known text on the clipboard shows whether the copy left it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.chips().copyAttachment(chipA);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(f.chips().dragMimeData(chipA));
}

TEST(FileChipActionsTest, SpaceOnASelectedChipPreviewsItsFileAndTypesNothing)
{
    ChipEditor f(ChipBody().words("x ").chip(chipA).words(" y"), {chipRecord(chipA, "Budget.pdf")});
    const QString before = f.editor.text();
    // The selection covers exactly the chip's one character, which a typed space would normally
    // replace.
    f.editor.view()->setSelectedRange(TextRange{f.chipPosition(chipA), 1});
    f.editor.type(QStringLiteral(" "));
    EXPECT_EQ(f.editor.text(), before) << "the chip stays";
    ASSERT_TRUE(PreviewPanel::existing());
    EXPECT_TRUE(PreviewPanel::shared().isVisible());
    EXPECT_EQ(PreviewPanel::shared().files(), QStringList{f.storedPath(chipA, "pdf")});
    PreviewPanel::shared().hide();

    // Away from a chip, Space is a space.
    f.editor.caret(0);
    f.editor.type(QStringLiteral(" "));
    EXPECT_EQ(f.editor.text(), u' ' + before);
}
