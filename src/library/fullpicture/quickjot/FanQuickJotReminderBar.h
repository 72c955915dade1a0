#pragma once

#include "model/fan/FanQuickJotPalette.h"

#include <QtWidgets/QWidget>
#include <array>
#include <functional>

enum class JotBarConfirmAction;
class Clock;
class FanQuickJotPill;
class FanQuickJotReminderSummary;
class FullPictureState;

// The bar the quick jot grows above its text when it offers a reminder: when it fires and how
// it repeats, buttons that move the date (−15m, +15m, +1h, +1d), and "Just add" and "Add
// reminder". It shows the state and never changes it: the ring follows the state's confirm
// focus, and each press is handed to `onAction` for the overview to perform.
class FanQuickJotReminderBar final : public QWidget
{
    Q_OBJECT

public:
    FanQuickJotReminderBar(FullPictureState &state, const FanQuickJotPalette &palette,
                           const Clock &clock, QWidget *parent = nullptr);

    FanQuickJotPill &button(JotBarConfirmAction action) const;
    FanQuickJotReminderSummary &summary() const { return *m_summary; }

    std::function<void(JotBarConfirmAction)> onAction;

private:
    void showLooks();

    FullPictureState &m_state;
    FanQuickJotPalette m_palette;
    FanQuickJotReminderSummary *m_summary;
    std::array<FanQuickJotPill *, 6> m_buttons{};
};
