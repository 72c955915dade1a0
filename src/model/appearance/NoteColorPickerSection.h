#pragma once

#include "model/values/StringEnum.h"

// The sections of a note colour chooser: the note themes, the user's saved colours and a
// custom colour. The raw values are the English titles.
enum class NoteColorPickerSection { Themes, MyColors, Custom };

template<> struct EnumTable<NoteColorPickerSection>
{
    static constexpr const char *context = "NoteColorPickerSection";
    static constexpr EnumCase<NoteColorPickerSection> cases[] = {
        {NoteColorPickerSection::Themes, "Themes",
         QT_TRANSLATE_NOOP("NoteColorPickerSection", "Themes")},
        {NoteColorPickerSection::MyColors, "My Colors",
         QT_TRANSLATE_NOOP("NoteColorPickerSection", "My Colors")},
        {NoteColorPickerSection::Custom, "Custom",
         QT_TRANSLATE_NOOP("NoteColorPickerSection", "Custom")},
    };
};

namespace NoteColorPickerSections {

// The separator before `sections[index]` hides next to the selected segment.
inline bool isSeparatorHidden(const QList<NoteColorPickerSection> &sections,
                              NoteColorPickerSection selection, qsizetype index)
{
    const bool followsSelected = index > 0 && sections.value(index - 1) == selection;
    const bool precedesSelected = index < sections.size() && sections.at(index) == selection;
    return followsSelected || precedesSelected;
}

} // namespace NoteColorPickerSections
