#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;
class QKeyEvent;
enum class FloatingKind;
struct FloatingKeyboardObject;

// Keyboard access to one text view's floating objects: Alt+Tab or Ctrl+Tab (Shift: back)
// cycles the focus in reading order, arrows move the selected object, Escape deselects,
// Return and Space act on it. Owned by the view; it reaches the objects' hostings
// (objects/hosting/input/).
class FloatingKeyNavigation
{
public:
    explicit FloatingKeyNavigation(MirvoTextView &view);
    FloatingKeyNavigation(const FloatingKeyNavigation &) = delete;
    FloatingKeyNavigation &operator=(const FloatingKeyNavigation &) = delete;

    // True when the key was used.
    bool handleFloatingObjectKey(const QKeyEvent &event);
    bool cycleFloatingKeyboardFocus(int direction);
    QList<FloatingKeyboardObject> floatingKeyboardObjects() const;
    std::optional<FloatingKeyboardObject> currentFloatingKeyboardObject() const;
    void focusFloatingKeyboardObject(const FloatingKeyboardObject &object);
    // One step of the selected object; a held key's repeats record no undo step of their own.
    bool handleFloatingObjectArrowKey(const QKeyEvent &event);
    bool nudgeFloatingObject(FloatingKind kind, const QUuid &id, Point step);

private:
    MirvoTextView &m_view;
};
