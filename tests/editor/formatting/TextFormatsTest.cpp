/*
 * Compares the format lookup by index with what a text cursor reads at the same place, over a
 * document with empty blocks, mixed runs and a table. A second test makes sure that the lookup
 * works on a document whose layout is deferred and doesn't force it to be laid out.
 */
#include "editor/formatting/TextFormats.h"
#include "editor/textview/layout/NoteDocumentLayout.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextTable>
#include <gtest/gtest.h>

namespace {

QTextCharFormat coloured(Qt::GlobalColor colour)
{
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    return format;
}

// Empty blocks first, between and last, each with a format of its own; runs of several formats
// in one block; a table, whose frame marks carry the table's object index.
void fillWithEveryKindOfPlace(QTextDocument &document)
{
    QTextCursor cursor(&document);
    // Gives the document's first block, which stays empty, its own format.
    cursor.setBlockCharFormat(coloured(Qt::red));
    cursor.insertBlock(QTextBlockFormat(), coloured(Qt::green));
    cursor.insertText(QStringLiteral("plain "));
    cursor.insertText(QStringLiteral("blue"), coloured(Qt::blue));
    cursor.insertText(QStringLiteral(" yellow"), coloured(Qt::yellow));
    cursor.insertBlock(QTextBlockFormat(), coloured(Qt::cyan));
    cursor.insertBlock(QTextBlockFormat(), coloured(Qt::magenta));
    cursor.insertText(QStringLiteral("x"), coloured(Qt::gray));
    // Inserting the table moves the cursor into its first cell, so "cell" lands there. The second
    // cell stays empty, and moving to the end leaves the table again.
    cursor.insertTable(1, 2);
    cursor.insertText(QStringLiteral("cell"), coloured(Qt::darkRed));
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), coloured(Qt::darkBlue));
}

} // namespace

TEST(TextFormatsTest, TheFormatAtEveryIndexIsWhatACursorAfterItReads)
{
    QTextDocument document;
    fillWithEveryKindOfPlace(document);
    // A cursor reads the format of the character before it, so index i belongs to position i + 1.
    // The range starts at -1 for position 0 and ends at the last valid position, characterCount()
    // - 1.
    for (int index = -1; index < document.characterCount() - 1; ++index) {
        QTextCursor cursor(&document);
        cursor.setPosition(index + 1);
        EXPECT_EQ(TextFormats::formatAt(document, index), cursor.charFormat())
            << "at " << index << " of "
            << document.toPlainText().replace(QChar::ParagraphSeparator, u'|').toStdString();
    }
}

TEST(TextFormatsTest, TheFormatAtAnIndexLaysNothingOut)
{
    QTextDocument document;
    auto *layout = new NoteDocumentLayout(&document);
    document.setDocumentLayout(layout);
    // Deferred before the document is filled, so that the insertions don't lay out any lines
    // themselves.
    layout->deferLayout();
    fillWithEveryKindOfPlace(document);
    // Position 0 is the empty first block and "plain " takes 1 to 6, so 8 lies inside "blue", in a
    // block that would have a line once laid out.
    const QTextBlock block = document.findBlock(8);
    // Without this condition the check after the lookup would prove nothing.
    ASSERT_EQ(block.layout()->lineCount(), 0);

    TextFormats::formatAt(document, 8);
    EXPECT_EQ(block.layout()->lineCount(), 0);
}
