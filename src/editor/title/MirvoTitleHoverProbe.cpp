/*
 * Keeps one flag for whether the pointer is over the widget and offers two ways to update it.
 * setMouseInside calls onEnter or onExit when the flag changes; refreshMouseInside only stores the
 * result, so a syncHoverState after it with the pointer unmoved reports nothing.
 */
#include "editor/title/MirvoTitleHoverProbe.h"

#include "model/values/AssignIfChanged.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

MirvoTitleHoverProbe::MirvoTitleHoverProbe(QWidget *parent)
    : QWidget(parent), m_applicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive)
{
    setObjectName(QStringLiteral("title-hover-probe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &MirvoTitleHoverProbe::followApplicationState);
}

QPoint MirvoTitleHoverProbe::currentPointer() const
{
    return pointerLocation ? pointerLocation() : QCursor::pos();
}

bool MirvoTitleHoverProbe::pointerIsInside(QPoint globalPointer) const
{
    const QWidget *window = this->window();
    if (!window || !window->isVisible() || !isVisible())
        return false;
    return rect().contains(mapFromGlobal(globalPointer));
}

bool MirvoTitleHoverProbe::refreshMouseInside()
{
    return refreshMouseInside(currentPointer());
}

bool MirvoTitleHoverProbe::refreshMouseInside(QPoint globalPointer)
{
    m_mouseInside = pointerIsInside(globalPointer);
    return m_mouseInside;
}

void MirvoTitleHoverProbe::setMouseInside(bool inside)
{
    if (!assignIfChanged(m_mouseInside, inside))
        return;
    const std::function<void()> &callback = inside ? onEnter : onExit;
    if (callback)
        callback();
}

void MirvoTitleHoverProbe::syncHoverState()
{
    setMouseInside(pointerIsInside(currentPointer()));
}

void MirvoTitleHoverProbe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncHoverState();
}

void MirvoTitleHoverProbe::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The widget already counts as invisible here, so the test fails and an exit is reported if
    // the pointer was inside.
    syncHoverState();
}

// Leaving the application always reports an exit, the pointer's place notwithstanding; coming
// back reports an entry only over the strip.
void MirvoTitleHoverProbe::followApplicationState(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    // Only a switch to or from active counts; going from inactive to hidden reports no second
    // exit.
    if (!assignIfChanged(m_applicationActive, active))
        return;
    if (active) {
        // The entry is reported even if m_mouseInside was still true, because leaving the
        // application does not clear the flag.
        if (refreshMouseInside() && onEnter)
            onEnter();
    } else if (onExit) {
        onExit();
    }
}
