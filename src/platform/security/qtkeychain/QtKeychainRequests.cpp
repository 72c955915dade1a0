#include "platform/security/SecretServiceRequests.h"

#include <qt6keychain/keychain.h>
#include <type_traits>
#include <utility>

// The Secret Service requests over QtKeychain, in the keychain module: QtKeychain is loaded with
// the first secret read or written, not with the program.
namespace {

SecretServiceOutcome::Status statusOf(QKeychain::Error error)
{
    using Status = SecretServiceOutcome::Status;
    if (error == QKeychain::NoError)
        return Status::Done;
    return error == QKeychain::EntryNotFound ? Status::NotFound : Status::Failed;
}

// Starts `job` for `account` and answers `done` with its outcome once it finishes; the job
// deletes itself then. Secrets are never written to a plain-text fallback.
template<class Job>
void start(Job *job, const QString &account, QObject *context, SecretServiceRequests::Done done)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = std::move(done)] {
        SecretServiceOutcome outcome{statusOf(job->error()), job->errorString(), {}};
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            outcome.secret = job->binaryData();
        done(std::move(outcome));
    });
    job->start();
}

void read(QObject *context, const QString &service, const QString &account,
          SecretServiceRequests::Done done)
{
    start(new QKeychain::ReadPasswordJob(service, context), account, context, std::move(done));
}

void write(QObject *context, const QString &service, const QString &account,
           const QByteArray &secret, SecretServiceRequests::Done done)
{
    auto *job = new QKeychain::WritePasswordJob(service, context);
    job->setBinaryData(secret);
    start(job, account, context, std::move(done));
}

void remove(QObject *context, const QString &service, const QString &account,
            SecretServiceRequests::Done done)
{
    start(new QKeychain::DeletePasswordJob(service, context), account, context, std::move(done));
}

} // namespace

// The module's entry point (SecretServiceKeychain.cpp).
extern "C" const SecretServiceRequests *mirvoSecretServiceRequests()
{
    static const SecretServiceRequests requests{read, write, remove};
    return &requests;
}
