#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class NoteUndo;

// A frameless panel that belongs to one note and takes the keyboard, so its fields and buttons
// can be typed into. While nothing in it edits text, Ctrl+Z and Ctrl+Shift+Z act on the note's
// history (when its owner supplies one) and never fall through to the note underneath.
class ContextMenuPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ContextMenuPanel(QWidget *noteWindow);

    std::function<NoteUndo *()> undoManagerProvider;
    // An impossible undo or redo is answered with this; the system's beep unless a test lends one.
    std::function<void()> beep;

protected:
    bool event(QEvent *event) override;

private:
    bool performUndoKey(const class QKeyEvent &key);
};
