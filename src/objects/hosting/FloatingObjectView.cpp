/*
 * Implements what floating objects have in common: placement, opacity, selection, keyboard
 * defaults and what assistive technology is told. The exact frame and the outset are the source
 * for the integer widget geometry, and painting and hit testing convert back through
 * frameInWidget(). State setters act only on a change, then repaint or signal. Subclasses supply
 * the drawing and override the defaults, most of which do nothing or return something empty.
 */
#include "objects/hosting/FloatingObjectView.h"

#include "model/values/AssignIfChanged.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingObjectAccessible.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <cmath>

FloatingObjectView::FloatingObjectView(const QUuid &objectID, QWidget *parent)
    : QWidget(parent), m_objectID(objectID)
{
    // Presses come through the hit router, which asks hitTest() first.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Click focus alone leaves the view out of the Tab order.
    setFocusPolicy(Qt::ClickFocus);
    // Runs for each view constructed, so the call has to bear repetition.
    installFloatingObjectAccessibleFactory();
}

FloatingObjectView::~FloatingObjectView() = default;

// The conversion to QWidget needs the complete class; code that knows only the forward declaration
// can call this instead.
QWidget *floatingViewWidget(FloatingObjectView *view)
{
    return view;
}

const QWidget *floatingViewWidget(const FloatingObjectView *view)
{
    return view;
}

FloatingObjectView *asFloatingView(QObject *object)
{
    // Gives null for a null object as well as for one of another class.
    return qobject_cast<FloatingObjectView *>(object);
}

Rect floatingViewFrame(const FloatingObjectView &view)
{
    return view.frame();
}

QRectF floatingViewBodyRect(const FloatingObjectView &view)
{
    return view.bodyRect();
}

bool isFloatingViewSelected(const FloatingObjectView &view)
{
    return view.isSelected();
}

void setFloatingViewSelected(FloatingObjectView &view, bool selected)
{
    view.setSelected(selected);
}

void setFloatingViewFrame(FloatingObjectView &view, const Rect &frame)
{
    view.setFrame(frame);
}

double floatingViewAlpha(const FloatingObjectView &view)
{
    return view.objectAlpha();
}

void setFloatingViewAlpha(FloatingObjectView &view, double alpha)
{
    view.setObjectAlpha(alpha);
}

// Clamping each value first keeps the later conversion to int within range. The clamped frame is
// also what frame() returns, so it can differ from the one passed in.
void FloatingObjectView::setFrame(const Rect &frame)
{
    m_frame = Rect{clampOutsideCoordinate(frame.x()), clampOutsideCoordinate(frame.y()),
                   clampOutsideCoordinate(frame.width()), clampOutsideCoordinate(frame.height())};
    applyGeometry();
}

void FloatingObjectView::setOutset(double outset)
{
    // Infinity and not-a-number become 0 rather than a limit, because std::clamp can't bring a
    // not-a-number into range.
    m_outset = std::isfinite(outset) ? std::clamp(outset, 0.0, 1000.0) : 0.0;
    applyGeometry();
}

void FloatingObjectView::applyGeometry()
{
    const double left = std::floor(m_frame.minX() - m_outset);
    const double top = std::floor(m_frame.minY() - m_outset);
    const double right = std::ceil(m_frame.maxX() + m_outset);
    const double bottom = std::ceil(m_frame.maxY() + m_outset);
    setGeometry(int(left), int(top), int(right - left), int(bottom - top));
}

void FloatingObjectView::setObjectAlpha(double alpha)
{
    if (!assignIfChanged(m_objectAlpha, alpha))
        return;
    update();
}

void FloatingObjectView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Not a number draws the object opaque, as it was before any alpha came.
    painter.setOpacity(std::isnan(m_objectAlpha) ? 1.0 : m_objectAlpha);
    paintObject(painter);
}

void FloatingObjectView::paintObject(QPainter &) {}

// Recovers the fraction lost to rounding: a frame at x 10.6 in a widget at x 10 starts at 0.6. It
// reads the widget's current position, so it holds only after applyGeometry() has placed the
// widget.
QRectF FloatingObjectView::frameInWidget() const
{
    return {m_frame.minX() - x(), m_frame.minY() - y(), m_frame.width(), m_frame.height()};
}

QRectF FloatingObjectView::bodyRect() const
{
    return frameInWidget();
}

QWidget *FloatingObjectView::hitTest(const QPointF &point)
{
    return bodyRect().contains(point) ? this : nullptr;
}

void FloatingObjectView::setSelected(bool selected)
{
    if (!assignIfChanged(m_selected, selected))
        return;
    // The hook runs before the signal, so listeners find the view already refreshed. An override
    // that leaves out the base version loses the repaint, the cursor reset and the accessibility
    // update.
    selectionDidChange();
    Q_EMIT selectedChanged(selected);
}

void FloatingObjectView::selectionDidChange()
{
    update();
    // The text view asks for the cursor again on the next move; it may depend on state.
    unsetCursor();
    updateAccessibility();
}

void FloatingObjectView::setDragging(bool dragging)
{
    if (!assignIfChanged(m_dragging, dragging))
        return;
    // The signal is shared with resizing and carries no value; listeners read isDragging() and
    // isResizing() to learn which one changed.
    Q_EMIT interactionChanged();
}

void FloatingObjectView::setResizing(bool resizing)
{
    if (!assignIfChanged(m_resizing, resizing))
        return;
    Q_EMIT interactionChanged();
}

bool FloatingObjectView::handleCharacterKey(const QKeyEvent &)
{
    return false;
}

void FloatingObjectView::aboutToBeRemoved() {}

QString FloatingObjectView::accessibleLabel() const
{
    return accessibleName();
}

void FloatingObjectView::activateFromKeyboard(bool preview)
{
    Q_UNUSED(preview)
}

QString FloatingObjectView::accessibleHelp() const
{
    return FloatingAccessibility::focusedObjectHelp();
}

QString FloatingObjectView::accessibleValue() const
{
    return {};
}

QList<QWidget *> FloatingObjectView::accessibleChildWidgets() const
{
    QList<QWidget *> widgets = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Menus, popups and dialogs can be children of the view yet are windows of their own, so they
    // are left out.
    widgets.removeIf([](const QWidget *widget) { return widget->isWindow(); });
    return widgets;
}

QList<FloatingObjectView::AccessibleAction> FloatingObjectView::accessibleActions() const
{
    return {};
}

void FloatingObjectView::updateAccessibility()
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // The bit names the state that changed, not its new value; the new value is read from the
    // accessible interface. It is sent on every call, even when the selection stayed the same.
    changed.selected = true;
    QAccessibleStateChangeEvent state(this, changed);
    QAccessible::updateAccessibility(&state);
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void FloatingObjectView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    announceFloatingObject(*this);
}

FloatingObjectColorController &
FloatingObjectView::colorControllerFor(const QString &actionName,
                                       const std::function<FloatingObjectColorBinding()> &bind)
{
    // Only the first call uses the arguments: `bind` runs once, and later calls return the same
    // controller whatever name or binding they pass.
    if (!m_colorController)
        m_colorController = new FloatingObjectColorController(this, actionName, bind());
    return *m_colorController;
}

void FloatingObjectView::closeColorSession()
{
    if (m_colorController)
        m_colorController->closeSession();
}
