/*
 * Ties the appearance choices to the texts they are stored under. Each enumeration has an
 * EnumTable specialisation whose rows pair an enumerator with its stored text and, in some tables,
 * a display label, next to the translation context for those labels. A label can be reworded
 * freely, while a changed stored text would no longer match settings already saved. An enumerator
 * added to an enumeration needs a row in its table too.
 */
#pragma once

#include "model/values/StringEnum.h"

// The stored appearance choices of notes, the editor and the overview. Each is kept as its
// raw value, which must never change.

enum class NoteFontStyle { System, Rounded, Serif, Monospaced };
enum class TitleAlignment { Left, Center, Right };
enum class DefaultListStyle { None, Checklist, Bullet };
enum class ImagePlacement { Inline, Floating };
enum class ImageDoubleClickAction { Crop, AddCaption, QuickLook };
// The overview has a single layout; the value carries no information but is still stored.
enum class FullPictureLayoutMode { Fan };
enum class FullPictureDefaultMode { Fan };
enum class FullPictureGridSize { Small, Medium, Large };
enum class FanBubbleCorner { BottomLeft, BottomRight };
enum class DockClickAction { PeekLastNote, OpenLibrary };

// Label and stored text are independent: Monospaced is stored as "monospaced" but labelled "Mono".
template<> struct EnumTable<NoteFontStyle>
{
    // Must stay equal to the first argument of the QT_TRANSLATE_NOOP calls below. That macro only
    // marks the text for extraction and yields the untranslated literal, so a later lookup finds
    // the translation only under the same context.
    static constexpr const char *context = "NoteFontStyle";
    static constexpr EnumCase<NoteFontStyle> cases[] = {
        {NoteFontStyle::System, "system", QT_TRANSLATE_NOOP("NoteFontStyle", "System")},
        {NoteFontStyle::Rounded, "rounded", QT_TRANSLATE_NOOP("NoteFontStyle", "Rounded")},
        {NoteFontStyle::Serif, "serif", QT_TRANSLATE_NOOP("NoteFontStyle", "Serif")},
        {NoteFontStyle::Monospaced, "monospaced", QT_TRANSLATE_NOOP("NoteFontStyle", "Mono")},
    };
};

// These rows carry no label, so there is no text here for translators to extract.
template<> struct EnumTable<TitleAlignment>
{
    static constexpr const char *context = "TitleAlignment";
    static constexpr EnumCase<TitleAlignment> cases[] = {
        {TitleAlignment::Left, "left"},
        {TitleAlignment::Center, "center"},
        {TitleAlignment::Right, "right"},
    };
};

template<> struct EnumTable<DefaultListStyle>
{
    static constexpr const char *context = "DefaultListStyle";
    static constexpr EnumCase<DefaultListStyle> cases[] = {
        {DefaultListStyle::None, "none"},
        {DefaultListStyle::Checklist, "checklist"},
        {DefaultListStyle::Bullet, "bullet"},
    };
};

template<> struct EnumTable<ImagePlacement>
{
    static constexpr const char *context = "ImagePlacement";
    static constexpr EnumCase<ImagePlacement> cases[] = {
        {ImagePlacement::Inline, "inline"},
        {ImagePlacement::Floating, "floating"},
    };
};

// The stored texts are in camel case, unlike the enumerators, and QuickLook is labelled "Preview";
// neither form can be derived from the enumerator's name.
template<> struct EnumTable<ImageDoubleClickAction>
{
    static constexpr const char *context = "ImageDoubleClickAction";
    static constexpr EnumCase<ImageDoubleClickAction> cases[] = {
        {ImageDoubleClickAction::Crop, "crop", QT_TRANSLATE_NOOP("ImageDoubleClickAction", "Crop")},
        {ImageDoubleClickAction::AddCaption, "addCaption",
         QT_TRANSLATE_NOOP("ImageDoubleClickAction", "Add Caption")},
        {ImageDoubleClickAction::QuickLook, "quickLook",
         QT_TRANSLATE_NOOP("ImageDoubleClickAction", "Preview")},
    };
};

template<> struct EnumTable<FullPictureLayoutMode>
{
    static constexpr const char *context = "FullPictureLayoutMode";
    static constexpr EnumCase<FullPictureLayoutMode> cases[] = {
        {FullPictureLayoutMode::Fan, "fan"}};
    // With a single case there is nothing to tell apart on reading, so the table names Fan as the
    // fallback and asks for it through AlwaysFallback.
    static constexpr EnumDecode decode = EnumDecode::AlwaysFallback;
    static constexpr FullPictureLayoutMode fallback = FullPictureLayoutMode::Fan;
};

// Uses the same text "fan" as FullPictureLayoutMode, but it is a separate type with its own table,
// so a case added to one does not appear in the other.
template<> struct EnumTable<FullPictureDefaultMode>
{
    static constexpr const char *context = "FullPictureDefaultMode";
    static constexpr EnumCase<FullPictureDefaultMode> cases[] = {
        {FullPictureDefaultMode::Fan, "fan"}};
    static constexpr EnumDecode decode = EnumDecode::AlwaysFallback;
    static constexpr FullPictureDefaultMode fallback = FullPictureDefaultMode::Fan;
};

template<> struct EnumTable<FullPictureGridSize>
{
    static constexpr const char *context = "FullPictureGridSize";
    static constexpr EnumCase<FullPictureGridSize> cases[] = {
        {FullPictureGridSize::Small, "small"},
        {FullPictureGridSize::Medium, "medium"},
        {FullPictureGridSize::Large, "large"},
    };
};

template<> struct EnumTable<FanBubbleCorner>
{
    static constexpr const char *context = "FanBubbleCorner";
    static constexpr EnumCase<FanBubbleCorner> cases[] = {
        {FanBubbleCorner::BottomLeft, "bottomLeft"},
        {FanBubbleCorner::BottomRight, "bottomRight"},
    };
};

// The labels are whole phrases describing what a click does, so they are translated as units
// rather than joined from parts.
template<> struct EnumTable<DockClickAction>
{
    static constexpr const char *context = "DockClickAction";
    static constexpr EnumCase<DockClickAction> cases[] = {
        {DockClickAction::PeekLastNote, "peekLastNote",
         QT_TRANSLATE_NOOP("DockClickAction", "Peeks at last used note")},
        {DockClickAction::OpenLibrary, "openLibrary",
         QT_TRANSLATE_NOOP("DockClickAction", "Opens Mirvo Library")},
    };
};
