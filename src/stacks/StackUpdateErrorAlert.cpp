/*
 * Builds the message boxes for stack alerts and hands them to AnchoredAlert, which hangs them at a
 * point and reports the answer. The failure notice fills in a request and calls the plain
 * overload; that one wraps its callback and calls the overload with an accessory, where the box is
 * made, named, given its icon and begun.
 */
#include "stacks/StackUpdateErrorAlert.h"

#include "model/stacks/saved/SavedStackError.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QMessageBox>

namespace {

constexpr int alertIconSize = 64;

} // namespace

void presentStackAlert(const AlertRequest &request, const QString &objectName, QPoint anchor,
                       std::function<void()> answered)
{
    presentStackAlert(request, objectName, anchor, nullptr, [answered = std::move(answered)](int) {
        // An empty `answered` is allowed: it is tested here, because the wrapper passed on is
        // itself never empty.
        if (answered)
            answered();
    });
}

void presentStackAlert(const AlertRequest &request, const QString &objectName, QPoint anchor,
                       QWidget *accessory, std::function<void(int response)> answered)
{
    QMessageBox *box = AnchoredAlert::make(request, accessory);
    box->setObjectName(objectName);
    // Without a program icon the box keeps what `make` gave it.
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull())
        box->setIconPixmap(icon.pixmap(alertIconSize, alertIconSize));
    AnchoredAlert::begin(box, anchor, nullptr, [answered = std::move(answered)](int response) {
        if (answered)
            answered(response);
    });
}

void presentStackUpdateError(const SavedStackError &error)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.message = QCoreApplication::translate("StackController", "Stack could not be updated");
    request.informativeText = error.errorDescription();
    request.buttons = {QCoreApplication::translate("StackController", "OK")};
    // The empty braces make an empty `answered`, so closing the alert runs nothing further.
    presentStackAlert(request, QStringLiteral("stackUpdateError"), QCursor::pos(), {});
}
