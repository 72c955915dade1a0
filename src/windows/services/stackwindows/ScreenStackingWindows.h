#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct ScreenInfo;

// The note windows as stacking a screen's notes takes them: which show there, and each made
// ready to join a pile.
class ScreenStackingWindows
{
public:
    virtual ~ScreenStackingWindows() = default;
    // The notes whose windows show on that screen's part of the desktop in view and are not
    // faded out, the most recently viewed first.
    virtual QList<QUuid> visibleNoteIDsOnScreen(const ScreenInfo &screen) const = 0;
    // Whether the note's window shows on the desktop in view and is not faded out.
    virtual bool isNoteWindowShownOnActiveDesktop(const QUuid &noteID) const = 0;
    // A collapsed note's window is expanded in place first; then its frame. None without a
    // window.
    virtual std::optional<Rect> expandNoteWindowForStacking(const QUuid &noteID) = 0;
};
