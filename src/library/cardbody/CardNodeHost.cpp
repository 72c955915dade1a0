#include "library/cardbody/CardNodeHost.h"

#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardNode.h"

#include <utility>

namespace {

QPointF inNode(const CardNode &node, QPointF point)
{
    return point - node.rootFrame().topLeft();
}

} // namespace

CardNodeHost::CardNodeHost(CardHoverLedger &ledger, CursorSetter setCursor)
    : m_ledger(ledger), m_setCursor(std::move(setCursor))
{}

void CardNodeHost::setPressDropped(std::function<void()> dropped)
{
    m_pressDropped = std::move(dropped);
}

void CardNodeHost::setRoot(CardNode *root)
{
    ++m_rootGeneration;
    m_root = root;
    m_hovered = nullptr;
    const bool wasPressed = std::exchange(m_pressed, nullptr) != nullptr;
    const std::optional<QUuid> pressedIdentity = std::exchange(m_pressedIdentity, std::nullopt);
    // A press carries over to the node that stands for the same control, wherever the pointer
    // is now; otherwise it ends.
    if (wasPressed && pressedIdentity && m_root) {
        for (CardNode *node : interactiveNodes(*m_root)) {
            if (node->pressIdentity() == pressedIdentity) {
                m_pressed = node;
                m_pressedIdentity = pressedIdentity;
                break;
            }
        }
    }
    if (wasPressed && !m_pressed && m_pressDropped) {
        const auto dropped = m_pressDropped;
        dropped();
    }
    if (!m_pointer) {
        if (m_hoveredIdentity)
            m_ledger.leave(*std::exchange(m_hoveredIdentity, std::nullopt));
        return;
    }
    hover(m_root ? m_root->interactiveNodeAt(*m_pointer) : nullptr, *m_pointer, true);
}

void CardNodeHost::pointerMoved(QPointF point)
{
    m_pointer = point;
    if (m_pressed) {
        m_pressed->pointerDragged(inNode(*m_pressed, point));
        updateCursor(point);
        return;
    }
    hover(m_root ? m_root->interactiveNodeAt(point) : nullptr, point);
}

void CardNodeHost::pointerPressed(QPointF point)
{
    pointerMoved(point);
    m_pressed = m_hovered;
    m_pressedIdentity = m_pressed ? m_pressed->pressIdentity() : std::nullopt;
    if (m_pressed)
        m_pressed->pointerPressed(inNode(*m_pressed, point));
    updateCursor(point);
}

void CardNodeHost::pointerReleased(QPointF point)
{
    m_pointer = point;
    if (CardNode *pressed = std::exchange(m_pressed, nullptr)) {
        m_pressedIdentity.reset();
        const QPointF local = inNode(*pressed, point);
        pressed->pointerReleased(local, pressed->hits(local));
    }
    pointerMoved(point);
}

void CardNodeHost::pointerLeft()
{
    if (m_pressed) // the press keeps the pointer until its release
        return;
    m_pointer.reset();
    hover(nullptr, {});
}

void CardNodeHost::endAll()
{
    if (CardNode *pressed = std::exchange(m_pressed, nullptr))
        pressed->pointerReleased(m_pointer ? inNode(*pressed, *m_pointer) : QPointF(), false);
    m_pressedIdentity.reset();
    m_pointer.reset();
    hover(nullptr, {});
    m_ledger.leaveAll();
}

void CardNodeHost::hover(CardNode *node, QPointF point, bool rebuilt)
{
    // A report may make the owner rebuild the body, and the new root has been hovered then.
    const quint64 generation = m_rootGeneration;
    const std::optional<QUuid> identity = node ? node->hoverIdentity() : std::nullopt;
    const bool sameElement = identity && identity == m_hoveredIdentity;
    if (node != m_hovered || rebuilt) {
        // Asked only as the hover moves to another node: a button's identity takes a hash.
        const std::optional<QUuid> pressIdentity = node ? node->pressIdentity() : std::nullopt;
        // A rebuild may put another control of the same element under the pointer (another
        // button of one mini): that one is entered, the same one is not.
        const bool sameControl = sameElement && pressIdentity == m_hoveredPressIdentity;
        // The old tree is gone after a rebuild; its node is not told.
        if (m_hovered && !rebuilt)
            m_hovered->pointerLeft();
        if (!sameElement && m_hoveredIdentity) {
            m_ledger.leave(*m_hoveredIdentity);
            if (generation != m_rootGeneration)
                return;
        }
        m_hovered = node;
        m_hoveredIdentity = identity;
        m_hoveredPressIdentity = pressIdentity;
        if (!sameElement && identity) {
            m_ledger.enter(*identity);
            if (generation != m_rootGeneration)
                return;
        }
        if (m_hovered && !(rebuilt && sameControl))
            m_hovered->pointerEntered();
    }
    if (m_hovered)
        m_hovered->pointerHovered(inNode(*m_hovered, point));
    updateCursor(point);
}

void CardNodeHost::updateCursor(QPointF point)
{
    const CardNode *node = m_pressed ? m_pressed : m_hovered;
    m_setCursor(node ? node->cursorAt(inNode(*node, point)) : Qt::ArrowCursor);
}
