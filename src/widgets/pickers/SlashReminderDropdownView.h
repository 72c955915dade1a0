#pragma once

#include "model/appearance/JotBarAccentPalette.h"
#include "model/reminders/JotReminderOption.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class SlashPickerRow;
class SlashReminderNav;

// The reminder dropdown of a note's caret: the quick reminder choices ("Clear reminder" last,
// for a note that has one) on a surface in the note's own colours, inset 20 points inside the
// view so its shadow has room, its text in the light or dark scheme the caller names. The highlight follows the navigation model and the pointer; a
// click picks. It never takes the keyboard.
class SlashReminderDropdownView final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    static constexpr int inset = 20;

    SlashReminderDropdownView(const JotBarAccentPalette &palette, bool dark, bool hasReminder,
                              SlashReminderNav &nav,
                              std::function<void(JotReminderOption)> onPick,
                              QWidget *parent = nullptr);

    const QList<SlashPickerRow *> &rows() const { return m_rows; }
    // The surface inside the inset.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void highlight(int index);

    JotBarAccentPalette m_palette;
    QPointer<SlashReminderNav> m_nav;
    QList<SlashPickerRow *> m_rows;
};
