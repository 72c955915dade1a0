/*
 * Tests the whole path from a note's attributed text to its Markdown document, with an inline
 * image, a blackout and written files together. The same input is rendered with and without an
 * attachments folder.
 */
#include "model/export/markdown/MarkdownBlackout.h"
#include "model/export/markdown/MarkdownDocument.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MarkdownDocumentTest, NamesTheBodyUsedAreNotListedAgainAndTheRestAreInTheirOrder)
{
    NoteRecord note;
    note.title = u"Trip"_s;
    TextAttributes blackout;
    blackout.set(TextAttribute::Blackout, qint64(1));
    AttributedText text(u"See "_s);
    text.appendAttachment({AttachmentKind::Image, u"a.png"_s, QByteArray("x"), std::nullopt}, {});
    text.append(u" and "_s, {});
    text.append(u"this"_s, blackout);

    MarkdownExportedFiles files;
    // One entry for the one attachment in the text; the counts must agree for the image to be
    // placed.
    files.inlineEntries = {MarkdownBodyORC::image(u"a.png"_s)};
    files.writtenNames = {u"z.pdf"_s, u"b.pdf"_s};
    files.hasFolder = true;
    const QString linked = markdownDocumentText(note, text, markdownBlackoutRanges(text), files);
    EXPECT_TRUE(linked.startsWith(u"# Trip\n"_s)) << linked.toStdString();
    EXPECT_TRUE(linked.contains(u"\n![a.png](attachments/a.png)"_s)) << linked.toStdString();
    EXPECT_TRUE(linked.contains(u" and ████\n"_s)) << linked.toStdString();
    // The single link holds the name twice, as label and as target. A third occurrence would mean
    // the image was listed again under Attachments.
    EXPECT_EQ(linked.count(u"a.png"_s), 2);
    // The files keep the order of writtenNames, not the alphabetical one.
    EXPECT_TRUE(linked.endsWith(u"- [z.pdf](attachments/z.pdf)\n- [b.pdf](attachments/b.pdf)\n"_s))
        << linked.toStdString();

    files.hasFolder = false;
    const QString named = markdownDocumentText(note, text, markdownBlackoutRanges(text), files);
    EXPECT_FALSE(named.contains(u"attachments/"_s)) << named.toStdString();
    EXPECT_TRUE(named.endsWith(u"- z.pdf\n- b.pdf\n"_s)) << named.toStdString();
}
