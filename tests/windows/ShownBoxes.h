#pragma once

#include "TestSupport.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

// The manager's question boxes as a user sees them: found by their object name while shown.
inline QMessageBox *shownBox(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<QMessageBox *>(widget);
    }
    return nullptr;
}

// Waits for the box of that name, presses its button of that title and waits for it to go.
inline bool answer(const QString &boxName, const QString &buttonTitle)
{
    QMessageBox *box = nullptr;
    if (!processEventsUntil([&] { return (box = shownBox(boxName)) != nullptr; }))
        return false;
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == buttonTitle) {
            button->click();
            return processEventsUntil([&] { return !shownBox(boxName); });
        }
    }
    return false;
}
