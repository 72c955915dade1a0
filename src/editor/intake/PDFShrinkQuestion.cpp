/*
 * Builds a window-modal message box that deletes itself on closing, and passes the user's choice
 * to a callback. Since open returns at once, the caller goes on before there is an answer.
 */
#include "editor/intake/PDFShrinkQuestion.h"

#include "editor/intake/AttachmentAlerts.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace PDFShrinkQuestion {

void ask(QWidget *note, const QString &name, qint64 size, qint64 limit,
         std::function<void(bool)> answer)
{
    const auto text = [](const char *source) {
        return QCoreApplication::translate("PDFShrinkQuestion", source);
    };
    // The arguments go in through one arg call, so a file name that contains "%2" isn't itself
    // filled in.
    auto *box = new QMessageBox(QMessageBox::Question, text("Shrink %1?").arg(name),
                                text("%1 is %2, over the %3 limit. Mirvo can attach a smaller "
                                     "copy whose pages are pictures; its text can't be selected.")
                                    .arg(name, AttachmentAlerts::formattedMegabytes(size),
                                         AttachmentAlerts::formattedMegabytes(limit)),
                                QMessageBox::NoButton, note);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton *shrink = box->addButton(text("Shrink PDF"), QMessageBox::AcceptRole);
    box->addButton(text("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(shrink);
    // Only a click on the shrink button gives true; closing the box any other way counts as a
    // refusal. The box is also the connection's context, so destroying it with its parent drops
    // the callback.
    QObject::connect(box, &QMessageBox::finished, box, [box, shrink, answer = std::move(answer)] {
        answer(box->clickedButton() == shrink);
    });
    box->open();
}

} // namespace PDFShrinkQuestion
