#pragma once

#include <array>
#include <cstddef>

// The nineteen kinds of floating object a note hosts, in the order keyboard navigation builds
// its list and the selection looks for a selected object.
enum class FloatingKind {
    image,
    file,
    video,
    codeBlock,
    textBox,
    checklist,
    table,
    divider,
    noteReference,
    folderShortcut,
    linkPreview,
    contactCard,
    clicker,
    countdown,
    shortcut,
    progress,
    mindMap,
    focusTimer,
    shape,
};

inline constexpr std::size_t floatingKindCount = 19;

inline constexpr std::size_t floatingKindIndex(FloatingKind kind)
{
    return static_cast<std::size_t>(kind);
}

inline constexpr std::array<FloatingKind, floatingKindCount> allFloatingKinds = [] {
    std::array<FloatingKind, floatingKindCount> kinds{};
    for (std::size_t i = 0; i < floatingKindCount; ++i)
        kinds[i] = static_cast<FloatingKind>(i);
    return kinds;
}();
