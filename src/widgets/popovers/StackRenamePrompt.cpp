/*
 * Builds a one-line field for the name, runs it in a modal form panel, and turns the panel's yes
 * or no into an optional string.
 */
#include "widgets/popovers/StackRenamePrompt.h"

#include "model/values/TranslationContext.h"
#include "widgets/popovers/MirvoFormPanel.h"

#include <QtWidgets/QLineEdit>

namespace {

constexpr TranslationContext renamePromptText("StackRenamePrompt");

} // namespace

namespace StackRenamePrompt {

std::optional<QString> ask(const QString &currentName, QPoint anchor)
{
    auto *field = new QLineEdit(currentName);
    field->setPlaceholderText(renamePromptText("Stack name"));
    field->setAccessibleName(renamePromptText("Stack name"));
    field->setFixedSize(240, 22);
    // Typing replaces the name at once.
    field->selectAll();
    MirvoFormPanel panel(renamePromptText("Rename Stack"), QString(), field,
                         renamePromptText("Rename"), field);
    panel.setObjectName(QLatin1String(objectName));
    if (!panel.runModal(anchor))
        return std::nullopt;
    // An emptied field still counts as an answer: it gives an empty string, not nullopt, so the
    // caller must handle both.
    return field->text();
}

} // namespace StackRenamePrompt
