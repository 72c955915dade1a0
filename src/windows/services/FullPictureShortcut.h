#pragma once

#include "model/preferences/CapturedShortcut.h"

// Alt+F alone (the F key, stored as 3, with the option bit and nothing else) as the Full Picture
// shortcut is never grabbed from the whole desktop, where it would take a common key from every
// other program: it is served only while this program is in front.
inline bool isAppLocalFullPictureShortcut(const CapturedShortcut &shortcut)
{
    return shortcut.keyCode == 3 && shortcut.modifierRawValue == CapturedShortcut::optionBit;
}
