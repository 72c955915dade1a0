#pragma once

#include "capture/jotbar/JotDropdownList.h"

class JotBarViewModel;

// The jot's reminder choices under the bar: the four quick times, a divider, "Pick date &
// time…" and, while one is set, "Clear reminder" in red. The highlight is the view model's, so
// the pointer and the arrows move the same one; a click chooses the option.
class JotReminderDropdownView final : public JotDropdownList
{
    Q_OBJECT
public:
    static constexpr double rowHeight = 41.055;
    // Where the row at `index` starts, below the panel's padding and any divider above it.
    static double rowTop(int index);

    JotReminderDropdownView(JotBarViewModel &model, QWidget *parent = nullptr);

    // The menu reads as its highlighted time, with what choosing it does.
    void describeHighlightedRow();

protected:
    void paintEvent(QPaintEvent *event) override;
    int rowAt(double y) override;

private:
    JotBarViewModel &m_model;
};
