#pragma once

#include "windows/services/StackTitleStripPress.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class NoteWindow;
class QWidget;
class StackServices;

// One press on a note's title strip (its title band, its rim, a sealed note's title) as the
// stack sees it: the press asks the note's stack, a move past 4 points begins the whole-stack
// drag, each further move follows it and the release ends it. The probe is always given back.
// Points are Qt global coordinates; only their differences move the stack.
class StackTitleStripDrag
{
public:
    static constexpr double threshold = 4;

    // `surface` is any widget of the note's window, read at each press.
    explicit StackTitleStripDrag(QWidget &surface);
    ~StackTitleStripDrag();

    // `Window` also when the note has no stack to ask.
    StackTitleStripPress press(const QPointF &global);
    // False when no probe runs, so the move is not the stack's.
    bool move(const QPointF &global);
    // Ends a drag at the point and gives the probe back; false when no probe ran.
    bool release(const QPointF &global);
    // The same at the last point the strip saw.
    void cancel();

    bool isProbing() const { return m_probe.has_value(); }
    bool isDragging() const { return m_began; }

private:
    // The surface's note window while it has a manager to ask.
    const NoteWindow *note() const;
    StackServices *stacks() const;

    QPointer<QWidget> m_surface;
    std::optional<QUuid> m_probe;
    QPointF m_start;
    QPointF m_last;
    bool m_began = false;
};
