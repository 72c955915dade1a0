#include "objects/code/FloatingCodeBlockView.h"

#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingObjectDrawing.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace {

// The lines a plain block shows at most.
constexpr int plainBlockShownLines = 8;

std::optional<CodeBlockGeometry::Corner> blockCornerAt(const QRectF &body, const QPointF &point,
                                                       double handle)
{
    const bool left = point.x() < body.left() + handle;
    const bool right = point.x() > body.right() - handle;
    const bool top = point.y() < body.top() + handle;
    const bool bottom = point.y() > body.bottom() - handle;
    if (top && left)
        return CodeBlockGeometry::Corner::nw;
    if (top && right)
        return CodeBlockGeometry::Corner::ne;
    if (bottom && left)
        return CodeBlockGeometry::Corner::sw;
    if (bottom && right)
        return CodeBlockGeometry::Corner::se;
    return std::nullopt;
}

} // namespace

FloatingCodeBlockView::FloatingCodeBlockView(const FloatingCodeBlock &block,
                                             const CodeBlockTheme &theme, CodeBlockHosting *hosting)
    : FloatingObjectView(block.id), m_block(block), m_theme(theme), m_hosting(hosting)
{
    setCursor(Qt::ArrowCursor);
}

void FloatingCodeBlockView::setBlock(const FloatingCodeBlock &block)
{
    if (block == m_block)
        return;
    m_block = block;
    update();
    updateAccessibility();
}

void FloatingCodeBlockView::setTheme(const CodeBlockTheme &theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    update();
}

QRectF FloatingCodeBlockView::bodyRect() const
{
    return frameInWidget().adjusted(margin, margin, -margin, -margin);
}

QString FloatingCodeBlockView::accessibleLabel() const
{
    const QString kind = m_block.isTextBlock() ? tr("Text") : tr("Code");
    const QString title = m_block.title.value_or(QString()).trimmed();
    return title.isEmpty() ? kind : kind + QStringLiteral(", ") + title;
}

QString FloatingCodeBlockView::accessibleValue() const
{
    QStringList parts;
    if (!m_block.isTextBlock() && m_block.language)
        parts << *m_block.language;
    parts << tr("%n line(s)", nullptr, CodeBlockGeometry::lineCount(m_block.code));
    if (isSelected())
        parts << tr("Selected");
    if (m_block.isOutlined)
        parts << tr("Outlined");
    if (m_block.footnoteID)
        parts << tr("Has footnote");
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingCodeBlockView::accessibleActions() const
{
    auto *self = const_cast<FloatingCodeBlockView *>(this);
    const auto action = [self](const QString &name, auto operation) {
        return AccessibleAction{name, [guard = QPointer(self), operation] {
                                    if (guard)
                                        guard->withHosting(operation);
                                }};
    };
    return {
        action(tr("Edit"), [](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); }),
        action(tr("Copy"), [](CodeBlockHosting &h, const QUuid &id) { h.copy(id); }),
        action(tr("Duplicate"), [](CodeBlockHosting &h, const QUuid &id) { h.duplicate(id); }),
        action(tr("Toggle Outline"),
               [](CodeBlockHosting &h, const QUuid &id) { h.toggleOutline(id); }),
        action(tr("Fit to Content"),
               [](CodeBlockHosting &h, const QUuid &id) { h.fitToContent(id); }),
        action(tr("Delete"), [](CodeBlockHosting &h, const QUuid &id) { h.deleteBlock(id); }),
    };
}

void FloatingCodeBlockView::activateFromKeyboard(bool preview)
{
    if (!preview)
        withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
}

void FloatingCodeBlockView::withHosting(
    const std::function<void(CodeBlockHosting &, const QUuid &)> &operation)
{
    if (m_hosting)
        operation(*m_hosting, blockID());
}

void FloatingCodeBlockView::paintObject(QPainter &painter)
{
    const QRectF body = bodyRect();
    const auto own =
        FloatingObjectColors::resolvedColor(m_block.customColorHex, m_block.colorTheme);
    FloatingObjectDrawing::drawPlainCardBody(
        painter, *this, body, own ? std::optional(own->toQColor()) : std::nullopt, isSelected());
    if (m_block.isOutlined) {
        painter.setPen(QPen(floatingObjectAccentColor(*this), 1.5));
        painter.drawRoundedRect(body.adjusted(-3, -3, 3, 3), 14, 14);
    }
    QRectF inner = body.adjusted(12, 8, -12, -8);
    painter.setPen(palette().color(QPalette::Text));
    const QString title = m_block.title.value_or(QString()).trimmed();
    if (!title.isEmpty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, title);
        inner.setTop(inner.top() + painter.fontMetrics().height() + 4);
    }
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(13);
    painter.setFont(mono);
    const QStringList lines = m_block.code.split(u'\n').mid(0, plainBlockShownLines);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, lines.join(u'\n'));
    if (m_block.caption && !m_block.caption->isEmpty())
        painter.drawText(body.adjusted(12, 0, -12, -4), Qt::AlignLeft | Qt::AlignBottom,
                         *m_block.caption);
}

void FloatingCodeBlockView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press = Press{event->position() - frameInWidget().topLeft(), mapToParent(event->position()),
                    frame(), blockCornerAt(bodyRect(), event->position(), resizeHandle),
                    event->modifiers().testFlag(Qt::ControlModifier)};
}

void FloatingCodeBlockView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton) || !m_hosting)
        return;
    const QPointF delta = mapToParent(event->position()) - m_press->inParent;
    if (m_press->corner) {
        if (!isResizing())
            setResizing(true);
        const Rect start = m_press->frame;
        using Corner = CodeBlockGeometry::Corner;
        const Corner corner = *m_press->corner;
        double minX = start.minX() + margin;
        double minY = start.minY() + margin;
        double maxX = start.maxX() - margin;
        double maxY = start.maxY() - margin;
        (corner == Corner::nw || corner == Corner::sw ? minX : maxX) += delta.x();
        (corner == Corner::nw || corner == Corner::ne ? minY : maxY) += delta.y();
        if (event->modifiers().testFlag(Qt::AltModifier)) {
            // About the centre: the opposite edges move the other way.
            (corner == Corner::nw || corner == Corner::sw ? maxX : minX) -= delta.x();
            (corner == Corner::nw || corner == Corner::ne ? maxY : minY) -= delta.y();
        }
        m_hosting->resizeView(*this, corner, event->modifiers().testFlag(Qt::AltModifier),
                              {minX, minY, maxX - minX, maxY - minY});
        return;
    }
    if (!isDragging())
        setDragging(true);
    m_hosting->moveView(*this, Point::from(mapToParent(event->position()) - m_press->offset));
}

void FloatingCodeBlockView::mouseReleaseEvent(QMouseEvent *)
{
    const auto press = std::exchange(m_press, std::nullopt);
    const bool resized = isResizing();
    const bool dragged = isDragging();
    setResizing(false);
    setDragging(false);
    if (!m_hosting || !press)
        return;
    if (resized)
        m_hosting->endGesture(*this, CodeBlockHosting::Gesture::resize);
    else if (dragged)
        m_hosting->endGesture(*this, CodeBlockHosting::Gesture::move);
    else
        m_hosting->click(*this, press->extendsSelection);
}

void FloatingCodeBlockView::mouseDoubleClickEvent(QMouseEvent *)
{
    withHosting([](CodeBlockHosting &h, const QUuid &id) { h.openEditorWindow(id); });
}

void FloatingCodeBlockView::contextMenuEvent(QContextMenuEvent *event)
{
    withHosting([](CodeBlockHosting &h, const QUuid &id) { h.select(id); });
    // Shown without an event loop of its own, so the block may go while it is open; its actions
    // check that it is still there.
    QMenu *menu = makeContextMenu().release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
