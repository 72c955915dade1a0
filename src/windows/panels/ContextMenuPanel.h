#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class NoteUndo;

// A frameless panel that belongs to one note and takes the keyboard, so its fields and buttons
// can be typed into. While nothing in it edits text, Ctrl+Z and Ctrl+Shift+Z act on the note's
// history (when its owner supplies one) and never fall through to the note underneath. Escape
// and a press anywhere in its note close it; `closed` reports that once, however it goes.
class ContextMenuPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ContextMenuPanel(QWidget *noteWindow);
    ~ContextMenuPanel() override;

    std::function<NoteUndo *()> undoManagerProvider;
    // An impossible undo or redo is answered with this; the system's beep unless a test lends one.
    std::function<void()> beep;

    // Opens with its top left corner at the global point, moved as little as needed to lie
    // whole on the screen that holds the point.
    void showAt(const QPoint &globalPosition);

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool performUndoKey(const class QKeyEvent &key);
    void reportClosed();

    QWidget *m_note;
    bool m_reportedClosed = false;
};
