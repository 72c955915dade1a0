#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "widgets/pickers/MenuPickerRow.h"

// The title alignment as three menu rows, "Left", "Center" and "Right", with the tick on the
// current one.
class AlignmentPickerView final : public MenuChoicePicker
{
    Q_OBJECT

public:
    static constexpr int width = 140;

    AlignmentPickerView(TitleAlignment current, std::function<void(TitleAlignment)> onSelect,
                        QWidget *parent = nullptr);

    TitleAlignment current() const { return TitleAlignment(currentValue()); }
};
