#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class NoteUndo;

// A frameless panel of its own, transient for one note, that takes the keyboard, so its fields
// and buttons can be typed into. While nothing in it edits text, Ctrl+Z and Ctrl+Shift+Z act on
// the note's history (when its owner supplies one) and never fall through to the note
// underneath. `closed` reports its close once, however it goes; what closes it is the window
// manager's (windows/context/). Shown, it logs the title and place of each titled button it holds
// (the part of it not scrolled away), so scripts driving the program find a row by its title;
// again after each resize or layout request.
class ContextMenuPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ContextMenuPanel(QWidget *noteWindow);
    ~ContextMenuPanel() override;

    std::function<NoteUndo *()> undoManagerProvider;
    // An impossible undo or redo is answered with this; the system's beep unless a test lends one.
    std::function<void()> beep;
    // What the logged rows are said to be in, for scripts that tell panels apart.
    QString rowKind = QStringLiteral("context panel");

    // True while its `closed` comes from its destruction: nothing may touch it then.
    bool isBeingDestroyed() const { return m_beingDestroyed; }

Q_SIGNALS:
    void closed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool performUndoKey(const class QKeyEvent &key);
    void reportClosed();
    // On the next turn, once the layout has placed the rows; once however often it is asked.
    void logRowsLater();
    void logRows() const;
    // The title a row is logged under; empty for what is not a row.
    static QString rowTitle(const QWidget &row);

    bool m_reportedClosed = false;
    bool m_beingDestroyed = false;
    bool m_rowLogPending = false;
};
