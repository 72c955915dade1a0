#pragma once

#include <QtCore/QtGlobal>
#include <optional>

class UserDefaults;
enum class StickyColor : quint8;

// What a block editor needs to tell which theme new blocks of its kind take.
struct CodeViewerThemeDefaults
{
    UserDefaults *userDefaults = nullptr;
    // The note's colour: a new code block without a stored default takes its theme.
    std::optional<StickyColor> noteColor;
};
