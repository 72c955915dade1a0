#pragma once

#include "platform/network/HttpExchange.h"

#include <functional>

class QNetworkAccessManager;
class QObject;

// HttpRequest over Qt Network, for NetworkFunctions::sendHttp.
namespace HttpExchanges {

void send(QNetworkAccessManager &network, const HttpRequest &request, QObject *owner,
          std::function<void(const HttpResponse &)> done);

} // namespace HttpExchanges
