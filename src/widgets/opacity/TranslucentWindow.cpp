/*
 * Keeps a translucent window's mask and background in step with the compositor. The rule object is
 * a direct child of its window, which is how `of` and `apply` find it, and it filters the window's
 * events. Resizes, shows and child or layout changes lead to `reshape`, which reads the shape from
 * its source if there is one and hands it to `applyShape`, where `m_blends` picks the mask. A
 * paint event first fills the ground while nothing blends. A compositor change updates `m_blends`
 * and takes the same path.
 */
#include "widgets/opacity/TranslucentWindow.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/CompositorWatch.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

TranslucentWindow &TranslucentWindow::apply(QWidget &window)
{
    // A second call returns the rule made by the first, so a window has one event filter and one
    // mask owner.
    if (TranslucentWindow *rule = window.findChild<TranslucentWindow *>(
            QString(), Qt::FindDirectChildrenOnly))
        return *rule;
    // A native window made before it was asked for has no alpha channel, whatever it is told.
    if (window.testAttribute(Qt::WA_WState_Created))
        qCWarning(lcWindows) << "a window made translucent after its native window:"
                             << window.objectName();
    window.setAttribute(Qt::WA_TranslucentBackground);
    return *new TranslucentWindow(window);
}

TranslucentWindow::TranslucentWindow(QWidget &window)
    : QObject(&window), m_window(window), m_blends(CompositorWatch::shared().isActive())
{
    window.installEventFilter(this);
    connect(&CompositorWatch::shared(), &CompositorWatch::activeChanged, this,
            &TranslucentWindow::followCompositor);
}

TranslucentWindow *TranslucentWindow::of(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window ? window->findChild<TranslucentWindow *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool TranslucentWindow::blends(const QWidget &widget)
{
    // The rule's own state comes first, so that painting agrees with the mask last applied; only a
    // window without a rule is judged by its attribute and the compositor of the moment.
    if (const TranslucentWindow *rule = of(widget))
        return rule->blends();
    const QWidget *window = widget.window();
    return window && window->testAttribute(Qt::WA_TranslucentBackground) &&
           CompositorWatch::shared().isActive();
}

QRegion TranslucentWindow::regionOf(const QPainterPath &path)
{
    // Each group of crossing subpaths is one polygon, its holes made by the fill rule.
    QRegion region;
    // `toPolygon` rounds each point to whole pixels: an edge at 10.6 lands on 11.
    for (const QPolygonF &polygon : path.toFillPolygons())
        region += QRegion(polygon.toPolygon(), path.fillRule());
    return region;
}

void TranslucentWindow::outlineChanged(const QWidget &view)
{
    if (TranslucentWindow *rule = of(view))
        rule->reshape();
}

bool TranslucentWindow::blends() const
{
    return m_blends;
}

void TranslucentWindow::setShape(const Shape &shape)
{
    // Without this the next resize would overwrite the given shape with the old source's.
    m_source = nullptr;
    m_shape = shape;
    applyShape();
}

void TranslucentWindow::followShape(std::function<Shape()> source)
{
    m_source = std::move(source);
    reshape();
}

void TranslucentWindow::followOutlines()
{
    followShape([this] { return paintedOutlines(); });
}

void TranslucentWindow::reshape()
{
    // With no source, the last shape set is applied again.
    if (m_source)
        m_shape = m_source();
    applyShape();
}

TranslucentWindow::Shape TranslucentWindow::paintedOutlines() const
{
    QRegion outlines;
    const auto add = [&](const QWidget &view) {
        // Each outline is in its view's coordinates: a view at (10, 20) has its outline moved by
        // that much.
        if (const auto *outlined = dynamic_cast<const PaintedOutline *>(&view))
            outlines += regionOf(outlined->paintedOutline()).translated(view.mapTo(&m_window, QPoint()));
    };
    add(m_window);
    for (const QWidget *view : m_window.findChildren<QWidget *>()) {
        // Visible relative to the window, so the views count even while the window itself is still
        // hidden.
        if (!view->isWindow() && view->isVisibleTo(&m_window))
            add(*view);
    }
    // No blended shape: with a compositor the mask is cleared.
    return {outlines, {}};
}

void TranslucentWindow::setGround(const QColor &ground)
{
    if (!assignIfChanged(m_ground, ground))
        return;
    // With a compositor the ground is not painted, so a new colour changes nothing on screen.
    if (!m_blends)
        m_window.update();
}

void TranslucentWindow::applyShape()
{
    const QRegion &mask = m_blends ? m_shape.blended : m_shape.painted;
    if (mask.isEmpty())
        m_window.clearMask();
    else
        m_window.setMask(mask);
}

void TranslucentWindow::followCompositor(bool active)
{
    // The mask follows the new state before the signal goes out, so listeners find both already
    // changed.
    if (!assignIfChanged(m_blends, active))
        return;
    reshape();
    m_window.update();
    Q_EMIT blendingChanged(active);
}

void TranslucentWindow::paintGround(const QRegion &area)
{
    QColor ground = m_ground.isValid() ? m_ground : m_window.palette().color(QPalette::Window);
    // A ground that was itself partly clear would let the black through.
    ground.setAlpha(255);
    QPainter painter(&m_window);
    painter.setClipRegion(area);
    painter.fillRect(m_window.rect(), ground);
}

bool TranslucentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::LayoutRequest:
        reshape();
        break;
    case QEvent::Paint:
        // Before the window's own painting: its content draws over the ground.
        if (!m_blends)
            paintGround(static_cast<QPaintEvent *>(event)->region());
        break;
    default:
        break;
    }
    // The event goes on to the window, whose own painting follows once the ground's painter has
    // ended.
    return false;
}
