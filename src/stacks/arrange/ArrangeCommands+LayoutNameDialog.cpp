/*
 * Asks for a layout's name in an alert and waits for the answer in a nested event loop, so the
 * caller gets it as a plain return value. Other events run meanwhile, and callers must recheck
 * whatever they held before the call.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

namespace {
constexpr int iconSide = 64;
} // namespace

std::optional<QString> ArrangeCommands::promptForLayoutName(const QString &suggestedName,
                                                            QWidget *parent)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("StackController", "Save This Layout");
    request.informativeText = QCoreApplication::translate(
        "StackController",
        "Give this arrangement a name. You can restore it from the Arrange menu later.");
    request.buttons = {QCoreApplication::translate("StackController", "Save"),
                       QCoreApplication::translate("StackController", "Cancel")};
    // Empty, the suggestion only greyed in it.
    auto *field = new QLineEdit;
    field->setPlaceholderText(suggestedName);
    field->setFixedSize(240, 24);
    QMessageBox *box = AnchoredAlert::make(request, field);
    box->setObjectName(QStringLiteral("saveLayoutAlert"));
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        box->setIconPixmap(icon.pixmap(iconSide));

    QEventLoop loop;
    // Starts as dismissed, so a loop that ends without an answer counts as a cancel.
    int response = AnchoredAlert::dismissedResponse;
    QString typed;
    // Guarded because the field may be gone when the answer arrives; `typed` then stays empty.
    const QPointer<QLineEdit> name(field);
    AnchoredAlert::begin(box, QCursor::pos(), parent, [&](int answered) {
        response = answered;
        if (name)
            typed = name->text();
        loop.quit();
    });
    // Runs once the loop has started, so typing goes straight into the field.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    // The callback writes to this function's locals by reference, which holds because exec() keeps
    // them alive until it quits the loop.
    loop.exec();
    if (response != AnchoredAlert::firstButtonResponse)
        return std::nullopt;
    // Cancelling gives nullopt, while saving a blank name accepts the suggestion: "  Work "
    // becomes "Work", and three spaces become `suggestedName`.
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? suggestedName : trimmed;
}
