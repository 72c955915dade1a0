/*
 * Checks the helpers that prepare body text for a preview: clipping to a number of characters,
 * cutting out the phrase a reminder is anchored to, limiting the font size and finding where
 * paragraphs start in a laid-out document. Most of them return an optional, and the tests pin down
 * which inputs give no value. The last test needs a real QTextDocument, since the offsets come
 * from its layout.
 */
#include "NoteRecordTestSupport.h"
#include "model/appearance/fonts/PresetFont.h"
#include "model/previews/PreviewText.h"
#include "model/richtext/AttributedText.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <limits>

using namespace NoteTesting;
using PreviewText::anchoredSubstring;
using PreviewText::clippedPreviewText;

TEST(PreviewTextTest, ClippedText)
{
    const QString line240 = QString(240, u'a');
    EXPECT_EQ(clippedPreviewText(std::nullopt, 240), std::nullopt);
    EXPECT_EQ(clippedPreviewText(QStringLiteral(" \n\t \n"), 240), std::nullopt);
    // Blanks are trimmed before counting: the input has 243 units, but the 240 left over fit and
    // get no dots.
    EXPECT_EQ(clippedPreviewText(u"  " + line240 + u"\n", 240), line240);
    // The three dots are added after the limit, so a clipped text is longer than 240.
    EXPECT_EQ(clippedPreviewText(line240 + u'b', 240), line240 + u"...");
    // Characters as the user sees them: an emoji of a surrogate pair counts once, never split.
    const QString faces = QString(3, u'x') + QStringLiteral("\U0001F600\U0001F600");
    // Five characters in seven units. A limit of 4 keeps three letters and one whole emoji.
    EXPECT_EQ(clippedPreviewText(faces, 5), faces);
    EXPECT_EQ(clippedPreviewText(faces, 4), QStringLiteral("xxx\U0001F600..."));
}

TEST(PreviewTextTest, AnchoredSubstring)
{
    // The text has 17 units. 9 + 8 = 17 still fits, while 9 + 9 = 18 is refused outright and not
    // shortened to the end.
    const QString text = QStringLiteral("call mum tomorrow");
    const qint64 big = std::numeric_limits<qint64>::max();
    struct Case
    {
        qint64 location;
        qint64 length;
        std::optional<QString> covered;
    } cases[] = {
        {5, 3, QStringLiteral("mum")}, {9, 8, QStringLiteral("tomorrow")}, // ends at the end
        {17, 1, std::nullopt},                                             // starts at the end
        {-1, 3, std::nullopt},         {5, 0, std::nullopt},
        {9, 9, std::nullopt},          {5, big, std::nullopt}, // location + length would overflow
        {big, big, std::nullopt},
    };
    for (const Case &c : cases) {
        TextReminderAnchorPosition position;
        position.location = c.location;
        position.length = c.length;
        EXPECT_EQ(anchoredSubstring(position, text), c.covered) << c.location << " " << c.length;
    }
}

TEST(PreviewTextTest, BodyFontSizeAndFont)
{
    // Stored sizes are held between 8 and 50: 200 becomes 50 and 3 becomes 8. A value that is not
    // finite has no nearest limit and becomes 18.
    struct Case
    {
        double stored;
        double size;
    } cases[] = {{200, 50},
                 {3, 8},
                 {std::numeric_limits<double>::quiet_NaN(), 18},
                 {std::numeric_limits<double>::infinity(), 18},
                 {14, 14}};
    for (const Case &c : cases)
        EXPECT_EQ(PreviewText::previewBodyFontSize(c.stored), c.size) << c.stored;

    NoteRecord note;
    note.fontSize = 200;
    note.fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Monospaced);
    const AttributedText text = PreviewText::previewBodyAttributedText(note, QStringLiteral("ab"));
    EXPECT_EQ(text.text(), u"ab");
    // One run means that the whole body has the same attributes.
    ASSERT_EQ(text.runs().size(), 1);
    const TextAttributes &attributes = text.runs().first().attributes;
    EXPECT_EQ(std::get<double>(*attributes.value(TextAttribute::FontSize)), 50);
    // The family is looked up at the limited size of 50, not at the stored 200.
    EXPECT_EQ(std::get<QString>(*attributes.value(TextAttribute::FontFamily)),
              presetSystemFont(NoteFontStyle::Monospaced, 50).family());
    // No colour is set, which leaves the choice to whatever draws the text.
    EXPECT_FALSE(attributes.contains(TextAttribute::ForegroundColor));
}

TEST(PreviewTextTest, ParagraphOffsets)
{
    QTextDocument document;
    // An empty document and a null one both give no offsets, so callers must expect a missing
    // value.
    EXPECT_EQ(PreviewText::previewParagraphOffsets(&document, QString(), true), std::nullopt);
    EXPECT_EQ(PreviewText::previewParagraphOffsets(nullptr, QString(), true), std::nullopt);

    document.setPlainText(QStringLiteral("one\ntwo\n"));
    // With true the given text is not compared: an empty string goes with a document that has
    // content. With false, as further down, it has to match the document.
    const auto offsets = PreviewText::previewParagraphOffsets(&document, QString(), true);
    ASSERT_TRUE(offsets);
    // The final newline opens a third, empty paragraph, which has an offset too.
    ASSERT_EQ(offsets->size(), 3);
    // The margin counts once: the first paragraph starts at it.
    EXPECT_DOUBLE_EQ(offsets->at(0), document.documentMargin());
    EXPECT_LT(offsets->at(0), offsets->at(1));
    EXPECT_LT(offsets->at(1), offsets->at(2));
    EXPECT_EQ(PreviewText::previewParagraphOffsets(&document, QStringLiteral("one\ntwo\n"), false),
              offsets);
    // The missing newline at the end is enough to refuse the offsets, because they would belong to
    // another text.
    EXPECT_EQ(PreviewText::previewParagraphOffsets(&document, QStringLiteral("one\ntwo"), false),
              std::nullopt);

    // A line separator stays inside its paragraph.
    document.setPlainText(QStringLiteral("one\u2028two"));
    EXPECT_EQ(PreviewText::previewParagraphOffsets(&document, QString(), true)->size(), 1);
}
