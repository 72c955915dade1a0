/*
 * Holds a custom text layout to two references: itself laid out from scratch, and Qt's standard
 * layout. Documents are built with a fixed font and margin, wrapped at a page width of 260 or
 * unwrapped at 0, and then edited, measured, hit-tested and painted. The last tests put the layout
 * into a QTextEdit, where scrolling, caret placement and input method composition rely on the
 * sizes and line positions it reports.
 */
#include "objects/code/editor/CodeDocumentLayout.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QInputMethodEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// Each repetition has a short line, a long line, a second short one and an empty one. The first
// line has 28 characters, so its break is at position 28 and the second line starts at 29.
QString sampleCode()
{
    return u"def handle(event, count=10):\n    # keep the last few of a rather long line that wraps\n"
           u"    return count + 1\n\n"_qs.repeated(6);
}

// The document takes ownership of the layout given to it. The text is set before the layout is
// installed, so the layout must also pick up text that is already there.
std::unique_ptr<QTextDocument> codeDocument(const QString &text, double pageWidth)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Fonts::monospaced(13));
    document->setDocumentMargin(12);
    document->setPlainText(text);
    document->setDocumentLayout(new CodeDocumentLayout(document.get()));
    // The width is the wrapping width, with 0 meaning no wrapping, and the height of -1 keeps the
    // text from being split into pages.
    document->setPageSize(QSizeF(pageWidth, -1));
    return document;
}

// Every block where laying the whole text out anew puts it.
void expectLaidOutAsAnew(QTextDocument &document, const char *step)
{
    // The reference takes its text and page width from the document under test, so it differs only
    // in never having been edited.
    const auto fresh = codeDocument(document.toPlainText(), document.pageSize().width());
    // Equal block counts come first, since the loop looks up the same block number in both
    // documents. A failed assertion leaves only this helper, and the test goes on with the next
    // edit.
    ASSERT_EQ(document.blockCount(), fresh->blockCount()) << step;
    for (int i = 0; i < document.blockCount(); ++i)
        ASSERT_EQ(document.documentLayout()->blockBoundingRect(document.findBlockByNumber(i)),
                  fresh->documentLayout()->blockBoundingRect(fresh->findBlockByNumber(i)))
            << step << ", block " << i;
    EXPECT_EQ(document.documentLayout()->documentSize(), fresh->documentLayout()->documentSize()) << step;
}

// One named change to a document. The name is printed when the layout after it differs.
struct EditCase
{
    const char *name;
    std::function<void(QTextDocument &)> edit;
};

void insertAt(QTextDocument &document, int position, const QString &text)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.insertText(text);
}

// Moving the cursor with KeepAnchor selects from the first position up to, but not including, the
// character at the second.
void removeRange(QTextDocument &document, int from, int to)
{
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

// The edits run in order on one document, so each starts from the layout the previous one left
// behind. An error in updating only part of the layout would show at the step that caused it.
TEST(CodeDocumentLayoutTest, EditsLayOutAsIfTheWholeTextWereLaidOutAnew)
{
    // The order matters: undo brings back the text just cut, redo cuts it again, and undo twice
    // goes one step further back. Setting a new text clears the undo history, so it comes last.
    // Since characterCount() includes the final paragraph separator, the end of the text is at
    // characterCount() - 1.
    const std::vector<EditCase> edits = {
        {"a typed character", [](QTextDocument &d) { insertAt(d, 40, u"x"_qs); }},
        {"a line break", [](QTextDocument &d) { insertAt(d, 40, u"\n"_qs); }},
        {"a line break at the end", [](QTextDocument &d) { insertAt(d, d.characterCount() - 1, u"\n"_qs); }},
        {"joined lines", [](QTextDocument &d) { removeRange(d, 28, 29); }},
        {"pasted lines", [](QTextDocument &d) { insertAt(d, 5, u"a\nb b b b b b b b b b b b b b b b\nc"_qs); }},
        {"lines cut across blocks", [](QTextDocument &d) { removeRange(d, 10, 120); }},
        {"a longer widest line", [](QTextDocument &d) { insertAt(d, 3, QString(300, u'w')); }},
        {"everything cut", [](QTextDocument &d) { removeRange(d, 0, d.characterCount() - 1); }},
        {"undo", [](QTextDocument &d) { d.undo(); }},
        {"redo", [](QTextDocument &d) { d.redo(); }},
        {"undo twice", [](QTextDocument &d) { d.undo(); d.undo(); }},
        {"a new text", [](QTextDocument &d) { d.setPlainText(u"one\ntwo"_qs); }},
    };
    for (const double pageWidth : {0.0, 260.0}) {
        const auto document = codeDocument(sampleCode(), pageWidth);
        for (const EditCase &edit : edits) {
            edit.edit(*document);
            SCOPED_TRACE(pageWidth > 0 ? "wrapped" : "unwrapped");
            expectLaidOutAsAnew(*document, edit.name);
        }
    }
}

// Positions and heights may differ from the standard layout by at most half a pixel per block, so
// rounding is accepted but drift from block to block is not.
TEST(CodeDocumentLayoutTest, LinesSitWhereTheStandardLayoutPutsThem)
{
    for (const double pageWidth : {0.0, 260.0}) {
        const auto code = codeDocument(sampleCode(), pageWidth);
        QTextDocument standard;
        standard.setDefaultFont(Fonts::monospaced(13));
        standard.setDocumentMargin(12);
        standard.setPlainText(sampleCode());
        standard.setPageSize(QSizeF(pageWidth, -1));
        // The custom layout does not wrap at width 0, but the standard one has to be told so
        // through its text option.
        if (pageWidth == 0) {
            QTextOption option = standard.defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            standard.setDefaultTextOption(option);
        }
        for (int i = 0; i < code->blockCount(); ++i) {
            const QRectF mine = code->documentLayout()->blockBoundingRect(code->findBlockByNumber(i));
            const QRectF theirs = standard.documentLayout()->blockBoundingRect(standard.findBlockByNumber(i));
            ASSERT_NEAR(mine.top(), theirs.top(), 0.5) << "block " << i;
            ASSERT_NEAR(mine.height(), theirs.height(), 0.5) << "block " << i;
            ASSERT_EQ(mine.left(), theirs.left());
        }
        EXPECT_NEAR(code->documentLayout()->documentSize().height(),
                    standard.documentLayout()->documentSize().height(), 0.5);
    }
}

// Goes from a position to a point and back: hitTest must return the position the point was
// computed from, including the start of a line and the end of the text.
TEST(CodeDocumentLayoutTest, HitsFindTheCharacterUnderThePoint)
{
    const auto document = codeDocument(sampleCode(), 260);
    QAbstractTextDocumentLayout &layout = *document->documentLayout();
    for (const int position : {0, 3, 29, 60, 140, document->characterCount() - 1}) {
        const QTextBlock block = document->findBlock(position);
        // A block's layout counts positions from the block's own start, so the block's position is
        // subtracted before asking for the line.
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        // The half pixel puts the point just right of the character's leading edge, nearer to it
        // than to the next one, and half the line height keeps it clear of neighbouring lines.
        const QPointF point = layout.blockBoundingRect(block).topLeft()
                            + QPointF(line.cursorToX(position - block.position()) + 0.5,
                                      line.y() + line.height() / 2);
        EXPECT_EQ(layout.hitTest(point, Qt::FuzzyHit), position) << position;
    }
    const QSizeF size = layout.documentSize();
    EXPECT_EQ(layout.hitTest(QPointF(5, size.height() + 50), Qt::FuzzyHit), document->characterCount() - 1)
        << "below the text is its end";
    // A fuzzy hit always settles on the nearest position, here the start of the text, while an
    // exact hit away from any character gives -1.
    EXPECT_EQ(layout.hitTest(QPointF(-20, -20), Qt::FuzzyHit), 0);
    EXPECT_EQ(layout.hitTest(QPointF(240, 12 + 2), Qt::ExactHit), -1) << "past the line's end";
}

// Paints into an image with a red selection background and then counts red pixels per block, so a
// selection that spills into a neighbouring line is noticed.
TEST(CodeDocumentLayoutTest, DrawsTheSelectionAndTheCaretInTheClip)
{
    const auto document = codeDocument(u"first line\nsecond line\nthird line"_qs, 0);
    QAbstractTextDocumentLayout &layout = *document->documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = QTextCursor(document.get());
    // "first line" and its break take 11 positions, so the second line starts at 11 and its first
    // word ends at 17.
    selection.cursor.setPosition(11);
    selection.cursor.setPosition(17, QTextCursor::KeepAnchor); // "second"
    selection.format.setBackground(Qt::red);
    context.selections.append(selection);
    context.cursorPosition = document->findBlockByNumber(2).position();
    const QSize size = layout.documentSize().toSize();
    context.clip = QRectF(QPointF(0, 0), size);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before pixels are counted.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        layout.draw(&painter, context);
    }
    const auto redIn = [&image](const QRectF &area) {
        int count = 0;
        for (int y = int(area.top()); y < int(area.bottom()); ++y)
            for (int x = int(area.left()); x < int(area.right()); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::red);
        return count;
    };
    const QRectF first = layout.blockBoundingRect(document->findBlockByNumber(0));
    const QRectF second = layout.blockBoundingRect(document->findBlockByNumber(1));
    const QRectF third = layout.blockBoundingRect(document->findBlockByNumber(2));
    EXPECT_GT(redIn(second), 0);
    EXPECT_EQ(redIn(first), 0);
    EXPECT_EQ(redIn(third), 0);
    // The caret is a dark column at the start of the third line.
    const int x = int(third.left());
    EXPECT_LT(image.pixelColor(x, int(third.center().y())).lightness(), 128);
}

// The view's scroll ranges come from the document size the layout reports, and its caret from the
// layout's lines, so both are checked through the widget.
TEST(CodeDocumentLayoutTest, ATextEditScrollsAndPlacesItsCaretOnIt)
{
    QTextEdit view;
    view.resize(300, 200);
    view.setLineWrapMode(QTextEdit::NoWrap);
    // The layout is installed before the text here, so it learns of the whole text as a change to
    // the document.
    view.document()->setDocumentLayout(new CodeDocumentLayout(view.document()));
    view.setPlainText(u"line\n"_qs.repeated(200) + QString(400, u'w'));
    view.show();
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0) << "the scroll range follows the text's height";
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "and an unwrapped line's width";
    view.moveCursor(QTextCursor::End);
    view.ensureCursorVisible();
    const QRect caret = view.cursorRect();
    EXPECT_TRUE(view.viewport()->rect().contains(caret.center()));
    // The caret's rectangle is turned back into a position, which must be the cursor's own.
    EXPECT_EQ(view.cursorForPosition(caret.center()).position(), view.textCursor().position());
    view.moveCursor(QTextCursor::Up);
    // Two hundred short lines fill blocks 0 to 199 and the wide line is block 200, so one step up
    // from the end lands in block 199.
    EXPECT_EQ(view.textCursor().block().blockNumber(), 199);
}

// Composed text is not part of the document yet and exists only in the line's layout. The layout
// therefore has to be redone when only the composition changes.
TEST(CodeDocumentLayoutTest, ACompositionIsLaidOutWithTheCaretAndTheInputMethodRectangleInIt)
{
    QTextEdit view;
    view.resize(300, 200);
    view.document()->setDocumentLayout(new CodeDocumentLayout(view.document()));
    view.setPlainText(u"ab\ncd"_qs);
    view.show();
    view.moveCursor(QTextCursor::End);
    const QRect before = view.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const double widthBefore = view.textCursor().block().layout()->lineAt(0).naturalTextWidth();
    // The cursor attribute places the caret after the third composed character, and its length of
    // 1 keeps the caret visible.
    QInputMethodEvent composing(u"xyz"_qs, {{QInputMethodEvent::Cursor, 3, 1, {}}});
    QApplication::sendEvent(&view, &composing);
    EXPECT_GT(view.textCursor().block().layout()->lineAt(0).naturalTextWidth(), widthBefore)
        << "the composition is laid out with its line";
    const QRect during = view.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_GT(during.left(), before.left()) << "the caret stands after the composed text";
    EXPECT_EQ(during.top(), before.top());
    // An event without composed text ends the composition, and its commit string is inserted into
    // the document.
    QInputMethodEvent commit;
    commit.setCommitString(u"xyz"_qs);
    QApplication::sendEvent(&view, &commit);
    EXPECT_EQ(view.toPlainText(), u"ab\ncdxyz"_qs);
    // The committed text takes the place of the same composed text, so the caret must not move.
    EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), during.left());
}
