/*
 * Turns left-button drags on a transparent widget into start, delta and end callbacks, and offers
 * the same moves as named accessibility actions. A press stores the global start point, each later
 * move reports its offset from that point, and the release clears it before reporting the end.
 * Accessibility actions run the same three callbacks in one go, without touching the start point
 * or the cursor. The gesture cursor goes on the shared CursorStack, and a flag keeps this view to
 * one entry there at a time.
 */
#include "settings/notedesign/PreviewDragView.h"

#include "platform/input/CursorStack.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAccessibleWidget>
#include <mutex>

namespace {

// The view's step actions, offered as the element's actions.
class PreviewDragAccessible final : public QAccessibleWidget
{
public:
    explicit PreviewDragAccessible(PreviewDragView *view)
        : QAccessibleWidget(view, QAccessible::Grouping, view->accessibilityLabel())
    {}

    QStringList actionNames() const override
    {
        return view() ? view()->stepActionNames() : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (view())
            view()->performAction(name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PreviewDragView *view() const { return qobject_cast<PreviewDragView *>(object()); }
};

// Returning null for other objects, or for a view with no label yet, leaves Qt to find another
// interface for them.
QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    auto *view = qobject_cast<PreviewDragView *>(object);
    if (!view || view->accessibilityLabel().isEmpty())
        return nullptr;
    return new PreviewDragAccessible(view);
}

} // namespace

PreviewDragView::PreviewDragView(QWidget *parent) : QWidget(parent)
{
    // The factory is registered process-wide, so once serves all views.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(makeAccessible); });
    setAttribute(Qt::WA_TranslucentBackground);
}

PreviewDragView::~PreviewDragView()
{
    // Destruction in mid-drag must still take this view's entry off the shared stack.
    popCursor();
}

void PreviewDragView::setAccessibilityTexts(const QString &label, const QString &help)
{
    m_label = label;
    setAccessibleName(label);
    setAccessibleDescription(help);
    setToolTip(help);
}

QStringList PreviewDragView::stepActionNames() const
{
    QStringList names;
    if (m_label.isEmpty())
        return names;
    for (const StepAction &action : m_actions)
        names.append(action.name);
    return names;
}

bool PreviewDragView::performAction(const QString &name)
{
    if (m_label.isEmpty())
        return false;
    // The first action with a matching name wins, and its offset is worked out at call time,
    // before onDragStart runs.
    for (const StepAction &action : m_actions)
        if (action.name == name)
            return performStepMove(action.offset());
    return false;
}

bool PreviewDragView::performStepMove(QSizeF offset)
{
    if (onDragStart)
        onDragStart();
    if (onDragDelta)
        onDragDelta(offset);
    if (onDragEnd)
        onDragEnd();
    return true;
}

void PreviewDragView::setGestureCursor(const QCursor &cursor, bool atPress)
{
    m_gestureCursor = cursor;
    m_pushAtPress = atPress;
}

void PreviewDragView::pushCursor()
{
    if (m_pushedCursor)
        return;
    CursorStack::push(m_gestureCursor);
    m_pushedCursor = true;
}

void PreviewDragView::popCursor()
{
    if (!m_pushedCursor)
        return;
    CursorStack::pop();
    m_pushedCursor = false;
}

void PreviewDragView::beginDrag(QPointF globalPosition)
{
    m_start = globalPosition;
    if (m_pushAtPress)
        pushCursor();
    if (onDragStart)
        onDragStart();
}

void PreviewDragView::dragTo(QPointF globalPosition)
{
    if (!m_start)
        return;
    // Pushes on the first move when the press did not; on later moves the flag makes this a no-op.
    pushCursor();
    // Offsets are totals, not increments: a press at (100, 50) followed by moves to (110, 55) and
    // (130, 45) reports (10, 5), then (30, -5). Global coordinates keep them right even if the
    // view itself moves during the drag.
    if (onDragDelta)
        onDragDelta(QSizeF(globalPosition.x() - m_start->x(), globalPosition.y() - m_start->y()));
}

void PreviewDragView::endDrag()
{
    // State and cursor are released first, so onDragEnd already finds the view idle.
    m_start.reset();
    popCursor();
    if (onDragEnd)
        onDragEnd();
}

void PreviewDragView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    beginDrag(event->globalPosition());
}

void PreviewDragView::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->globalPosition());
}

void PreviewDragView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_start)
        return QWidget::mouseReleaseEvent(event);
    endDrag();
}

void PreviewDragView::hideEvent(QHideEvent *event)
{
    // A view taken away mid-drag gives its cursor back and reports no end.
    popCursor();
    QWidget::hideEvent(event);
}
