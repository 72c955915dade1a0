#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <functional>

// Asks for a stack's new name: "Rename Stack" with the program's icon, a 240 × 22 field holding
// the current name (placeholder "Stack name"), "Rename" and "Cancel", hung at a point (Qt's
// global coordinates, normally the pointer) and window-modal to the note window there.
namespace StackRenamePrompt {

inline constexpr auto objectName = "stack-rename-prompt";

// Returns at once; `answered` gets the response ("Rename" answers
// AnchoredAlert::firstButtonResponse) and the field's text once the prompt has gone.
void show(const QString &currentName, QPoint anchor,
          std::function<void(int response, const QString &typed)> answered);

} // namespace StackRenamePrompt
