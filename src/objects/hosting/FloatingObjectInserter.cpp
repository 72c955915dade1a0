/*
 * Adds floating objects to a text view by passing each request to the hosting of its kind, found
 * through the view's floating object host. Apart from the text box, an insert first puts the
 * keyboard on the text view and then calls the hosting, whose result goes back unchanged. Without
 * a hosting, inserts return none and leave the focus alone, the snippet search gives an empty list
 * and the text box menu is null. No state is kept beyond the reference to the view, so the view
 * must outlive the inserter.
 */
#include "editor/floating/FloatingObjectInserter.h"

#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "objects/text/FloatingTextBoxView.h"
#include "objects/text/ShapeHosting.h"
#include "objects/text/TextBoxHosting.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

namespace {

// Runs the kind's insert with the keyboard on the text view; none while the kind has no
// hosting of its own.
template<class Hosting, class Insert>
std::optional<QUuid> insertWith(MirvoTextView &view, Insert insert)
{
    Hosting *hosting = Hosting::of(floatingObjectHost(view));
    if (!hosting)
        return std::nullopt;
    // Focus moves only once a hosting is found, so a failed request leaves the keyboard where it
    // was. It comes before the insert, so an insert that sets the focus itself has the last word.
    asTextEdit(view).setFocus();
    return insert(*hosting);
}

} // namespace

FloatingObjectInserter::FloatingObjectInserter(MirvoTextView &view) : m_view(view) {}

std::optional<QUuid> FloatingObjectInserter::insertFloatingClicker()
{
    return insertWith<ClickerHosting>(m_view, [](ClickerHosting &h) { return h.insert(); });
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingCountdown()
{
    return insertWith<CountdownHosting>(m_view, [](CountdownHosting &h) { return h.insert(); });
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingFocusTimer()
{
    return insertWith<FocusTimerHosting>(m_view, [](FocusTimerHosting &h) { return h.insert(); });
}

std::optional<QUuid>
FloatingObjectInserter::insertFloatingProgress(const FloatingProgress &templateRecord)
{
    // The record is captured by reference, which holds because insertWith() runs the lambda before
    // it returns.
    return insertWith<ProgressHosting>(
        m_view, [&](ProgressHosting &h) { return h.insert(templateRecord); });
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingShortcut()
{
    return insertWith<ShortcutHosting>(m_view, [](ShortcutHosting &h) { return h.insert(); });
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingMindMap()
{
    return insertWith<MindMapHosting>(m_view, [](MindMapHosting &h) { return h.insert(); });
}

std::optional<QUuid> FloatingObjectInserter::insertBlankFloatingCodeBlock(bool textBlock)
{
    // Takes the same steps in the same order as insertWith(): look up, focus, insert.
    CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost(m_view));
    if (!hosting)
        return std::nullopt;
    asTextEdit(m_view).setFocus();
    return hosting->insertBlank(textBlock);
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingShape(FloatingShapeKind kind,
                                                                 const QString &emoji)
{
    return insertWith<ShapeHosting>(m_view,
                                    [&](ShapeHosting &h) { return h.insertShape(kind, emoji); });
}

QList<CodeSnippet> FloatingObjectInserter::codeSnippetsForSearch() const
{
    const CodeBlockHosting *hosting = CodeBlockHosting::of(floatingObjectHost(m_view));
    // A caller can't tell a missing hosting from one with no snippets: both may come back as an
    // empty list.
    return hosting ? hosting->snippetsForSearch() : QList<CodeSnippet>();
}

// `point` is in the coordinates of the text edit's viewport and is mapped into the box before the
// menu is built. Null means there is no hosting or no box behind the text there.
QMenu *FloatingObjectInserter::behindTextBoxMenu(const QPointF &point)
{
    TextBoxHosting *hosting = TextBoxHosting::of(floatingObjectHost(m_view));
    FloatingTextBoxView *box = hosting ? hosting->behindTextViewAt(point) : nullptr;
    if (!box)
        return nullptr;
    // release() gives up the smart pointer's hold on the menu, so from here on the caller has to
    // see to its deletion.
    QMenu *menu =
        box->makeContextMenu(box->mapFrom(asTextEdit(m_view).viewport(), point)).release();
    // Its actions die with the box.
    QObject::connect(box, &QObject::destroyed, menu, &QMenu::close);
    return menu;
}

std::optional<QUuid> FloatingObjectInserter::insertFloatingTextBox()
{
    // Unlike the other inserts, this one doesn't move the focus to the text view first.
    TextBoxHosting *hosting = TextBoxHosting::of(floatingObjectHost(m_view));
    return hosting ? hosting->insert() : std::nullopt;
}
