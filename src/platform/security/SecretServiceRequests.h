#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

class QObject;

// How a request to the Secret Service ended, with the keyring's own words when it failed.
struct SecretServiceOutcome
{
    enum class Status { Done, NotFound, Failed };
    Status status = Status::Done;
    QString message;
    QByteArray secret;
};

// What the keychain module (libmirvo_keychain, over QtKeychain) hands the program: requests to
// the Secret Service, each started on `context`'s thread and answered there through `done`.
struct SecretServiceRequests
{
    using Done = std::function<void(SecretServiceOutcome)>;
    void (*read)(QObject *context, const QString &service, const QString &account, Done done);
    void (*write)(QObject *context, const QString &service, const QString &account,
                  const QByteArray &secret, Done done);
    void (*remove)(QObject *context, const QString &service, const QString &account, Done done);
};
