/*
 * Logs short program messages while accessibility is active, and raises the alert for an open note
 * that could not be saved. Both announce overloads end in the same log line, which names the
 * element the message belongs to.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "windows/services/OkAlert.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QApplication>

namespace {

// What the log names as the element spoken on.
QString elementName(const QObject &element)
{
    // A note window without an ID falls through to its object name, then its class name.
    if (const auto *note = qobject_cast<const NoteWindow *>(&element); note && note->noteID)
        return QStringLiteral("note %1").arg(note->noteID->toString(QUuid::WithoutBraces));
    if (!element.objectName().isEmpty())
        return element.objectName();
    return QString::fromLatin1(element.metaObject()->className());
}

} // namespace

void NoteWindowManager::announce(const QString &text)
{
    announce(text, nullptr);
}

void NoteWindowManager::announce(const QString &text, const QWidget *element)
{
    // Nothing is kept for later when nobody listens.
    if (!QAccessible::isActive())
        return;
    // The target falls back from the element's top-level window to the active window, then to the
    // application object, so the dereference below has an object as long as the application
    // exists.
    const QObject *on = element ? element->window() : nullptr;
    if (!on)
        on = QApplication::activeWindow();
    if (!on)
        on = QCoreApplication::instance();
    // Only fixed program texts come here, never note content.
    qCInfo(lcWindows).noquote() << QStringLiteral("announce: %1 on %2").arg(text, elementName(*on));
}

void NoteWindowManager::showCouldNotSaveOpenNoteAlert()
{
    Q_EMIT alertRequested(okAlert(
        AlertRequest::Style::Critical, tr("Mirvo couldn’t save an open note"),
        tr("The note was left unchanged so your edits are not lost. Try closing any attachment "
           "editors, then try again.")));
}
