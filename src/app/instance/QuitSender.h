#pragma once

#include <QtCore/QString>

// Who asked the program to quit; logged, and an in-program quit clears the external-quit record.
struct QuitSender
{
    enum class Kind { Application, Signal, SessionManager };

    Kind kind = Kind::Application;
    int signalNumber = 0;
    qint64 senderPid = 0; // the signalling process, 0 when unknown
    QString senderName;   // its process name, read as the signal arrived; empty when unknown

    static QuitSender application() { return {}; }
    static QuitSender signal(int signalNumber, qint64 senderPid, QString senderName = {})
    {
        return {Kind::Signal, signalNumber, senderPid, std::move(senderName)};
    }
    static QuitSender sessionManager() { return {Kind::SessionManager, 0, 0, {}}; }

    // Only the Quit command is asked for by the user; the others cannot be refused for ever.
    bool isUserRequest() const { return kind == Kind::Application; }
};
