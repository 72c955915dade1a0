/*
 * Checks that a paste which keeps formatting takes the richest clipboard form it can read, and
 * that the result is one undoable edit. The clipboard is filled either by hand through
 * keepFormattingClipboard or by the editor's own copy; pasteKeepingFormatting then runs on a text
 * view, and the text, the bold state and the caret are read back. The clipboard belongs to the
 * whole process, so each test fills it before it pastes.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/TextFormats.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Setting new mime data replaces all that was on the clipboard, so a form left by one case cannot
// be picked up by the next.
void keepFormattingClipboard(const QMap<QLatin1StringView, QByteArray> &formats)
{
    auto *data = new QMimeData;
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        data->setData(it.key(), it.value());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

TEST(PasteKeepingFormattingTest, TheRichestReadableFormKeepsItsFormatting)
{
    const QByteArray rtf = R"({\rtf1\ansi {\b Bold} plain})";
    const QByteArray html = "<b>Bold</b> plain";
    const QByteArray plain = "Bold plain";
    const struct
    {
        const char *name;
        QMap<QLatin1StringView, QByteArray> formats;
        // Expected for the first pasted letter only; the second word must be plain in every case.
        bool boldKept;
    } cases[] = {
        {"other programs' RTF",
         {{ClipboardFormats::rtf, rtf}, {ClipboardFormats::plainText, plain}},
         true},
        {"HTML alone",
         {{ClipboardFormats::html, html}, {ClipboardFormats::plainText, plain}},
         true},
        {"damaged flat RTFD falls back to the RTF",
         {{ClipboardFormats::flatRTFD, "rtfd garbage"}, {ClipboardFormats::rtf, rtf}},
         true},
        {"HTML with an image",
         {{ClipboardFormats::html, "<b>Bold</b><img src=\"x.png\"> plain"}},
         true},
        {"plain text only", {{ClipboardFormats::plainText, plain}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TextViewFixture fixture;
        fixture.type(QStringLiteral("<>"));
        // With the caret between the two brackets, the final text shows that the paste went in at
        // the caret and left both neighbours alone.
        fixture.caret(1);
        keepFormattingClipboard(c.formats);
        fixture.view->pasteChain().pasteKeepingFormatting();
        // The same text is expected for the case with an image, so the image must leave no
        // character behind.
        EXPECT_EQ(fixture.text(), QStringLiteral("<Bold plain>"));
        EXPECT_EQ(TextFormats::isBold(fixture.formatAt(1)), c.boldKept);
        // Index 7 is the "l" of "plain": the bracket is 0, "Bold" is 1 to 4, the space 5 and "p"
        // 6.
        EXPECT_FALSE(TextFormats::isBold(fixture.formatAt(7)));
        // The caret ends behind the pasted text: 1 before it plus 10 pasted characters is 11, with
        // nothing selected.
        EXPECT_EQ(fixture.view->selectedRange(), (TextRange{11, 0}));
    }
}

TEST(PasteKeepingFormattingTest, PastedHtmlReadsNoFileItNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sheet = folder.filePath(QStringLiteral("bold.css"));
    QFile file(sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The sheet would make the pasted span bold, so the bold state tells whether it was loaded.
    file.write("span { font-weight: bold }");
    file.close();

    TextViewFixture fixture;
    keepFormattingClipboard(
        {{ClipboardFormats::html, "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                                      QUrl::fromLocalFile(sheet).toEncoded() +
                                      "\"></head><body><span>word</span></body></html>"}});
    fixture.view->pasteChain().pasteKeepingFormatting();
    EXPECT_EQ(fixture.text(), QStringLiteral("word"));
    EXPECT_FALSE(TextFormats::isBold(fixture.formatAt(1)));
}

TEST(PasteKeepingFormattingTest, OurOwnCopyComesBackFormattedAndUndoesAsOneStep)
{
    TextViewFixture fixture;
    fixture.type(QStringLiteral("big word"));
    fixture.select(0, 3);
    fixture.key(Qt::Key_B, Qt::ControlModifier);
    // Ends the step here so that the later undo takes back the paste and not the bold as well.
    endUndoStep();
    fixture.select(0, 8);
    fixture.view->textClipboard().copyToClipboard();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardFormats::flatRTFD));
    endUndoStep();

    fixture.caret(8);
    fixture.view->pasteChain().pasteKeepingFormatting();
    EXPECT_EQ(fixture.text(), QStringLiteral("big wordbig word"));
    // The copy starts at 8, so 9 is the "i" of the bold "big" and 12 is the "w" of the plain
    // "word".
    EXPECT_TRUE(TextFormats::isBold(fixture.formatAt(9)));
    EXPECT_FALSE(TextFormats::isBold(fixture.formatAt(12)));
    endUndoStep();

    fixture.view->undo();
    EXPECT_EQ(fixture.text(), QStringLiteral("big word"));
    EXPECT_TRUE(TextFormats::isBold(fixture.formatAt(0)));

    fixture.caret(8);
    // The clipboard still holds the formatted copy, so the missing bold comes from the kind of
    // paste and not from the data.
    fixture.view->paste();
    EXPECT_EQ(fixture.text(), QStringLiteral("big wordbig word"));
    EXPECT_FALSE(TextFormats::isBold(fixture.formatAt(9)))
        << "the ordinary paste matches the style";
}

TEST(PasteKeepingFormattingTest, InlineItemsStayBehindTheirRecordsAndTheRestKeepsItsFormatting)
{
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    AttributedText copied;
    copied.append(u"rated ", bold);
    copied.appendAttachment(TextAttachment{AttachmentKind::Rating, {}, {}, {}}, bold);
    copied.append(u" here", {});
    const std::optional<QByteArray> flat = StoredRichText::richTextDataV2(copied);
    ASSERT_TRUE(flat.has_value());

    TextViewFixture fixture;
    keepFormattingClipboard({{ClipboardFormats::flatRTFD, *flat}});
    fixture.view->pasteChain().pasteKeepingFormatting();
    // The attachment sat between "rated " and " here". It leaves no character, so the two spaces
    // meet at 5 and 6, and index 7 is the "h" of the plain part.
    EXPECT_EQ(fixture.text(), QStringLiteral("rated  here"));
    EXPECT_TRUE(TextFormats::isBold(fixture.formatAt(0)));
    EXPECT_FALSE(TextFormats::isBold(fixture.formatAt(7)));
}
