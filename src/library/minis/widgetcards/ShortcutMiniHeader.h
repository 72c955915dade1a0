#pragma once

#include <memory>

class CardNode;
struct MiniColorInputs;
struct StructuredCardPreview;

// The shortcut's small card: its icon tile, name and folder. Display only; the widget card
// makes it the run button.
namespace ShortcutMiniHeader {

std::unique_ptr<CardNode> make(const StructuredCardPreview &preview, const MiniColorInputs &colors);

} // namespace ShortcutMiniHeader
