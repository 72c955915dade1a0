#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class ContextMenuPanel;
class GlobalPressMonitor;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// Owns one picker shown at a note's caret: a frameless panel transient for the note window, and
// what closes it — a press anywhere else in the program or in another program, the note window
// closing, and, for a picker that takes the keyboard, Escape in it and the program losing
// activation. The picker lives while shown and deletes itself once dismissed; every handler
// that outlives it holds it by QPointer. Only a choice or Escape hands the keyboard back to the
// note's text. Its panel logs its rows as a "picker"'s. Main thread.
class SlashPicker : public QObject
{
    Q_OBJECT
public:
    enum class Keyboard {
        Takes,  // the panel becomes the active window and its widgets read the keys
        Leaves, // the note window stays active; the picker reads keys before it (handleKey)
    };

    // The panel exists from here, so its level can be matched to the note's before it shows.
    // Without `presses`, the display's own monitor tells of presses in other programs.
    SlashPicker(QWidget &noteWindow, QWidget *editor, GlobalPressMonitor *presses,
                Keyboard keyboard);
    ~SlashPicker() override;

    ContextMenuPanel *panel() const;
    QWidget *parentWindow() const;
    bool isShown() const { return m_shown; }

    // Shows `content` filling the panel at `frame` (design screen space).
    void present(QWidget *content, const Rect &frame);
    // Safe to call again, and after the panel has gone.
    void dismiss(bool refocus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A key press or shortcut override; true swallows it. The default closes on a bare Escape
    // sent to the panel, with the keyboard back in the note.
    virtual bool handleKey(QKeyEvent &key);

private:
    void handleMouseDown(QWidget &receiver);
    void pressedElsewhere();
    bool closesOnDeactivation() const;

    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_editor;
    QPointer<ContextMenuPanel> m_panel;
    QPointer<GlobalPressMonitor> m_presses;
    Keyboard m_keyboard;
    bool m_watching = false;
    bool m_shown = false;
    bool m_dismissed = false;
};

// The folder and embed pickers take the keyboard; nothing else sets their owners apart.
using SlashFolderPickerController = SlashPicker;
using SlashEmbedPicker = SlashPicker;
