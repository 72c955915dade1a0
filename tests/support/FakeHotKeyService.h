/*
 * Grabs are kept by id for the test to read back, key codes put in `taken` are refused, and
 * press() raises the signal by hand.
 */
#pragma once

#include "platform/input/GlobalHotKeyService.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

// Stands in for the X server: keeps the grabs and refuses the keys another program holds.
class FakeHotKeyService final : public GlobalHotKeyService
{
public:
    bool isAvailable() const override { return true; }
    std::expected<void, HotKeyError> grab(quint32 id, HotKeyChord chord) override
    {
        // The old grab goes first, so a refused one leaves the id with none: id 1 regrabbed on a
        // taken key is gone from `grabs`.
        grabs.remove(id);
        if (taken.contains(chord.keyCode))
            return std::unexpected(HotKeyError::AlreadyTaken);
        grabs.insert(id, chord);
        return {};
    }
    void releaseAll() override { grabs.clear(); }
    void resumeKeyboard() override { ++resumes; }
    void watchTaps(const QList<quint32> &, int, int) override {}
    void unwatchTaps() override {}
    void letTapGo() override {}
    bool holdKeyboard(QWindow &) override { return false; }
    void releaseKeyboard() override {}

    // Does not look in `grabs`: an id never grabbed is reported too.
    void press(quint32 id, bool mouseButtonHeld = false) { Q_EMIT pressed(id, mouseButtonHeld); }

    QHash<quint32, HotKeyChord> grabs;
    QSet<quint8> taken; // X11 key codes
    int resumes = 0;
};
