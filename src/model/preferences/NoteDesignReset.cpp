/*
 * Compares a preferences record with a default-constructed one, or overwrites part of a copy from
 * it. Both operations run over the same field list, so what counts as changed and what a reset
 * writes stay in step: a field added to that list takes part in both.
 */
#include "model/preferences/NoteDesignReset.h"

#include "model/preferences/AppPreferences.h"

namespace {

// Runs `visit` over each reset field of `a` and `b` alike.
template<typename Visit> void eachResetField(AppPreferences &a, const AppPreferences &b, Visit visit)
{
    visit(a.defaultWidth, b.defaultWidth);
    visit(a.defaultHeight, b.defaultHeight);
    visit(a.defaultOpacity, b.defaultOpacity);
    visit(a.defaultTextOpacity, b.defaultTextOpacity);
    visit(a.hasCustomDefaultOpacity, b.hasCustomDefaultOpacity);
    visit(a.hasCustomDefaultTextOpacity, b.hasCustomDefaultTextOpacity);
    visit(a.isDefaultTextOpacityLinked, b.isDefaultTextOpacityLinked);
    visit(a.defaultFontSize, b.defaultFontSize);
    visit(a.defaultFontStyle, b.defaultFontStyle);
    visit(a.defaultFontChoice, b.defaultFontChoice);
    visit(a.defaultBold, b.defaultBold);
    visit(a.defaultItalic, b.defaultItalic);
    visit(a.defaultUnderline, b.defaultUnderline);
    visit(a.defaultListStyle, b.defaultListStyle);
    visit(a.defaultShowTitle, b.defaultShowTitle);
    visit(a.defaultTitleAlignment, b.defaultTitleAlignment);
    visit(a.defaultHideTitleDivider, b.defaultHideTitleDivider);
    visit(a.defaultAlwaysShowTitle, b.defaultAlwaysShowTitle);
    visit(a.closeButtonXStyle, b.closeButtonXStyle);
    visit(a.defaultFloatingImages, b.defaultFloatingImages);
    visit(a.defaultFloatingObjects, b.defaultFloatingObjects);
}

} // namespace

bool NoteDesignReset::hasChanges(const AppPreferences &preferences, bool textChanged)
{
    // The visitor takes its first record by non-const reference, so the check needs a copy even
    // though it writes nothing.
    AppPreferences current = preferences;
    bool differs = false;
    // Numbers compare numerically, so a NaN is never equal.
    eachResetField(current, AppPreferences(),
                   [&differs](const auto &value, const auto &factory) {
                       // Written as a negated equality because NaN == x is false, which makes a
                       // NaN read as a difference. Once true, the flag stays true for the
                       // remaining fields.
                       differs = differs || !(value == factory);
                   });
    return differs || textChanged;
}

AppPreferences NoteDesignReset::reset(const AppPreferences &preferences)
{
    AppPreferences copy = preferences;
    // Fields outside the list keep the caller's values, as only the listed ones are assigned.
    eachResetField(copy, AppPreferences(),
                   [](auto &value, const auto &factory) { value = factory; });
    return copy;
}
