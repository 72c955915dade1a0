/*
 * Inserts new floating objects by passing each request to the hosting of its kind, and collects
 * code snippets for search. Each insert looks its hosting up through the object host, gives the
 * text view the keyboard and returns what the hosting returns. Where a kind has no hosting, the
 * insert returns nothing and leaves the focus where it was.
 */
#include "editor/textview/MirvoTextView.h"

#include "objects/cards/progress/ProgressHosting.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/text/ShapeHosting.h"

namespace {

// Runs the kind's insert with the keyboard on the text view; none while the kind has no
// hosting of its own.
template<class Hosting, class Insert>
std::optional<QUuid> insertWith(MirvoTextView &view, Insert insert)
{
    Hosting *hosting = Hosting::of(view.floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    // Focus moves before the insert, so if the insert gives focus to something else, that later
    // change is the one that lasts.
    view.setFocus();
    return insert(*hosting);
}

} // namespace

std::optional<QUuid> MirvoTextView::insertFloatingClicker()
{
    return insertWith<ClickerHosting>(*this, [](ClickerHosting &h) { return h.insert(); });
}

std::optional<QUuid> MirvoTextView::insertFloatingCountdown()
{
    return insertWith<CountdownHosting>(*this, [](CountdownHosting &h) { return h.insert(); });
}

std::optional<QUuid> MirvoTextView::insertFloatingFocusTimer()
{
    return insertWith<FocusTimerHosting>(*this, [](FocusTimerHosting &h) { return h.insert(); });
}

std::optional<QUuid> MirvoTextView::insertFloatingProgress(const FloatingProgress &templateRecord)
{
    // The template is captured by reference, which holds because insertWith runs the lambda before
    // it returns.
    return insertWith<ProgressHosting>(
        *this, [&](ProgressHosting &h) { return h.insert(templateRecord); });
}

std::optional<QUuid> MirvoTextView::insertFloatingShortcut()
{
    return insertWith<ShortcutHosting>(*this, [](ShortcutHosting &h) { return h.insert(); });
}

std::optional<QUuid> MirvoTextView::insertFloatingMindMap()
{
    return insertWith<MindMapHosting>(*this, [](MindMapHosting &h) { return h.insert(); });
}

std::optional<QUuid> MirvoTextView::insertBlankFloatingCodeBlock(bool textBlock)
{
    // Written out with the same steps as insertWith: look up, stop if there is none, focus,
    // insert.
    CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost());
    if (!hosting)
        return std::nullopt;
    setFocus();
    return hosting->insertBlank(textBlock);
}

std::optional<QUuid> MirvoTextView::insertFloatingShape(FloatingShapeKind kind,
                                                        const QString &emoji)
{
    // Both arguments are captured by reference for the length of this call only.
    return insertWith<ShapeHosting>(*this,
                                    [&](ShapeHosting &h) { return h.insertShape(kind, emoji); });
}

QList<CodeSnippet> MirvoTextView::codeSnippetsForSearch() const
{
    const CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost());
    // An empty list can mean no code block hosting or no snippets; the caller cannot tell which.
    return hosting ? hosting->snippetsForSearch() : QList<CodeSnippet>();
}
