/*
 * Lays out a row of draggable icons and turns their drag callbacks into one committed order. The
 * callbacks change the shared drag state, dragStateChanged() derives each icon's lift, shadow and
 * shift from it, and placeIcons() adds slot, shift and drag offset into a position. The order
 * comes in through setIcons() and goes out through onCommit. Views and slides are keyed by icon,
 * so the icons of one order must be distinct.
 */
#include "widgets/toolbar/ToolbarReorderRow.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/toolbar/DraggableToolbarIcon.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

namespace {

constexpr double slideSeconds = 0.28;

} // namespace

ToolbarReorderRow::ToolbarReorderRow(Scheduler &scheduler,
                                     std::function<IconConfig(NoteToolbarIcon)> iconConfig,
                                     QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_iconConfig(std::move(iconConfig))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToolbarReorderRow::sizeHint() const
{
    const qsizetype count = m_icons.size();
    // Three icons give 3 × 25 + 2 × 5 = 85. The max keeps an empty row at width 0 instead of −5.
    return {int(count * DraggableToolbarIcon::side + std::max<qsizetype>(0, count - 1) * spacing),
            DraggableToolbarIcon::side};
}

void ToolbarReorderRow::setIcons(const QList<NoteToolbarIcon> &icons)
{
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (icons.contains(it.key())) {
            ++it;
            continue;
        }
        // Deletion waits for the event loop, so an icon whose own callback led here is still alive
        // when that callback returns.
        it.value()->deleteLater();
        m_slides.remove(it.key());
        it = m_views.erase(it);
    }
    m_icons = icons;
    for (qsizetype i = 0; i < m_icons.size(); ++i) {
        const NoteToolbarIcon icon = m_icons[i];
        DraggableToolbarIcon *view = m_views.value(icon);
        if (!view) {
            view = new DraggableToolbarIcon(this);
            wire(view, icon);
            m_views.insert(icon, view);
            view->show();
        }
        const IconConfig config = m_iconConfig(icon);
        view->setLook(config.symbol, config.tint, config.tooltip);
        view->tapAction = config.action;
        view->setAvailable(bool(config.action));
        view->setSlot(int(i), int(m_icons.size()));
    }
    // Without this, a removed icon would keep the drag state set and leave hover off for the rest
    // of the row.
    if (m_state.draggingIcon && !m_icons.contains(*m_state.draggingIcon))
        m_state.clear();
    updateGeometry();
    // Needed without a drag too, since it also places new and moved icons.
    dragStateChanged();
}

double ToolbarReorderRow::iconOffset(NoteToolbarIcon icon) const
{
    const DraggableToolbarIcon *view = m_views.value(icon);
    const qsizetype index = m_icons.indexOf(icon);
    if (!view || index < 0)
        return 0;
    // Relative to the icon's resting slot: at index 2 with x = 72 the answer is 72 − 60 = 12.
    return view->x() - index * ToolbarReorderState::slotWidth;
}

void ToolbarReorderRow::wire(DraggableToolbarIcon *view, NoteToolbarIcon icon)
{
    // The callbacks hold the icon, not its index, because the index changes with the order.
    view->onProjectedSlotChange = [this](int slot) {
        m_state.projectedSlot = slot;
        dragStateChanged();
    };
    view->onActiveChanged = [this, icon](bool active) {
        if (active) {
            m_state.draggingIcon = icon;
            // Starting at its own slot keeps the neighbours still until the projected slot
            // changes.
            m_state.projectedSlot = int(m_icons.indexOf(icon));
        } else if (m_state.draggingIcon == icon) {
            m_state.clear();
        }
        dragStateChanged();
    };
    view->onDragEnded = [this, icon](int target) { moveIcon(icon, target); };
    connect(view, &DraggableToolbarIcon::translationChanged, this, &ToolbarReorderRow::placeIcons);
}

void ToolbarReorderRow::moveIcon(NoteToolbarIcon icon, int target)
{
    // An icon no longer in the row has index −1; moved() then returns the order unchanged and
    // nothing is committed.
    const QList<NoteToolbarIcon> order =
        ToolbarReorderState::moved(m_icons, int(m_icons.indexOf(icon)), target);
    // Cleared first, so the owner's new order lands without sliding back.
    m_state.clear();
    dragStateChanged();
    if (order != m_icons && onCommit)
        onCommit(order);
}

void ToolbarReorderRow::dragStateChanged()
{
    const bool dragging = m_state.isDragging();
    for (qsizetype i = 0; i < m_icons.size(); ++i) {
        const NoteToolbarIcon icon = m_icons[i];
        DraggableToolbarIcon *view = m_views.value(icon);
        const bool isDragged = m_state.draggingIcon == icon;
        view->setDisableHover(dragging);
        view->setLift(isDragged ? 1 : 0);
        if (isDragged) {
            // The dragged icon passes over its neighbours, so it must be on top.
            view->raise();
            if (!view->graphicsEffect()) {
                auto *shadow = new QGraphicsDropShadowEffect;
                shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.22f));
                shadow->setBlurRadius(12);
                shadow->setOffset(0, 2);
                view->setGraphicsEffect(shadow);
            }
        } else if (view->graphicsEffect()) {
            // QWidget owns the effect and deletes it here.
            view->setGraphicsEffect(nullptr);
        }
        // Slides animate only while a drag runs, so the snap to a committed order is at once.
        slideTo(icon, m_state.shiftForIcon(int(i), m_icons), dragging);
    }
    placeIcons();
}

void ToolbarReorderRow::slideTo(NoteToolbarIcon icon, double shift, bool animated)
{
    Slide &slide = m_slides[icon];
    if (!slide.tween) {
        slide.tween = new ScheduledTween(
            m_scheduler,
            [this, icon](double value) {
                // Looked up on each tick, because setIcons() may have removed the entry a stored
                // reference would point to.
                m_slides[icon].shift = value;
                placeIcons();
            },
            this);
    }
    if (!animated || AccessibilitySettings::reduceMotion()) {
        // A tween still running would overwrite the shift on its next tick.
        slide.tween->stop();
        slide.shift = slide.target = shift;
        return;
    }
    // Starts only when the target changes, so repeated calls do not restart a slide. It begins at
    // the current shift, so a slide turned back at −12 returns from there without a jump.
    if (std::exchange(slide.target, shift) != shift)
        slide.tween->start(slide.shift, shift, slideSeconds, QEasingCurve::OutCubic);
}

void ToolbarReorderRow::placeIcons()
{
    for (qsizetype i = 0; i < m_icons.size(); ++i) {
        DraggableToolbarIcon *view = m_views.value(m_icons[i]);
        // An icon at index 2 that slid left sits at 60 − 30 + 0 = 30, the origin of slot 1.
        const double x = i * ToolbarReorderState::slotWidth + m_slides[m_icons[i]].shift +
                         view->dragTranslation();
        view->move(int(std::lround(x)), 0);
    }
}
