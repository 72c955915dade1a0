#pragma once

#include "settings/notedesign/PreviewDragView.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>

// The header band of the Note Design sample: a drag moves the sample, a double click and the
// "Edit Title" action collapse or expand it, a right click asks for the title menu, hover is
// reported, and a press on the sample's close glyph closes the sample when released on it.
// Presses on the title band's own buttons are handed to them.
// Four step actions move the sample by 24 points.
class PreviewNoteMoveView final : public PreviewDragView
{
    Q_OBJECT

public:
    static constexpr double step = 24;

    explicit PreviewNoteMoveView(QWidget *parent = nullptr);

    std::function<void()> onDoubleClick;
    std::function<void(QPoint globalPosition)> onRightClick;
    std::function<void(bool hovered)> onHoverChanged;
    // The close glyph in this view's coordinates, when the sample shows one.
    std::function<std::optional<QRectF>()> closeButtonRect;
    std::function<void(bool pressed)> onClosePressed;
    std::function<void()> onClose;
    // A button of the sample's title band under a point of this view: a press there, and the
    // gesture it starts, go to that button.
    std::function<QWidget *(QPointF point)> titleControlAt;

    bool performAction(const QString &name) override;
    bool lastReportedHover() const { return m_lastReportedHover; }
    // Reports hover when it differs from the last report.
    void reportHover(bool hovered);
    void refreshHover();
    // Forgets the last report without telling anyone, so the next look reports afresh.
    void forgetHover() { m_lastReportedHover = false; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool isOnCloseButton(QPointF point) const;
    void forward(const QMouseEvent &event);

    bool m_lastReportedHover = false;
    bool m_pendingClosePress = false;
    QPointer<QWidget> m_forwardedTo;
};
