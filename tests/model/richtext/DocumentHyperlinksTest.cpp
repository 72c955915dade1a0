#include "model/richtext/DocumentHyperlinks.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <gtest/gtest.h>

namespace {

// "see " + a bold link "here" to myapp:x + " now", then a second paragraph.
struct LinkedDocument
{
    QTextDocument document;

    LinkedDocument()
    {
        document.setTextWidth(400);
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("see "));
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("myapp:x"));
        link.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("here"), link);
        cursor.insertText(QStringLiteral(" now\nend "), QTextCharFormat());
        cursor.insertText(QStringLiteral("tail"), link);
    }

    // The middle of a character's glyph, or a point along its line.
    QPointF pointOn(qsizetype index, qreal extraX = 0) const
    {
        const QTextBlock block = document.findBlock(int(index));
        document.documentLayout()->documentSize(); // lays the text out
        const QTextLayout *layout = block.layout();
        const int local = int(index - block.position());
        const QTextLine line = layout->lineForTextPosition(local);
        const qreal x = (line.cursorToX(local) + line.cursorToX(local + 1)) / 2;
        return layout->position() + QPointF(x + extraX, line.y() + line.height() / 2);
    }
};

} // namespace

TEST(DocumentHyperlinksTest, TheLinkUnderAPointIsOnlyOnItsGlyphs)
{
    LinkedDocument text;
    const CleanLinks::Hyperlink here{QUrl(QStringLiteral("myapp:x")), TextRange{4, 4}};
    EXPECT_EQ(DocumentHyperlinks::hyperlinkAtPoint(text.document, text.pointOn(5)), here);
    EXPECT_EQ(DocumentHyperlinks::hyperlinkAtPoint(text.document, text.pointOn(1)), std::nullopt);
    // "tail" ends its line: the blank space after it is no part of the link.
    const CleanLinks::Hyperlink tail{QUrl(QStringLiteral("myapp:x")), TextRange{17, 4}};
    EXPECT_EQ(DocumentHyperlinks::hyperlinkAtPoint(text.document, text.pointOn(20)), tail);
    EXPECT_EQ(DocumentHyperlinks::hyperlinkAtPoint(text.document, text.pointOn(20, 30)),
              std::nullopt);
    EXPECT_EQ(
        DocumentHyperlinks::hyperlinkAtPoint(text.document, text.pointOn(20) + QPointF(0, 80)),
        std::nullopt)
        << "below the last line";
    EXPECT_EQ(DocumentHyperlinks::linkRunAt(text.document, 7), here);
    EXPECT_EQ(DocumentHyperlinks::linkRunAt(text.document, 21), std::nullopt);
    EXPECT_EQ(DocumentHyperlinks::links(text.document),
              (QList<TextHyperlink>{{4, 4, "myapp:x"}, {17, 4, "myapp:x"}}));
}

TEST(DocumentHyperlinksTest, RenamingKeepsTheTargetAndRefusesStaleRequests)
{
    const auto rename = [](QString newText, TextRange range = {4, 4},
                           QString oldText = QStringLiteral("here"), qsizetype maximum = 100) {
        return DocumentHyperlinks::Rename{range, QUrl(QStringLiteral("myapp:x")), oldText, newText,
                                          maximum};
    };
    const struct
    {
        const char *what;
        DocumentHyperlinks::Rename request;
    } refused[] = {
        {"same text", rename(QStringLiteral("here"))},
        {"blank", rename(QStringLiteral("  \n"))},
        {"not the run", rename(QStringLiteral("there"), {4, 3})},
        {"text changed", rename(QStringLiteral("there"), {4, 4}, QStringLiteral("hare"))},
        {"over the limit", rename(QStringLiteral("there"), {4, 4}, QStringLiteral("here"), 21)},
    };
    for (const auto &c : refused) {
        LinkedDocument text;
        EXPECT_FALSE(DocumentHyperlinks::renameHyperlink(text.document, c.request)) << c.what;
        EXPECT_EQ(TextDocumentBridge::plainText(text.document),
                  QStringLiteral("see here now\nend tail"))
            << c.what;
    }

    LinkedDocument text;
    ASSERT_TRUE(DocumentHyperlinks::renameHyperlink(
        text.document, rename(QStringLiteral(" there "), {4, 4}, QStringLiteral("here"), 24)));
    EXPECT_EQ(TextDocumentBridge::plainText(text.document),
              QStringLiteral("see  there  now\nend tail"));
    EXPECT_EQ(DocumentHyperlinks::links(text.document),
              (QList<TextHyperlink>{{4, 7, "myapp:x"}, {20, 4, "myapp:x"}}));
    QTextCursor cursor(&text.document);
    cursor.setPosition(6);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold) << "the link keeps its formatting";
}
