/*
 * Adapts the float and collapse entries to the note they are shown for. The list is taken by value
 * and changed in place, so the caller's copy keeps its own titles.
 */
#include "model/insert/InsertCommand.h"

#include <QtCore/QCoreApplication>

QList<InsertCommand> InsertCommand::forNote(QList<InsertCommand> commands, bool inStack,
                                            bool springEnabled)
{
    for (InsertCommand &command : commands) {
        if (command.id == u"float" && inStack) {
            command.title = QStringLiteral(QT_TRANSLATE_NOOP("InsertCommand", "Float Stack on Top"));
        } else if (command.id == u"collapse" && !springEnabled) {
            // Tested before the plain stack case, so a stacked note without the spring reads "Peek
            // Stack", not "Collapse Stack".
            command.title = inStack ? QStringLiteral(QT_TRANSLATE_NOOP("InsertCommand", "Peek Stack"))
                                    : QStringLiteral(QT_TRANSLATE_NOOP("InsertCommand", "Peek Note"));
            command.icon = QStringLiteral("eye");
        } else if (command.id == u"collapse" && inStack) {
            command.title = QStringLiteral(QT_TRANSLATE_NOOP("InsertCommand", "Collapse Stack"));
        }
    }
    return commands;
}
