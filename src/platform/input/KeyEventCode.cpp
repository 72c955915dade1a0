/*
 * Finds the stored number of the key in an event, first by scan code and then by Qt key, and tells
 * modifier keys from the rest.
 */
#include "platform/input/KeyEventCode.h"

#include "platform/input/KeyCodeMap.h"

#include <QtGui/QKeyEvent>

namespace KeyCodeMap {

std::optional<quint16> storedKeyCode(const QKeyEvent &event)
{
    // Zero carries no scan code, and one above 0xff would be cut by the cast to the code of
    // another key.
    if (event.nativeScanCode() > 0 && event.nativeScanCode() <= 0xff) {
        if (const auto code = fromX11KeyCode(quint8(event.nativeScanCode())))
            return code;
    }
    // No keypad flag is passed, so this fallback matches main-block rows only.
    const auto stored = fromQt(QKeyCombination(Qt::NoModifier, Qt::Key(event.key())));
    if (!stored)
        return std::nullopt;
    return stored->keyCode;
}

bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

} // namespace KeyCodeMap
