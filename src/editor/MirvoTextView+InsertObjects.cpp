/*
 * Inserts floating clickers, code blocks and shapes by looking up the matching hosting on the
 * floating object host and leaving the work to it. An insert passes on the hosting's result, or
 * nullopt when there is no such hosting; the snippet search then gets an empty list.
 */
#include "editor/MirvoTextView.h"

#include "objects/cards/ClickerHosting.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/text/ShapeHosting.h"

std::optional<QUuid> MirvoTextView::insertFloatingClicker()
{
    ClickerHosting *hosting = ClickerHosting::of(floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    // Focus moves only once a hosting is found, so a failed lookup leaves the keyboard where it
    // was.
    setFocus();
    return hosting->insert();
}

std::optional<QUuid> MirvoTextView::insertBlankFloatingCodeBlock(bool textBlock)
{
    CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    setFocus();
    return hosting->insertBlank(textBlock);
}

std::optional<QUuid> MirvoTextView::insertFloatingShape(FloatingShapeKind kind,
                                                        const QString &emoji)
{
    ShapeHosting *hosting = ShapeHosting::of(floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    setFocus();
    return hosting->insertShape(kind, emoji);
}

QList<CodeSnippet> MirvoTextView::codeSnippetsForSearch() const
{
    const CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost());
    return hosting ? hosting->snippetsForSearch() : QList<CodeSnippet>();
}
