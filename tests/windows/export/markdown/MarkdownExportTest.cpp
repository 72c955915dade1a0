/*
 * Checks the Markdown export from note to files, and the Markdown text made for the clipboard.
 * Tests call the writer directly, go through the folder panel as a user would, or start from the
 * library with a closed note, then read the folder back from disk. The direct writer works from
 * the note's open window, while the copy also serves closed notes. Both mask redacted text, but
 * only the export writes attachments and links them. Failures must leave the destination empty,
 * which is why hidden entries are listed too.
 */
#include "GeneratedMedia.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "editor/inline/InlineItems.h"
#include "export/ExportFixture.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/richtext/StoredRichText.h"
#include "windows/manager/rooms/shell/ShellFiles.h"
#include "windows/slash/SlashCommands.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Gives the same bytes on each call, so an exported file can be compared with a fresh encoding.
QByteArray pngBytes()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return GeneratedMedia::encodedImage(picture, "PNG");
}

// A file that can't be opened reads as empty, so a missing export shows up as a failed text
// comparison.
QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A folder that doesn't exist gives an empty list as well, so an empty result alone doesn't prove
// that the folder is there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// "Meet at <secret> spot" with "secret" redacted, then an inline picture on a line of its own.
AttributedText redactedTextWithImage()
{
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"Meet at "_s);
    text.append(u"secret"_s, blackout);
    text.append(u" spot\n"_s, {});
    text.appendAttachment({AttachmentKind::Image, u"photo.png"_s, pngBytes(), std::nullopt}, {});
    return text;
}

} // namespace

class MarkdownExportTest : public ExportFixture
{
protected:
    // Hides the fixture's start() so that the reveal hook is set before each desktop starts; the
    // test then finds revealed folders in the list.
    TestDesktop &start(const QList<NoteRecord> &notes)
    {
        adjustShell = [this](TestShell &shell) {
            shell.files.revealFile = [this](const QString &path) {
                revealed.append(path);
            };
        };
        return ExportFixture::start(notes);
    }

    NoteRecord titled(const QString &title, const AttributedText &text, bool open = true)
    {
        NoteRecord record = note(text.text(), {100, 100, 330, 400}, open);
        record.title = title;
        // Made from the same text as the plain version, so the two can't disagree.
        record.richTextDataV2 = StoredRichText::richTextDataV2(text);
        return record;
    }

    // Answers the shown folder panel as a user would: the folder typed and Return, or Cancel.
    void answerFolderPanel(const std::optional<QString> &folder)
    {
        QFileDialog *panel = nullptr;
        ASSERT_TRUE(processEventsUntil(
            [&] { return (panel = shown<QFileDialog>(u"exportFolderPanel"_s)); }));
        // Cancel ends here, without the folder field being touched.
        if (!folder)
            return panel->reject();
        auto *field = panel->findChild<QLineEdit *>(u"fileNameEdit"_s);
        ASSERT_TRUE(field);
        field->setText(*folder);
        QTest::keyClick(field, Qt::Key_Return);
        // A panel that is still open means the typed folder was not accepted.
        EXPECT_FALSE(panel->isVisible());
    }

    // The details of the latest alert, or an empty string when there was none.
    QString failure() const { return alerts.isEmpty() ? QString() : alerts.last().informativeText; }

    QTemporaryDir destination;
    QStringList revealed;
};

TEST_F(MarkdownExportTest, ATakenNameNumbersFolderAndFileAndNoAttachmentsLeaveNoFolder)
{
    const NoteRecord plan = titled(u"Plan"_s, AttributedText(u"Hello"_s));
    TestDesktop &windows = start({plan});
    // An empty folder is enough to take the name.
    ASSERT_TRUE(QDir(destination.path()).mkdir(u"Plan"_s));

    windows.room<NoteExport>().exportNoteAsMarkdownInto(plan.id, destination.path());

    const QString folder = destination.filePath(u"Plan (2)"_s);
    // The Markdown file is the only entry: without pictures no attachments folder is made. The
    // number goes to folder and file, while the heading inside stays "Plan".
    EXPECT_EQ(entries(folder), QStringList{u"Plan (2).md"_s});
    EXPECT_EQ(contents(folder + u"/Plan (2).md"_s), u"# Plan\n\nHello\n"_s);
    // The folder that already had the name is left as it was.
    EXPECT_EQ(entries(destination.filePath(u"Plan"_s)), QStringList());
    EXPECT_EQ(revealed, QStringList{folder});
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(MarkdownExportTest, RedactedTextIsMaskedAndTheInlineImageLiesBeside)
{
    const NoteRecord plan = titled(u"Plan"_s, redactedTextWithImage());
    TestDesktop &windows = start({plan});

    windows.room<NoteExport>().exportNoteAsMarkdownInto(plan.id, destination.path());

    const QString markdown = contents(destination.filePath(u"Plan/Plan.md"_s));
    // "secret" turns into six blocks, one per letter, and the link is relative, so the exported
    // folder can be moved as a whole.
    EXPECT_EQ(markdown,
              u"# Plan\n\nMeet at ██████ spot\n\n![photo.png](attachments/photo.png)\n"_s);
    EXPECT_EQ(entries(destination.filePath(u"Plan/attachments"_s)), QStringList{u"photo.png"_s});
    QFile image(destination.filePath(u"Plan/attachments/photo.png"_s));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    // The picture is written byte for byte, not encoded again.
    EXPECT_EQ(image.readAll(), pngBytes());

    // The copy names the image without linking it and writes nothing.
    const std::expected<QString, NoteCopyFailure> copied =
        windows.room<NoteExport>().markdownTextForCopy(plan.id);
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, u"# Plan\n\nMeet at ██████ spot\n\nphoto.png\n"_s);
    EXPECT_EQ(entries(destination.path()), QStringList{u"Plan"_s});
}

TEST_F(MarkdownExportTest, DividerMarkersGoBeforeTheFirstLine22PointsBelowOrAtTheEnd)
{
    NoteRecord record = titled(QString(), AttributedText(u"one\ntwo\nthree"_s));
    TestDesktop &windows = start({record});
    MirvoTextView *view = windows.noteTextView(record.id);
    ASSERT_NE(view, nullptr);
    QTextCursor second(textEditOf(*view).document()->findBlockByNumber(1));
    // The top of the line "two", which sets the boundary for the divider positions below.
    const double secondTop = textEditOf(*view).cursorRect(second).top();
    ASSERT_GT(secondTop, 22);

    FloatingDivider divider;
    // A marker goes before the first line whose top is at least 22 points below the divider. If
    // "two" starts at 30, a divider at 8 just reaches it (8 + 22 = 30), while one at 9 needs 31
    // and goes before "three". The last lies below all lines and ends up after the text.
    for (double y : {secondTop - 22, secondTop - 21, 100000.0}) {
        divider.y = y;
        // Added to the local record only; the function works from the record it is given.
        record.floatingDividers.append(divider);
    }
    const AttributedText text = InlineItems::of(*view).contentWithInlineMarkers();
    EXPECT_EQ(windows.room<NoteExport>().insertingDividerMarkers(text, record).text(),
              u"one\n\uFDD0\ntwo\n\uFDD0\nthree\n\uFDD0"_s);
    // The lines of another text say nothing of where this one's go.
    const AttributedText other(u"one\ntwo\nthree!"_s);
    // One extra character is enough: line positions come from the editor, so a text that differs
    // from the editor's is returned unchanged.
    EXPECT_EQ(windows.room<NoteExport>().insertingDividerMarkers(other, record), other);
}

TEST_F(MarkdownExportTest, TheFolderPanelOfThePanelAndInsertMenusExportsOnlyWhenAccepted)
{
    const NoteRecord plan = titled(u"Plan"_s, AttributedText(u"Hello"_s));
    TestDesktop &windows = start({plan});

    windows.room<NoteExport>().exportMarkdown(plan.id);
    // Cancelling must write nothing.
    answerFolderPanel(std::nullopt);
    EXPECT_EQ(entries(destination.path()), QStringList());

    windows.room<NoteExport>().exportMarkdown(plan.id);
    answerFolderPanel(destination.path());
    // The caller owns the menu, so it is held until the end of the test.
    std::unique_ptr<QMenu> insertMenu(windows.room<SlashCommands>().makeSlashExportMenu(plan.id));
    // value() gives null for a missing index, which the next line catches.
    QAction *markdown = insertMenu->actions().value(1);
    ASSERT_TRUE(markdown && markdown->isEnabled());
    ASSERT_EQ(markdown->text(), u"Markdown"_s);
    markdown->trigger();
    answerFolderPanel(destination.path());

    EXPECT_EQ(entries(destination.path()), (QStringList{u"Plan"_s, u"Plan (2)"_s}));
    EXPECT_EQ(entries(destination.filePath(u"Plan (2)"_s)), QStringList{u"Plan (2).md"_s});
    EXPECT_EQ(revealed, (QStringList{destination.filePath(u"Plan"_s),
                                     destination.filePath(u"Plan (2)"_s)}));
    // Cancelled and accepted exports must both give up their pending count.
    EXPECT_TRUE(windows.room<NoteExport>().pendingExportCounts.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(MarkdownExportTest, AClosedNoteExportsFromTheLibraryThroughAWindowThatThenCloses)
{
    const NoteRecord plan = titled(u"Plan"_s, AttributedText(u"Hello"_s), false);
    TestDesktop &windows = start({plan});
    windows.room<NoteExport>().exportFromLibrary(plan.id);
    // The format menu comes only after a delay, which the fake scheduler skips.
    scheduler.advanceSeconds(NoteExport::exportMenuDelaySeconds);
    QMenu *menu = nullptr;
    ASSERT_TRUE(processEventsUntil([&] { return (menu = shown<QMenu>(u"exportFormatMenu"_s)); }));
    QAction *markdown = menu->actions().value(1);
    ASSERT_TRUE(markdown);
    // Hidden before the action is triggered, in the order in which a menu closes and then acts on
    // a real click.
    menu->hide();
    markdown->trigger();
    // The choice is carried out through the scheduler, so the folder panel appears only after
    // this.
    scheduler.runDue();

    answerFolderPanel(destination.path());
    EXPECT_EQ(contents(destination.filePath(u"Plan/Plan.md"_s)), u"# Plan\n\nHello\n"_s);
    // The window was opened for the export alone, so it must be gone afterwards, and the note's
    // identifier with it from the list of such windows.
    EXPECT_FALSE(windows.window(plan.id));
    EXPECT_TRUE(windows.room<NoteExport>().exportOnlyNoteIDs.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(MarkdownExportTest, FailuresAreReportedAndLeaveNothingBehind)
{
    const NoteRecord closed = titled(u"Closed"_s, AttributedText(u"text"_s), false);
    NoteRecord locked = titled(u"Locked"_s, AttributedText(u"text"_s), false);
    locked.isLocked = true;
    TestDesktop &windows = start({closed, locked});

    // The note exists but has no window to read from. Through the library the same kind of note
    // exports, because a window is opened for it first.
    windows.room<NoteExport>().exportNoteAsMarkdownInto(closed.id, destination.path());
    EXPECT_EQ(failure(), u"Couldn't safely read the note’s formatted text."_s);
    windows.room<NoteExport>().exportNoteAsMarkdownInto(Identifier::make(), destination.path());
    EXPECT_EQ(failure(), u"Couldn't capture the note."_s);
    windows.room<NoteExport>().exportNoteAsMarkdownInto(locked.id, destination.path());
    EXPECT_EQ(failure(), u"Unlock the note before exporting."_s);
    // None of the three failures may leave a folder, not even an empty one.
    EXPECT_EQ(entries(destination.path()), QStringList());

    // The parent folder doesn't exist. This closed note failed on its text above but now fails on
    // the folder, so the folder is made before the text is read and has to be removed when the
    // reading fails.
    windows.room<NoteExport>().exportNoteAsMarkdownInto(closed.id, destination.filePath(u"gone"_s));
    // Only the beginning is compared, as the details after the line break can vary.
    EXPECT_TRUE(failure().startsWith(u"Couldn't create the export folder.\n"_s));
    // One alert for each of the four attempts.
    ASSERT_EQ(alerts.size(), 4);
    EXPECT_EQ(alerts.last().message, u"Export Failed"_s);
    EXPECT_TRUE(revealed.isEmpty());
}

TEST_F(MarkdownExportTest, TheCopyRefusesLockedNotesAndDropsAPlaceholderTitleFromItsCopyOnly)
{
    const NoteRecord untitled = titled(u"Untitled 2"_s, AttributedText(u"body"_s), false);
    NoteRecord locked = titled(u"Locked"_s, AttributedText(u"text"_s), false);
    locked.isLocked = true;
    TestDesktop &windows = start({untitled, locked});

    // No heading is written for a placeholder title, and the copy needs no open window.
    EXPECT_EQ(windows.room<NoteExport>().markdownTextForCopy(untitled.id), u"body\n"_s);
    EXPECT_EQ(stored(untitled.id).title, u"Untitled 2"_s);
    // The reasons come back as values, so a caller can tell a locked note from a missing one.
    EXPECT_EQ(windows.room<NoteExport>().markdownTextForCopy(locked.id),
              std::unexpected(NoteCopyFailure::locked));
    EXPECT_EQ(windows.room<NoteExport>().markdownTextForCopy(Identifier::make()),
              std::unexpected(NoteCopyFailure::noteMissing));
}

TEST_F(MarkdownExportTest, LinkedNotesReadTheirTitlesFromTheStore)
{
    // The spaces around the title are there to show that the list entry is trimmed.
    const NoteRecord budget = titled(u"  Budget "_s, AttributedText(u"sums"_s), false);
    NoteRecord plan = titled(u"Plan"_s, AttributedText(u"Hello"_s), false);
    FloatingNoteReference linked, gone;
    linked.id = Identifier::make();
    linked.targetNoteID = budget.id;
    gone.id = Identifier::make();
    // No note has this identifier, so the link has no title to read.
    gone.targetNoteID = Identifier::make();
    plan.floatingNoteReferences = {linked, gone};
    TestDesktop &windows = start({budget, plan});

    const std::expected<QString, NoteCopyFailure> copied =
        windows.room<NoteExport>().markdownTextForCopy(plan.id);
    ASSERT_TRUE(copied);
    // The missing target still gets a line, under the name "Untitled note", and is not dropped
    // from the list.
    EXPECT_TRUE(copied->contains(u"### Linked Notes\n\n- Budget\n- Untitled note\n"_s)) << copied->toStdString();
}
