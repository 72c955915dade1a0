#pragma once

#include "model/values/StringEnum.h"

// The glyph of a note's close button. Two raw values differ from the names they are shown
// under; stored files rely on them.
enum class CloseButtonXStyle { Classic, Chonky, Rounded, Pixel, CrissCross, Dot, Square, Heart };

template<> struct EnumTable<CloseButtonXStyle>
{
    static constexpr const char *context = "CloseButtonXStyle";
    static constexpr EnumCase<CloseButtonXStyle> cases[] = {
        {CloseButtonXStyle::Classic, "line", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Classic")},
        {CloseButtonXStyle::Chonky, "chonky", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Chonky")},
        {CloseButtonXStyle::Rounded, "rounded", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Hollow")},
        {CloseButtonXStyle::Pixel, "pixel", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Pixel")},
        {CloseButtonXStyle::CrissCross, "outline",
         QT_TRANSLATE_NOOP("CloseButtonXStyle", "Criss Cross")},
        {CloseButtonXStyle::Dot, "dot", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Dot")},
        {CloseButtonXStyle::Square, "square", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Square")},
        {CloseButtonXStyle::Heart, "heart", QT_TRANSLATE_NOOP("CloseButtonXStyle", "Heart")},
    };
    // A style this version does not know is drawn as the classic one rather than failing.
    static constexpr EnumDecode decode = EnumDecode::UnknownGivesFallback;
    static constexpr CloseButtonXStyle fallback = CloseButtonXStyle::Classic;
};
