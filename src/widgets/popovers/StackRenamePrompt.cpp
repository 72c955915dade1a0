#include "widgets/popovers/StackRenamePrompt.h"

#include "platform/desktop/AlertRequest.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {

constexpr int renamePromptIconSize = 64;

QString renamePromptText(const char *english)
{
    return QCoreApplication::translate("StackRenamePrompt", english);
}

} // namespace

namespace StackRenamePrompt {

void show(const QString &currentName, QPoint anchor,
          std::function<void(int response, const QString &typed)> answered)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = renamePromptText("Rename Stack");
    request.buttons = {renamePromptText("Rename"), renamePromptText("Cancel")};
    auto *field = new QLineEdit(currentName);
    field->setPlaceholderText(renamePromptText("Stack name"));
    field->setFixedSize(240, 22);
    QMessageBox *box = AnchoredAlert::make(request, field);
    box->setObjectName(QLatin1String(objectName));
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull())
        box->setIconPixmap(icon.pixmap(renamePromptIconSize, renamePromptIconSize));
    // The field goes with the box; a box taken away with its host leaves an empty name.
    const QPointer<QLineEdit> name(field);
    AnchoredAlert::begin(box, anchor, nullptr,
                         [name, answered = std::move(answered)](int response) {
                             if (answered)
                                 answered(response, name ? name->text() : QString());
                         });
    // Typing replaces the name at once.
    QTimer::singleShot(0, field, [field] {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    });
}

} // namespace StackRenamePrompt
