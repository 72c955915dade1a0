#pragma once

#include "model/preferences/CloseButtonXStyle.h"
#include "widgets/pickers/MenuPickerRow.h"

// The eight close-button styles as menu rows, "Classic" on top and "Heart" at the bottom, with
// the tick on the current one.
class CloseStylePickerView final : public MenuChoicePicker
{
    Q_OBJECT

public:
    static constexpr int width = 160;

    CloseStylePickerView(CloseButtonXStyle current, std::function<void(CloseButtonXStyle)> onSelect,
                         QWidget *parent = nullptr);

    CloseButtonXStyle currentStyle() const { return CloseButtonXStyle(currentValue()); }
};
