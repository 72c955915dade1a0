#pragma once

#include "widgets/opacity/PaintedOutline.h"
#include "capture/JotBarConfirmAction.h"
#include "model/appearance/JotBarAccentPalette.h"

#include <QtWidgets/QWidget>
#include <array>
#include <functional>

class Clock;
class JotBarViewModel;
class JotReminderConfirmControl;
class JotReminderDateCapsule;
class QLabel;
class SymbolMark;

// The offer of a reminder found in the jot's text: "Add a reminder?" with when it would go off
// in a capsule (and how it repeats, when it does), four chips that move the time by −15
// minutes, +15 minutes, an hour or a day, "Just add", "Add reminder", and the keys that drive
// it. The focused action is the view model's and carries the accent ring. A chip clicked takes
// the focus and moves the time; the two buttons run their callbacks and leave the focus. The
// panel is 410.55 wide (wider where the desktop's font needs it) inside a margin that holds its
// shadow, drawn light or dark as the bar is.
class JotReminderConfirmView final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    JotReminderConfirmView(JotBarViewModel &model, const Clock &clock,
                           const JotBarAccentPalette &palette, bool dark,
                           std::function<void()> onAdd, std::function<void()> onJustAdd,
                           QWidget *parent = nullptr);

    void setColors(const JotBarAccentPalette &palette, bool dark);
    void refresh();

    // The room for the shadow around the panel, and the panel within it.
    static int shadowMargin();
    QRect panelRect() const;
    JotReminderDateCapsule *dateCapsule() const { return m_capsule; }
    QLabel *recurrenceLine() const { return m_recurrence; }
    JotReminderConfirmControl *control(JotBarConfirmAction action) const;

    // What it fills, where no compositor blends it.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeActionRow();
    void applyColors();

    JotBarViewModel &m_model;
    const Clock &m_clock;
    JotBarAccentPalette m_palette;
    bool m_dark;
    std::function<void()> m_onAdd;
    std::function<void()> m_onJustAdd;
    SymbolMark *m_symbol = nullptr;
    QLabel *m_title = nullptr;
    JotReminderDateCapsule *m_capsule = nullptr;
    QLabel *m_recurrence = nullptr;
    QLabel *m_legend = nullptr;
    std::array<JotReminderConfirmControl *, 6> m_controls{};
};
