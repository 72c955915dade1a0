#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

// A transparent view over the Note Design sample that turns a mouse drag into three reports:
// the start, the offset from the mouse-down (x to the right, y downward; always from the
// press, never from the last event) and the end. Its gesture cursor is pushed once and popped
// once, at the release or when the view leaves its window. Assistive technology gets named
// step actions, each one start, one fixed offset and one end.
class PreviewDragView : public QWidget
{
    Q_OBJECT

public:
    struct StepAction
    {
        QString name;
        std::function<QSizeF()> offset;
    };

    std::function<void()> onDragStart;
    std::function<void(QSizeF offset)> onDragDelta;
    std::function<void()> onDragEnd;

    explicit PreviewDragView(QWidget *parent = nullptr);
    ~PreviewDragView() override;

    // No label, no accessibility element and no actions.
    void setAccessibilityTexts(const QString &label, const QString &help);
    const QString &accessibilityLabel() const { return m_label; }
    QStringList stepActionNames() const;
    virtual bool performAction(const QString &name);
    bool isDragging() const { return m_start.has_value(); }
    bool hasPushedCursor() const { return m_pushedCursor; }

    // One start, one offset and one end.
    bool performStepMove(QSizeF offset);

protected:
    void setStepActions(QList<StepAction> actions) { m_actions = std::move(actions); }
    // The cursor pushed for the gesture, and whether at the press or at the first movement.
    void setGestureCursor(const QCursor &cursor, bool atPress);
    void beginDrag(QPointF globalPosition);
    void dragTo(QPointF globalPosition);
    void endDrag();
    void popCursor();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void pushCursor();

    QList<StepAction> m_actions;
    QString m_label;
    QCursor m_gestureCursor{Qt::ClosedHandCursor};
    bool m_pushAtPress = false;
    std::optional<QPointF> m_start;
    bool m_pushedCursor = false;
};
