#pragma once

#include <QtWidgets/QAbstractButton>

// A button that knows whether the pointer is on it and repaints when that changes, for the
// buttons that draw their own hover look.
class HoverButton : public QAbstractButton
{
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;

    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
};
