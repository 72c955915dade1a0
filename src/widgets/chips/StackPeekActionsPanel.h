#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// The small borderless window that carries chrome beside a note: the return chip of a peeked
// note, the note's title-controls rail, the recording pill. It never takes focus, is shown
// without activating, is translucent (cut to the outlines of its pill or chips where no
// compositor runs), and can be attached to a note window as a child: the note becomes its
// transient parent. Main thread.
class StackPeekActionsPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double initialWidth = 80;
    static constexpr double initialHeight = 44;

    StackPeekActionsPanel();

    // The panel shows `content` over its whole area; the panel does not own an earlier one.
    void setContentView(QWidget *content);
    QWidget *contentView() const { return m_content; }

    // Frame in the design's screen space.
    Rect frame() const;
    void setFrame(const Rect &frame);
    double alpha() const { return windowOpacity(); }
    void setAlpha(double alpha);

    // The note window this panel belongs to. False when either window is gone or cannot have
    // a native window.
    bool attachTo(QWidget *noteWindow);
    void detach();
    QWidget *attachedWindow() const { return m_attachedTo; }

    // Shown without activation, above its parent; and hidden again.
    void orderFront();
    void orderOut();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_attachedTo;
};
