#pragma once

#include "model/appearance/JotBarAccentPalette.h"
#include "model/values/Date.h"

#include <QtWidgets/QWidget>
#include <functional>

class Clock;
class PlainSymbolButton;

// The capsule the jot bar shows while the jot will carry a reminder: a clock, when it fires
// ("Tomorrow · 9:00 AM") and a small cross that clears it. The wording is taken afresh from
// the clock at every paint, so a date reads "Tomorrow" before midnight and "Today" after. It
// keeps its natural size however narrow the bar; only the cross takes clicks.
class JotReminderPill final : public QWidget
{
    Q_OBJECT

public:
    JotReminderPill(Date date, const JotBarAccentPalette &palette, const Clock &clock,
                    std::function<void()> onClear, QWidget *parent = nullptr);

    void setDate(Date date);
    void setColors(const JotBarAccentPalette &palette);
    // The label as of now: "Tonight · 7:30 PM".
    QString label() const;
    PlainSymbolButton *clearButton() const { return m_clear; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relabel();
    void placeClearButton();

    Date m_date;
    JotBarAccentPalette m_palette;
    const Clock &m_clock;
    QString m_label;
    PlainSymbolButton *m_clear;
};
