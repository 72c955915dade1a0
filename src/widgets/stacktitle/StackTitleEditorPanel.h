#pragma once

#include "widgets/chips/StackChromePanel.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QUuid>
#include <QtGui/QPixmap>
#include <functional>
#include <optional>

class QLineEdit;

// The in-place editor of a stacked member's title: a window laid exactly over the member's own
// title field, cut to the part of that field in view, holding a field made like it. Unlike the
// other chrome it takes the keyboard, and it stays on top while its member floats. Return, Tab
// and Backtab commit, Escape discards; a press anywhere else, the member's window closing or
// its field leaving view commit too. It ends once, and hides the member's field meanwhile.
class StackTitleEditorPanel : public StackChromePanel
{
    Q_OBJECT

public:
    // Where the member's field lies, in Qt's global coordinates: the whole field and the part
    // of it in view.
    struct SourceFrames
    {
        QRect field;
        QRect visible;
    };
    struct Hooks
    {
        // The field's frames now; none once editing can no longer follow the field.
        std::function<std::optional<SourceFrames>()> sourceFrames;
        // Whether a press on that window is the stack's own: it then only ends editing.
        std::function<bool(const QWidget &window)> isStackWindow;
        // The caret under the point for a single click, else the whole title selected.
        std::function<void(QLineEdit &field, bool singleClick,
                           const std::optional<QPointF> &globalPoint)>
            placeCaret;
    };

    StackTitleEditorPanel(const QUuid &noteID, Hooks hooks);
    ~StackTitleEditorPanel() override;

    const QUuid &noteID() const { return m_noteID; }
    QLineEdit *editField() const;
    // Takes the field, whose text is the title before editing, and follows the member's window
    // and field; false, showing nothing, when the field has no usable frame.
    bool attach(QLineEdit *editField, QWidget &targetWindow, QWidget &sourceField);

    // Shows the panel with the keyboard; a further call only places the caret again.
    void beginEditing(const std::optional<QPointF> &globalPoint, int clickCount, bool selectAll);
    // Runs once; a discarded or unchanged title reports nothing but the end.
    void finishEditing(bool commit);
    bool isFinishing() const { return m_finishing; }
    // Places the panel over the field again; false, moving nothing, when it cannot.
    bool syncToSourceField();

Q_SIGNALS:
    void titleCommitted(const QString &title);
    void editingEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool handleKey(const QKeyEvent &key);
    bool handlePress(QObject &watched);
    void followTargetWindow();
    void showSourceField();
    void takeBackdrop();

    QUuid m_noteID;
    Hooks m_hooks;
    QPointer<QLineEdit> m_editField;
    QPointer<QWidget> m_targetWindow;
    QPointer<QWidget> m_sourceField;
    QString m_originalTitle;
    // The member's window under the panel, its field hidden: the panel is opaque with or
    // without a compositor.
    QPixmap m_backdrop;
    bool m_watchingPresses = false;
    bool m_finishing = false;
};
