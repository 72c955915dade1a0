/*
 * Fills a probe from a keymap and the layout names; a field whose source is missing keeps its
 * default.
 */
#include "platform/input/KeyboardDemoProbe.h"

#include "platform/input/KeyCodeMap.h"
#include "platform/input/LatinKeymap.h"
#include "platform/input/ShortcutKeyCharacter.h"

namespace {

// The stored number of the peek shortcut's key, and the X11 keycode of <LSGT> (evdev 86 + 8).
constexpr quint16 graveKeyCode = 50;
constexpr quint32 isoExtraKeycode = 94;

} // namespace

KeyboardDemoProbe KeyboardDemoProbe::current()
{
    return of(KeyCodeMap::serverKeymap(), KeyCodeMap::serverKeyboardLayouts());
}

KeyboardDemoProbe KeyboardDemoProbe::of(const LatinKeymap *keymap,
                                        const std::optional<QString> &layouts)
{
    KeyboardDemoProbe probe;
    if (layouts) {
        // Of "us,de" only "us" is taken, and an empty first name leaves layoutName unset.
        const QString first = layouts->section(u',', 0, 0).trimmed();
        if (!first.isEmpty())
            probe.layoutName = first;
    }
    if (!keymap)
        return probe;
    if (const std::optional<quint8> grave = KeyCodeMap::toX11KeyCode(graveKeyCode))
        probe.graveKeyText = keymap->keyCapCharacter(*grave, 0);
    // Needs layoutName from above; without a name the layout counts as not Japanese, and the extra
    // key alone decides. It counts as present when it types a character on the first layout.
    const bool japanese = probe.layoutName && probe.layoutName->startsWith(u"jp");
    probe.isISO = !japanese && keymap->keyLayoutCharacter(isoExtraKeycode, Qt::NoModifier, 0);
    return probe;
}
