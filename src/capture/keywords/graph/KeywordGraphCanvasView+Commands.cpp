/*
 * Turns keys and the context menu into selection changes, camera moves and delegate calls. event()
 * takes Tab first and passes the rest through eventFromPointer() to QWidget::event(), which is
 * what leads to keyPressEvent(). Selection changes go through selectByUser(), so the delegate
 * hears of them. Menu actions hold only a node id and look up the node or keyword when triggered,
 * because the model can change while the menu is open.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "widgets/RowPlaceLog.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>
#include <cmath>

namespace {

// A different character from the hyphen behind Qt::Key_Minus, so a layout that types this one
// needs its own case to zoom out.
constexpr char16_t minusSign = u'\u2212';

} // namespace

bool KeywordGraphCanvasView::tabThroughNodes(bool backward)
{
    const qsizetype count = m_model.nodes.size();
    // Starts just outside the list, so that without a selection one step lands on an end: with
    // three nodes, forward goes from -1 to 0 and backward from 3 to 2. A selected id that is no
    // longer in the model behaves the same way.
    qsizetype current = backward ? count : -1;
    for (qsizetype i = 0; m_selectedID && i < count; ++i)
        if (m_model.nodes.at(i).id == *m_selectedID)
            current = i;
    const qsizetype next = current + (backward ? -1 : 1);
    // Past either end, or with no nodes, the selection stays and the caller moves the focus on.
    if (next < 0 || next >= count)
        return false;
    selectByUser(m_model.nodes.at(next).id);
    revealSelection();
    return true;
}

void KeywordGraphCanvasView::moveSelectionByArrow(Arrow arrow)
{
    const auto from = m_selectedID ? m_positions.constFind(*m_selectedID) : m_positions.cend();
    // With nothing selected, or a selection that has no place yet, any arrow picks the first node
    // in the model instead.
    if (from == m_positions.cend()) {
        if (!m_model.nodes.isEmpty())
            selectByUser(m_model.nodes.first().id);
        return;
    }
    const Point p0 = *from;
    std::optional<QString> best;
    double bestScore = 0;
    for (const KeywordGraphModel::Node &node : std::as_const(m_model.nodes)) {
        const auto at = m_positions.constFind(node.id);
        if (node.id == *m_selectedID || at == m_positions.cend())
            continue;
        const double dx = at->x - p0.x;
        const double dy = at->y - p0.y;
        double along = 0;
        double across = 0;
        // Splits the offset into a part along the arrow, positive when the node lies that way, and
        // a part across it. Canvas y grows downward, so down takes dy as it is and up negates it.
        switch (arrow) {
        case Arrow::left:
            along = -dx, across = dy;
            break;
        case Arrow::right:
            along = dx, across = dy;
            break;
        case Arrow::down:
            along = dy, across = dx;
            break;
        case Arrow::up:
            along = -dy, across = dx;
            break;
        }
        // Drops nodes behind or practically level with the selection, so a step always makes
        // headway in the arrow's direction.
        if (along <= 2)
            continue;
        // Sideways distance costs half as much again, which favours nodes in line with the arrow.
        // For the right arrow, a node 100 to the right scores 100, while one 60 right and 40 down
        // scores 120 and loses. On a tie the earlier node in the model wins.
        const double score = along + 1.5 * std::abs(across);
        if (!best || score < bestScore) {
            best = node.id;
            bestScore = score;
        }
    }
    if (!best)
        return;
    selectByUser(best);
    revealSelection();
}

bool KeywordGraphCanvasView::event(QEvent *event)
{
    // Tab moves through the nodes before Qt's focus chain sees it; past the ends it leaves.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is left out on purpose: Shift+Tab can arrive as Backtab or as Tab with Shift held,
        // and both mean backward. Tab with Ctrl, Alt or Meta is not taken here.
        const Qt::KeyboardModifiers others =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !others) {
            const bool backward =
                key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
            if (!tabThroughNodes(backward))
                focusNextPrevChild(!backward);
            // Handled in both cases; passing the key on would let QWidget::event() move the focus
            // a second time.
            return true;
        }
    }
    return eventFromPointer(event);
}

void KeywordGraphCanvasView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Shift may be held too, since many layouts need it to type a plus. The steps 1.25 and 0.8 are
    // reciprocal, so zooming in and out once returns to the same zoom unless the camera limits one
    // of them.
    if (modifiers.testFlag(Qt::ControlModifier) &&
        !(modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        switch (event->key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            zoomBy(1.25);
            return;
        case Qt::Key_Minus:
        case minusSign:
            zoomBy(0.8);
            return;
        case Qt::Key_0:
            actualSize();
            return;
        default:
            break;
        }
    }
    // Other combinations go to QWidget, which ignores them so that a parent can have them. Without
    // this, Ctrl with an arrow would move the selection.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key is used up even when nothing is selected or the selected node has left the
        // model.
        if (m_selectedID)
            if (const std::optional<KeywordGraphModel::Node> selected = node(*m_selectedID))
                activateNode(*selected);
        return;
    case Qt::Key_Escape:
        selectByUser(std::nullopt);
        return;
    case Qt::Key_Left:
        moveSelectionByArrow(Arrow::left);
        return;
    case Qt::Key_Right:
        moveSelectionByArrow(Arrow::right);
        return;
    case Qt::Key_Down:
        moveSelectionByArrow(Arrow::down);
        return;
    case Qt::Key_Up:
        moveSelectionByArrow(Arrow::up);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Builds the menu for a point in widget coordinates without showing it. A node under the point is
// selected first, so the highlight shows what the actions apply to; empty ground leaves the
// selection alone.
QMenu *KeywordGraphCanvasView::contextMenuAt(Point view)
{
    auto *menu = new QMenu(this);
    // The menu deletes itself once closed; until then this view owns it as parent, which also
    // covers a menu that is never shown.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::optional<KeywordGraphModel::Node> under = nodeAt(view);
    if (!under) {
        menu->addAction(tr("Fit to View"), this, &KeywordGraphCanvasView::fitToView);
        menu->addAction(tr("Rearrange"), this, &KeywordGraphCanvasView::rearrange);
        return menu;
    }
    selectByUser(under->id);
    // Copied because the actions below run after under has gone out of scope.
    const QString id = under->id;
    if (under->kind == KeywordGraphModel::Node::Kind::note) {
        menu->addAction(tr("Open Note"), this, [this, id] {
            const std::optional<KeywordGraphModel::Node> found = node(id);
            if (found && found->noteID && m_delegate)
                m_delegate->canvasOpenNote(*found->noteID);
        });
        return menu;
    }
    // Wraps an action so that it fetches the keyword at the moment of the click and does nothing
    // if the delegate or the keyword is gone. That check is why the wrapped lambdas use m_delegate
    // without testing it again.
    const auto withKeyword = [this, id](auto act) {
        return [this, id, act] {
            if (!m_delegate)
                return;
            if (const std::optional<KeywordIndex::Keyword> keyword = m_delegate->canvasKeyword(id))
                act(*keyword);
        };
    };
    menu->addAction(tr("Open Definition"), this,
                    withKeyword([this](const KeywordIndex::Keyword &keyword) {
                        m_delegate->canvasOpenKeywordDefinition(keyword);
                    }));
    if (under->weight > 1)
        menu->addAction(tr("Open All %1 Notes").arg(under->weight), this, [this, id] {
            if (m_delegate)
                m_delegate->canvasOpenAllNotes(id);
        });
    menu->addAction(tr("Copy Keyword"), this, [this, id] {
        if (const std::optional<KeywordGraphModel::Node> found = node(id))
            QGuiApplication::clipboard()->setText(found->label);
    });
    menu->addSeparator();
    menu->addAction(tr("Remove Keyword Everywhere…"), this,
                    withKeyword([this](const KeywordIndex::Keyword &keyword) {
                        m_delegate->canvasConfirmKeywordRemoval(keyword);
                    }));
    return menu;
}

void KeywordGraphCanvasView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenuAt(Point::from(QPointF(event->pos())));
    RowPlaceLog::logWhenShown(*menu);
    // popup() returns at once, so the menu has to outlive this call and can't live on the stack.
    // The hit test uses widget coordinates, the popup global ones.
    menu->popup(event->globalPos());
    event->accept();
}
