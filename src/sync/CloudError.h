#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <expected>
#include <optional>

// Why a request to the sync server failed, in the terms the engine decides retries by.
struct CloudError
{
    enum class Code {
        internalError,
        partialFailure, // some items of a batch failed: see itemErrors
        networkUnavailable,
        networkFailure,
        serviceUnavailable,
        requestRateLimited,
        notAuthenticated,
        permissionFailure,
        unknownItem,
        serverRejectedRequest,
        zoneBusy,
        serverResponseLost,
        accountTemporarilyUnavailable,
        zoneNotFound,
        badServerAnswer,
        insecureServer, // a plain-HTTP address that is not this computer
        serverRecordChanged, // the record changed on the server since it was fetched
        limitExceeded,       // the request was too large
        changeTokenExpired,  // the server no longer knows where the last fetch ended
    };

    Code code = Code::internalError;
    // For the user and the log; never holds the password.
    QString message;
    std::optional<double> retryAfterSeconds;
    QList<CloudError> itemErrors;
};

template<class T> using CloudResult = std::expected<T, CloudError>;

// The delay before retrying a failed request, or none when retrying will not help: only
// passing failures of the server or the network are retried, after the server's Retry-After
// (at least 1 s) or 5 s doubled per attempt up to 300 s; a partial failure waits as long as
// its slowest retryable item.
std::optional<double> transientRetryDelay(const CloudError &error, int attempt);
