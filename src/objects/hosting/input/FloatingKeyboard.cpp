/*
 * Translates key events into small values (a focus step, an activation or a nudge), with
 * std::nullopt for a key that is not theirs; the navigation code acts on the result. It also
 * answers which kinds name themselves and which of two frames is read first. Only
 * passDeletionToMultiSelection has an effect of its own.
 */
#include "objects/hosting/input/FloatingKeyboard.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/input/FloatingDeletionKey.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace FloatingKeyboard {

namespace {

constexpr Qt::KeyboardModifiers commandKeys =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

std::optional<int> focusStep(const QKeyEvent &event)
{
    // Qt usually reports Shift+Tab as Key_Backtab, so both keys have to be recognised.
    const bool backtab = event.key() == Qt::Key_Backtab;
    if (event.key() != Qt::Key_Tab && !backtab)
        return std::nullopt;
    // Compared as a whole, so exactly one of Alt and Ctrl must be held: plain Tab and Ctrl+Alt+Tab
    // both give nothing. The mask drops Shift, which only picks the direction.
    const Qt::KeyboardModifiers held = event.modifiers() & commandKeys;
    if (held != Qt::AltModifier && held != Qt::ControlModifier)
        return std::nullopt;
    return backtab || event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
}

bool passDeletionToMultiSelection(MirvoTextView &textView, QKeyEvent &event)
{
    if (floatingMultiSelectedIDs(textView).isEmpty())
        return false;
    // Sent synchronously. The caller hears true even if the text view ignores the event.
    QCoreApplication::sendEvent(&asTextEdit(textView), &event);
    return true;
}

std::optional<Activation> activation(const QKeyEvent &event)
{
    // Qt marks the keypad's Enter with KeypadModifier, so that flag must be let through.
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Activation::Open;
    case Qt::Key_Space:
        return Activation::Preview;
    default:
        return std::nullopt;
    }
}

std::optional<Nudge> nudge(const QKeyEvent &event)
{
    if (event.modifiers() & commandKeys)
        return std::nullopt;
    const double step = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    // Y grows downward here, so Up is the negative step: Shift+Up gives (0, -10).
    Point delta;
    switch (event.key()) {
    case Qt::Key_Left:
        delta = Point{-step, 0};
        break;
    case Qt::Key_Right:
        delta = Point{step, 0};
        break;
    case Qt::Key_Up:
        delta = Point{0, -step};
        break;
    case Qt::Key_Down:
        delta = Point{0, step};
        break;
    default:
        return std::nullopt;
    }
    return Nudge{delta, event.isAutoRepeat()};
}

bool isSelfNaming(FloatingKind kind)
{
    switch (kind) {
    case FloatingKind::noteReference:
    case FloatingKind::shortcut:
    case FloatingKind::progress:
    case FloatingKind::mindMap:
    case FloatingKind::focusTimer:
        return true;
    default:
        return false;
    }
}

// Tops of 100 and 100.6 share a row, so the left edge decides; with tops of 100 and 102 the upper
// one comes first.
bool readsBefore(const Rect &a, const Rect &b)
{
    const double rise = a.minY() - b.minY();
    if (std::abs(rise) > 1.0)
        return rise < 0;
    return a.minX() < b.minX();
}

} // namespace FloatingKeyboard
