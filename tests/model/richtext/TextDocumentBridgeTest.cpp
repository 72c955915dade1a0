/*
 * Checks that rich text put into a QTextDocument can be read back without loss.
 * TextDocumentBridge::setContent fills a document in one go and TextDocumentLoad does so in
 * slices; content, plainText and length then read it, and the results are compared with the source
 * text or with each other. Generated texts cover the broad cases, with the seed printed on
 * failure, and small handmade ones cover separators, edits made through Qt's cursor and
 * attachments.
 */
#include "RichTextGenerator.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/TextDocumentLoad.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <gtest/gtest.h>

namespace {

// Qt makes blocks of "\r" and U+2029 as well; generated texts use spaces in their place.
AttributedText withoutOtherBreaks(AttributedText text)
{
    // Each replacement is one character for one and keeps the attributes at that place, so the
    // length and all later positions stay valid while the loop runs.
    for (qsizetype i = 0; i < text.length(); ++i) {
        const QChar c = text.text()[i];
        if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator)
            text.replace(i, 1, AttributedText(u" ", text.attributesAt(i)));
    }
    return text;
}

TEST(TextDocumentBridge, GeneratedTextsComeBackUnchanged)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RichTextGenerator generator(seed);
        // The argument runs from 1 to 30 as the seeds go by, with seed 30 wrapping round to 1.
        const AttributedText original = withoutOtherBreaks(generator.text(1 + int(seed % 30)));
        QTextDocument document;
        TextDocumentBridge::setContent(document, original);
        // A block in Qt has a single block format, so the result is compared with the text after
        // its paragraph attributes have been fixed, not with the text as generated.
        EXPECT_EQ(TextDocumentBridge::content(document), original.withParagraphAttributesFixed())
            << "seed " << seed;
        EXPECT_EQ(TextDocumentBridge::plainText(document), original.text()) << "seed " << seed;
        EXPECT_EQ(TextDocumentBridge::length(document), original.length());
    }
}

TEST(TextDocumentBridge, ARangeReadsAsTheSameRangeOfTheWholeContent)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        RichTextGenerator generator(seed);
        QTextDocument document;
        const AttributedText text = withoutOtherBreaks(generator.text(1 + int(seed % 30)));
        TextDocumentBridge::setContent(document, text);
        const AttributedText whole = TextDocumentBridge::content(document);
        const qsizetype size = whole.length();
        // Empty, whole, from the start, to the end, a middle cut, and one clamped at each side.
        const TextRange ranges[] = {{0, 0},        {0, size},           {0, size / 2},
                                    {size / 3, size - size / 3},        {size / 4, size / 3},
                                    {-5, 3},       {size - 1, 10}};
        for (const TextRange &range : ranges) {
            const qsizetype from = std::clamp<qsizetype>(range.location, 0, size);
            // Using the clamped start as the lower bound keeps the end from falling before it, so
            // the length given to mid() is never negative.
            const qsizetype to = std::clamp<qsizetype>(range.end(), from, size);
            EXPECT_EQ(TextDocumentBridge::content(document, range), whole.mid(from, to - from))
                << "seed " << seed << " range " << range.location << "+" << range.length;
        }
    }
}

TEST(TextDocumentBridge, ALoadInSlicesEndsAsTheWholeLoadDoes)
{
    // Slices end inside runs, at paragraph ends, beside attachments and astral characters.
    for (const qsizetype budget : {1, 3, 17, 200}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            RichTextGenerator generator(seed);
            const AttributedText original = withoutOtherBreaks(generator.text(4 + int(seed % 30)));
            QTextDocument whole;
            TextDocumentBridge::setContent(whole, original);
            QTextDocument sliced;
            // The document starts with other text, which must be gone from the first slice on, as
            // the prefix check in the loop requires.
            sliced.setPlainText(QStringLiteral("the text before"));
            TextDocumentLoad load(sliced, original);
            // Starts at one because the final call, the one that returns true, ends the loop
            // without being counted.
            int slices = 1;
            // False means there is more to load. Until then the document must hold exactly the
            // first loadedLength() characters, so it can be read between slices.
            while (!load.appendSlice(budget)) {
                ASSERT_LT(load.loadedLength(), original.length());
                EXPECT_EQ(TextDocumentBridge::plainText(sliced),
                          original.text().first(load.loadedLength()));
                ++slices;
            }
            EXPECT_EQ(TextDocumentBridge::content(sliced), TextDocumentBridge::content(whole))
                << "seed " << seed << ", budget " << budget;
            // Loading must not leave undo steps behind, or an undo could take the loaded text
            // apart.
            EXPECT_FALSE(sliced.isUndoAvailable());
            // A paragraph end before the last character ends a slice of one.
            const qsizetype firstBreak = original.text().indexOf(AttributedText::paragraphSeparator);
            // In "a\nb" the break is at 1 and the length is 3, so text remains after it and a
            // second slice is needed. A break that is the very last character has nothing after
            // it, so it proves nothing.
            if (budget == 1 && firstBreak >= 0 && firstBreak < original.length() - 1) {
                EXPECT_GT(slices, 1) << "seed " << seed;
            }
        }
    }
}

TEST(TextDocumentBridge, ASliceWithoutAParagraphEndNearStopsBetweenTwoCharacters)
{
    // One long paragraph of astral characters: no slice may split a surrogate pair.
    const QString line = QString(QStringLiteral(u"\U0001F600")).repeated(10'000);
    QTextDocument document;
    TextDocumentLoad load(document, AttributedText(line));
    EXPECT_FALSE(load.appendSlice(1'001));
    EXPECT_LT(load.loadedLength(), line.size());
    EXPECT_FALSE(line.at(load.loadedLength()).isLowSurrogate());
    // An unfinished load has not reached the end of the line, which keeps the index passed to at()
    // in range.
    while (!load.appendSlice(1'001))
        EXPECT_FALSE(line.at(load.loadedLength()).isLowSurrogate());
    EXPECT_EQ(TextDocumentBridge::plainText(document), line);
}

TEST(TextDocumentBridge, TextRulesKeepNoBreakSpacesAndReadParagraphSeparatorsAsNewlines)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral(u"a\u00A0b"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral(u"c\u2028d"));
    // QTextDocument::toPlainText() would turn the no-break space into a space and U+2028 into a
    // newline. The bridge must keep both, and only the block boundary becomes a newline.
    EXPECT_EQ(TextDocumentBridge::plainText(document), QStringLiteral(u"a\u00A0b\nc\u2028d"));
    EXPECT_EQ(TextDocumentBridge::length(document), 7);
    EXPECT_EQ(TextDocumentBridge::content(document).text(),
              TextDocumentBridge::plainText(document));
    // Qt gives even an empty document one empty block, which must not be read as a newline.
    QTextDocument empty;
    EXPECT_EQ(TextDocumentBridge::plainText(empty), QString());
    EXPECT_EQ(TextDocumentBridge::content(empty), AttributedText());
}

TEST(TextDocumentBridge, EditsMadeInTheDocumentWinOverTheExactValues)
{
    AttributedText text;
    TextAttributes attributes;
    // These values do not fit Qt's own format properties: strikeout there is only on or off, and
    // an ordinary QColor channel has 16 bits. They survive only if the exact values are kept
    // beside the format.
    attributes.set(TextAttribute::FontWeight, qint64(650));
    attributes.set(TextAttribute::ForegroundColor, Rgb{0.123456789, 0.5, 0.25, 0.3});
    attributes.set(TextAttribute::StrikethroughStyle, qint64(3));
    attributes.set(TextAttribute::HeadingLevel, qint64(2));
    text.append(u"abcdef", attributes);

    QTextDocument document;
    TextDocumentBridge::setContent(document, text);
    EXPECT_EQ(TextDocumentBridge::content(document), text) << "exact values survive the round trip";

    QTextCursor cursor(&document);
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat edit;
    edit.setFontWeight(QFont::Normal);
    edit.setForeground(QColor(Qt::red));
    edit.setFontStrikeOut(false);
    // Merging changes just the properties set in the edit, so whatever exact values were stored
    // for the first three characters are still there and now disagree with the visible format.
    // Reading must then follow the visible format.
    cursor.mergeCharFormat(edit);

    const AttributedText edited = TextDocumentBridge::content(document);
    const TextAttributes &changed = edited.attributesAt(0);
    EXPECT_EQ(changed.get<qint64>(TextAttribute::FontWeight), 400);
    EXPECT_EQ(changed.get<Rgb>(TextAttribute::ForegroundColor), Rgb::fromQColor(QColor(Qt::red)));
    // Removed strikethrough reads as an explicit 0, not as a missing attribute.
    EXPECT_EQ(changed.get<qint64>(TextAttribute::StrikethroughStyle), 0);
    EXPECT_EQ(changed.get<qint64>(TextAttribute::HeadingLevel), 2)
        << "custom attributes ride along";
    EXPECT_EQ(edited.attributesAt(3), attributes) << "the rest is untouched";
}

TEST(TextDocumentBridge, AttachmentsAreObjectCharactersWithTheirKindAndId)
{
    AttributedText text(u"a");
    const TextAttachment image{AttachmentKind::Image, QStringLiteral("p.png"), QByteArray("png"),
                               Rect(0, 0, 5, 6)};
    TextAttributes tally;
    tally.set(TextAttribute::TallyId, QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F"));
    text.appendAttachment(image, {});
    text.appendAttachment(TextAttachment{AttachmentKind::Tally, {}, {}, {}}, tally);
    text.append(u"\uFFFC", {}); // a bare placeholder stays plain text

    QTextDocument document;
    TextDocumentBridge::setContent(document, text);
    // The first fragment is the "a" and the step after it reaches the image.
    QTextBlock::iterator it = document.begin().begin();
    ++it;
    const QTextCharFormat format = it.fragment().charFormat();
    EXPECT_EQ(format.objectType(), AttachmentKinds::objectType(AttachmentKind::Image));
    EXPECT_FALSE(format.stringProperty(TextAttributeRegistry::attachmentIdProperty()).isEmpty());
    EXPECT_EQ(TextDocumentBridge::attachment(document, format), image);
    EXPECT_EQ(TextDocumentBridge::content(document), text);

    // An inline item the editor inserts itself reads as an attachment of its kind.
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat checklist;
    // Only the object type is set, with no attachment id, so the kind alone has to be enough to
    // read it back. It sits at position 4, after the four characters loaded above.
    checklist.setObjectType(AttachmentKinds::objectType(AttachmentKind::Checklist));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), checklist);
    const AttributedText read = TextDocumentBridge::content(document);
    ASSERT_NE(read.attachmentAt(4), nullptr);
    EXPECT_EQ(read.attachmentAt(4)->kind, AttachmentKind::Checklist);
    EXPECT_FALSE(read.attachmentAt(4)->contents);
}

} // namespace
