#pragma once

#include "FakeGlobalPointer.h"
#include "platform/desktop/ScreenSpace.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

// The left button as the window system reports it to a desktop bubble's view: the pointer's global
// point moves by the given amounts, to the fraction of a point on the pointer the bubble reads, and
// the local one follows the view wherever its panel went.
template<typename View> class BubbleMouse
{
public:
    explicit BubbleMouse(View &view) : m_view(view) { view.setPointer(m_pointer); }

    void enter(QPointF local)
    {
        m_global = m_view.mapToGlobal(local);
        QEnterEvent event(local, local, m_global);
        QApplication::sendEvent(&m_view, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&m_view, &event);
    }
    void hoverAt(QPointF local)
    {
        m_global = m_view.mapToGlobal(local);
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    }
    void press(QPointF local, QEvent::Type type = QEvent::MouseButtonPress)
    {
        m_global = m_view.mapToGlobal(local);
        send(type, Qt::LeftButton, Qt::LeftButton);
    }
    void moveBy(double dx, double dy)
    {
        m_global += QPointF(dx, dy);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    void release() { send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
    void click(QPointF local, QEvent::Type type = QEvent::MouseButtonPress)
    {
        press(local, type);
        release();
    }

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        m_pointer.moveTo(ScreenSpace::fromQt(m_global), buttons.testFlag(Qt::LeftButton));
        const QPointF local = m_view.mapFromGlobal(m_global);
        QMouseEvent event(type, local, local, m_global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_view, &event);
    }

    View &m_view;
    FakeGlobalPointer m_pointer;
    QPointF m_global;
};
