#pragma once

#include <QtCore/QtGlobal>

// Who asked the program to quit; logged, and an in-program quit clears the external-quit record.
struct QuitSender
{
    enum class Kind { Application, Signal, SessionManager };

    Kind kind = Kind::Application;
    int signalNumber = 0;
    qint64 senderPid = 0; // the signalling process, 0 when unknown

    static QuitSender application() { return {}; }
    static QuitSender signal(int signalNumber, qint64 senderPid)
    {
        return {Kind::Signal, signalNumber, senderPid};
    }
    static QuitSender sessionManager() { return {Kind::SessionManager, 0, 0}; }
};
