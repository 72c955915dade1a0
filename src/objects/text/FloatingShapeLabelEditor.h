#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

class FloatingShapeView;

// The small borderless plain-text editor laid over a shape while its label is edited. Escape
// drops the edit, Ctrl+Return keeps it, plain Return is a new line, and losing the focus keeps
// it too.
class FloatingShapeLabelEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit FloatingShapeLabelEditor(FloatingShapeView *shapeView);

    FloatingShapeView *shapeView() const { return m_shapeView; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<FloatingShapeView> m_shapeView;
};
