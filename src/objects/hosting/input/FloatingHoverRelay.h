#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <functional>

class QWidget;

// Floating-object views take no mouse events of their own (the hit router hands them presses),
// so a view that follows the pointer at rest hears of it through this relay: every move over
// its parent, the viewport, in the view's own coordinates, and the pointer leaving the
// viewport. It follows the view to a new parent and lives as long as the view.
class FloatingHoverRelay final : public QObject
{
    Q_OBJECT

public:
    struct Callbacks
    {
        std::function<void(const QPointF &pointInView, Qt::MouseButtons buttons)> moved;
        std::function<void()> left;
    };

    FloatingHoverRelay(QWidget &view, Callbacks callbacks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *parent);

    QWidget &m_view;
    Callbacks m_callbacks;
    QWidget *m_parent = nullptr;
};
