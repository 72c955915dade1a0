#pragma once

#include "ModalAnswers.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

// Save panels and alerts opened without waiting, found and answered the way a user would.

// The one save panel open on the window of `widget`, else null.
inline QFileDialog *openSavePanel(QWidget &widget)
{
    const QList<QFileDialog *> panels = widget.window()->findChildren<QFileDialog *>();
    return panels.size() == 1 ? panels.front() : nullptr;
}

// Confirms the panel with `path` as the user's OK does, agreeing to replace a file there.
inline void confirmSavePanel(QFileDialog &panel, const QString &path)
{
    const ModalAnswer replace([](QMessageBox &box) {
        if (QAbstractButton *yes = box.button(QMessageBox::Yes))
            yes->click();
    });
    panel.selectFile(path);
    static_cast<QDialog &>(panel).accept(); // virtual: the panel's own checks run
}

// The alerts open on the window of `widget`, oldest first.
inline QList<QMessageBox *> openAlerts(QWidget &widget)
{
    QList<QMessageBox *> alerts;
    for (QMessageBox *box : widget.window()->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            alerts.append(box);
    }
    return alerts;
}
