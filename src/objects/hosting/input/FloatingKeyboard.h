#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingKind.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QKeyEvent;

// The keys that reach floating objects without the mouse, and the reading order in which
// the keyboard visits them.
// One live floating object as keyboard navigation sees it; built afresh for every key.
struct FloatingKeyboardObject
{
    QUuid id;
    FloatingKind kind;
    // The whole view frame, margins included, in text-view coordinates.
    Rect frame;
    QString label;
};

namespace FloatingKeyboard {

// The order the navigation list is built in, which breaks ties of equal position: kind
// order, except that mind maps come before progress cards.
inline constexpr std::array<FloatingKind, floatingKindCount> buildOrder{
    FloatingKind::image,          FloatingKind::file,        FloatingKind::video,
    FloatingKind::codeBlock,      FloatingKind::textBox,     FloatingKind::checklist,
    FloatingKind::table,          FloatingKind::divider,     FloatingKind::noteReference,
    FloatingKind::folderShortcut, FloatingKind::linkPreview, FloatingKind::contactCard,
    FloatingKind::clicker,        FloatingKind::countdown,   FloatingKind::shortcut,
    FloatingKind::mindMap,        FloatingKind::progress,    FloatingKind::focusTimer,
    FloatingKind::shape,
};

// Kinds whose views name themselves rather than their records.
bool isSelfNaming(FloatingKind kind);

// Alt+Tab (when the window manager lets it through) or Ctrl+Tab: +1; with Shift, -1.
std::optional<int> focusStep(const QKeyEvent &event);

enum class Activation { Open, Preview };
// Return and keypad Enter open, Space previews; Shift alone may be held.
std::optional<Activation> activation(const QKeyEvent &event);

struct Nudge
{
    Point step;
    // Held down: the step moves the object but records no undo step of its own.
    bool isRepeat = false;
};
// An arrow key without Ctrl, Alt or Meta: 1 pt, or 10 pt with Shift.
std::optional<Nudge> nudge(const QKeyEvent &event);

// Top to bottom, then left to right: tops within 1 pt of each other count as one row.
bool readsBefore(const Rect &a, const Rect &b);

// Sorts stably by reading order. The row rule is no strict weak ordering (A may share a row
// with B and B with C while A and C do not), so this is an insertion sort, which stays safe
// and deterministic where std::sort would be undefined.
template<class T, class FrameOf> void sortInReadingOrder(QList<T> &items, FrameOf frameOf)
{
    for (qsizetype i = 1; i < items.size(); ++i) {
        qsizetype j = i;
        while (j > 0 && readsBefore(frameOf(items[i]), frameOf(items[j - 1])))
            --j;
        if (j != i)
            items.move(i, j);
    }
}

} // namespace FloatingKeyboard
