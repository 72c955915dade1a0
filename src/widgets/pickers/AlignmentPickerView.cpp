/*
 * Supplies the rows of the title alignment menu and hands them to `MenuChoicePicker`, which works
 * with plain integers. The alignments are cast to int on the way in, and `current` casts the value
 * back.
 */
#include "widgets/pickers/AlignmentPickerView.h"

namespace {

QList<MenuChoicePicker::Choice> alignmentPickerChoices()
{
    QList<MenuChoicePicker::Choice> choices;
    const std::pair<TitleAlignment, QString> rows[] = {
        {TitleAlignment::Left, AlignmentPickerView::tr("Left")},
        {TitleAlignment::Center, AlignmentPickerView::tr("Center")},
        {TitleAlignment::Right, AlignmentPickerView::tr("Right")},
    };
    // The translated title serves twice, as the row's text and inside its longer description.
    for (const auto &[alignment, title] : rows)
        choices.append(
            {int(alignment), title, AlignmentPickerView::tr("Title alignment: %1").arg(title)});
    return choices;
}

} // namespace

AlignmentPickerView::AlignmentPickerView(TitleAlignment current,
                                         std::function<void(TitleAlignment)> onSelect,
                                         QWidget *parent)
    : MenuChoicePicker(width, alignmentPickerChoices(), int(current),
                       tr("Applies this title alignment"), reportAs(std::move(onSelect)), parent)
{}
