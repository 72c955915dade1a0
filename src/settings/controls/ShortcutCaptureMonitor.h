#pragma once

#include "model/preferences/CapturedShortcut.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class PreferencesServices;

// What watches the keyboard while a shortcut is recorded: it pauses the global keys, then, as an
// application event filter (so only Mirvo's own windows are seen), takes the first key pressed
// with Shift, Ctrl, Alt or Meta as the shortcut and Escape or any left or right click as a
// cancel. Other keys and every click go on as usual. Both outcomes arrive on a later turn. When
// it goes, the shortcut preferences are applied again on the next turn, which ends the pause.
class ShortcutCaptureMonitor final : public QObject
{
    Q_OBJECT

public:
    ShortcutCaptureMonitor(PreferencesServices &services,
                           std::function<void(const CapturedShortcut &)> onCapture,
                           std::function<void()> onCancel, QObject *parent = nullptr);
    ~ShortcutCaptureMonitor() override;

    // The shortcut a key press records: its stored key, Shift, Ctrl, Alt and Meta only (Caps
    // Lock and the keypad dropped) and what the key types, lowercased. None for a key with none
    // of those modifiers or one that types nothing.
    static std::optional<CapturedShortcut> recorded(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(std::function<void()> outcome);

    PreferencesServices &m_services;
    std::function<void(const CapturedShortcut &)> m_onCapture;
    std::function<void()> m_onCancel;
    bool m_finished = false;
};
