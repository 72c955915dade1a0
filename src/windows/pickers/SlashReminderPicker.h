#pragma once

#include "windows/pickers/SlashPicker.h"

class SlashReminderNav;

// The reminder dropdown's owner. The note window keeps the keyboard: while the dropdown shows,
// Up and Down move its highlight (wrapping), Return and keypad Enter choose, Escape closes,
// and every other key goes on to the note.
class SlashReminderPicker final : public SlashPicker
{
    Q_OBJECT
public:
    SlashReminderPicker(QWidget &noteWindow, GlobalPressMonitor *presses);

    // The navigation the keys drive; set before the picker is presented.
    void setNav(SlashReminderNav *nav) { m_nav = nav; }

protected:
    bool handleKey(QKeyEvent &key) override;

private:
    QPointer<SlashReminderNav> m_nav;
};
