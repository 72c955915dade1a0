#pragma once

#include "windows/context/ContextPopoverPlacement.h"
#include "windows/panels/PanelWatch.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>

class GlobalPressMonitor;
class NoteWindow;
class NoteWindowManager;
class QKeyEvent;
class QMouseEvent;
class QPoint;
class QWidget;

// Watches one open context popover: presses anywhere in the program and in other programs,
// Escape wherever the keyboard is (while the popover's title is edited, Escape ends that
// first), and its note window moving or changing size, which carry the popover along. It
// closes the popover through the manager; the manager's cleanup stops it.
class ContextPopoverWatch final : public PanelWatch
{
    Q_OBJECT
public:
    ContextPopoverWatch(NoteWindowManager &manager, const QUuid &noteID, QWidget &panel,
                        NoteWindow &noteWindow, const NoteContextPopoverAnchor &anchor,
                        GlobalPressMonitor *pressMonitor);

    // On the popover, on a window it opened (its menus), at any depth.
    bool isPointerInside(const QPoint &global) const;
    const NoteContextPopoverAnchor &anchor() const { return m_anchor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the press is kept from its target.
    bool handleMouseDown(QWidget &receiver, const QMouseEvent &press);
    void pressedElsewhere() override;
    bool handleKey(QObject &receiver, QKeyEvent &key);
    // The key is on its way to the popover's open title field.
    bool isEditingTitle(const QObject &receiver) const;
    bool popoverIsShownAndFree() const;
    void follow(bool resized);

    QPointer<NoteWindowManager> m_manager;
    QUuid m_noteID;
    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_noteWindow;
    NoteContextPopoverAnchor m_anchor;
};
