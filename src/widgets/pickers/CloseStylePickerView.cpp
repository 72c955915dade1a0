/*
 * Turns the close-button styles into rows for `MenuChoicePicker`, in the order `Enums::allCases`
 * gives them. Styles travel through the base class as integers, and `currentStyle` casts the value
 * back.
 */
#include "widgets/pickers/CloseStylePickerView.h"

namespace {

QList<MenuChoicePicker::Choice> closeStylePickerChoices()
{
    QList<MenuChoicePicker::Choice> choices;
    for (const CloseButtonXStyle style : Enums::allCases<CloseButtonXStyle>()) {
        const QString name = Enums::label(style);
        // The style's label is both the row's text and part of its description.
        choices.append(
            {int(style), name, CloseStylePickerView::tr("Close button style: %1").arg(name)});
    }
    return choices;
}

} // namespace

CloseStylePickerView::CloseStylePickerView(CloseButtonXStyle current,
                                           std::function<void(CloseButtonXStyle)> onSelect,
                                           QWidget *parent)
    : MenuChoicePicker(width, closeStylePickerChoices(), int(current),
                       tr("Applies this close button style"), reportAs(std::move(onSelect)), parent)
{}
