/*
 * Casts the focused widget to Qt's line, rich and plain text editors; any match counts, and no
 * focus gives false.
 */
#include "library/stacks/LibraryStacksTextFocus.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

bool stacksPaneTextHasFocus()
{
    QWidget *focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) ||
           qobject_cast<QPlainTextEdit *>(focus);
}
