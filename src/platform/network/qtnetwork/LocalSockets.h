#pragma once

#include "platform/network/LocalSocketExchange.h"

#include <QtCore/QByteArrayView>

// The module's local server over QLocalServer and QLocalSocket (NetworkFunctions).
namespace LocalSockets {

QObject *serve(qintptr listening, LocalServerHooks hooks, QObject *parent);
void answer(QObject *connection, QByteArrayView reply);
void drop(QObject *connection);

} // namespace LocalSockets
