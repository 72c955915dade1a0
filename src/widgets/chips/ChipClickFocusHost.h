#pragma once

#include <QtCore/QObject>

// A window whose editor gives up the keyboard when a chip of its chrome is clicked, so that
// the click acts on the note and not on its text. Note windows implement it; the chips, which
// live below them, find it on their panel's note window or the key window.
class ChipClickFocusHost
{
public:
    virtual ~ChipClickFocusHost() = default;
    // The window itself takes the keyboard, unless it already holds it.
    virtual void blurEditorForChipClick() = 0;
};

Q_DECLARE_INTERFACE(ChipClickFocusHost, "com.mirvo.ChipClickFocusHost")
