#include "widgets/popovers/StackRenamePrompt.h"

#include "widgets/popovers/MirvoFormPanel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>

namespace {

QString renamePromptText(const char *english)
{
    return QCoreApplication::translate("StackRenamePrompt", english);
}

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
    return field->text();
}

} // namespace StackRenamePrompt
