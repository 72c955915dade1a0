#pragma once

#include "model/codeblocks/CodeSnippet.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QUuid>
#include <optional>

struct CodeBlockTheme;
class QMenu;
class QWidget;

// The code and text block cards of a note's text as the editor reaches them: loading, following
// the text, copying, pointing and the card's menu. The code kind keeps the blocks and implements
// this (CodeBlockController); the text view hands out its own (MirvoTextView::inlineCodeBlocks).
class InlineCodeBlocks
{
public:
    struct Card
    {
        QUuid id;
        qsizetype position = 0;
        QRectF rect; // viewport coordinates
    };

    virtual ~InlineCodeBlocks() = default;

    virtual const QList<CodeSnippet> &codeBlocks() const = 0;
    virtual const CodeSnippet *find(const QUuid &id) const = 0;
    // A new list; an equal one changes nothing at all.
    virtual void setCodeBlocks(const QList<CodeSnippet> &blocks) = 0;
    // A report waiting for its turn is delivered now (the note is being flushed).
    virtual void deliverPendingChange() = 0;
    // Right after a load: card characters without a listed id, and bare U+FFFC characters,
    // take the listed blocks that no card names, in order; blocks still without a card stay
    // markerless until one names them.
    virtual void bindLoadedCards() = 0;
    // After an edit: the list takes the order of the cards; blocks whose card went leave it.
    // A second card with an id already shown becomes a copy of that block under a fresh id.
    virtual void syncCodeBlocksFromText() = 0;
    virtual std::optional<Card> cardAt(const QPointF &viewportPoint) const = 0;
    virtual void openEditor(const QUuid &id) = 0;
    // The card's context menu, built anew each time; its actions act on the block only while
    // it is still listed.
    virtual QMenu *contextMenu(const QUuid &id, QWidget *parent) = 0;
    // The note's block colours: every card takes them, and the open editor window of each
    // floating block is shown again with them. None clears them and leaves the windows as
    // they are.
    virtual void applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme) = 0;
};
