#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <optional>

// Asks for a stack's new name in the small form panel, hung at a point (Qt's global
// coordinates, normally the pointer): "Rename Stack" with the program's icon, a 240 × 22 field
// holding the current name selected (placeholder "Stack name"), "Cancel" and "Rename".
namespace StackRenamePrompt {

inline constexpr auto objectName = "stack-rename-prompt";

// Waits for the answer: what the field held when "Rename" (or Return) took it, untrimmed;
// none after "Cancel", Escape or a close.
std::optional<QString> ask(const QString &currentName, QPoint anchor);

} // namespace StackRenamePrompt
