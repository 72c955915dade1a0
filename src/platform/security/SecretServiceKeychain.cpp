#include "platform/security/SecretServiceKeychain.h"

#include "model/values/Logging.h"

#include <QtCore/QThread>
#include <chrono>
#include <future>
#include <qt6keychain/keychain.h>

struct SecretServiceKeychain::Outcome
{
    QKeychain::Error error = QKeychain::NoError;
    QString message;
    QByteArray secret;
};

namespace {

KeychainError describe(const QString &what, const QString &message)
{
    return KeychainError{what + QStringLiteral(": ") + message};
}

template<class Job> Job *prepared(Job *job, const QString &account)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain(std::chrono::milliseconds requestTimeout)
    : m_thread(std::make_unique<QThread>()), m_requestTimeout(requestTimeout)
{
    m_thread->setObjectName(QStringLiteral("com.mirvo.keychain"));
    m_context = new QObject;
    m_context->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
}

SecretServiceKeychain::~SecretServiceKeychain()
{
    m_thread->quit();
    m_thread->wait();
}

SecretServiceKeychain::Outcome SecretServiceKeychain::run(
    const std::function<void(QObject *, std::function<void(Outcome)>)> &start)
{
    if (QThread::currentThread() == m_thread.get())
        return Outcome{
            QKeychain::OtherError, QStringLiteral("called from the keychain thread"), {}};
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> future = promise->get_future();
    QMetaObject::invokeMethod(
        m_context,
        [context = m_context, start, promise] {
            start(context, [promise](Outcome outcome) { promise->set_value(std::move(outcome)); });
        },
        Qt::QueuedConnection);
    if (future.wait_for(m_requestTimeout) != std::future_status::ready) {
        qCWarning(lcLocking) << "keychain request timed out";
        return Outcome{QKeychain::OtherError, QStringLiteral("the keyring did not answer"), {}};
    }
    return future.get();
}

std::expected<std::optional<QByteArray>, KeychainError>
SecretServiceKeychain::read(const QString &service, const QString &account)
{
    const Outcome outcome = run([service, account](QObject *context, auto done) {
        auto *job = prepared(new QKeychain::ReadPasswordJob(service, context), account);
        QObject::connect(job, &QKeychain::Job::finished, context, [job, done] {
            done(Outcome{job->error(), job->errorString(), job->binaryData()});
        });
        job->start();
    });
    if (outcome.error == QKeychain::EntryNotFound)
        return std::optional<QByteArray>();
    if (outcome.error != QKeychain::NoError)
        return std::unexpected(describe(QStringLiteral("keychain read failed"), outcome.message));
    return std::optional<QByteArray>(outcome.secret);
}

std::expected<void, KeychainError> SecretServiceKeychain::store(const QString &service,
                                                                const QString &account,
                                                                const QByteArray &secret)
{
    const Outcome outcome = run([service, account, secret](QObject *context, auto done) {
        auto *job = prepared(new QKeychain::WritePasswordJob(service, context), account);
        job->setBinaryData(secret);
        QObject::connect(job, &QKeychain::Job::finished, context, [job, done] {
            done(Outcome{job->error(), job->errorString(), {}});
        });
        job->start();
    });
    if (outcome.error != QKeychain::NoError)
        return std::unexpected(describe(QStringLiteral("keychain write failed"), outcome.message));
    return {};
}

std::expected<void, KeychainError> SecretServiceKeychain::remove(const QString &service,
                                                                 const QString &account)
{
    const Outcome outcome = run([service, account](QObject *context, auto done) {
        auto *job = prepared(new QKeychain::DeletePasswordJob(service, context), account);
        QObject::connect(job, &QKeychain::Job::finished, context, [job, done] {
            done(Outcome{job->error(), job->errorString(), {}});
        });
        job->start();
    });
    if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        return std::unexpected(describe(QStringLiteral("keychain delete failed"), outcome.message));
    return {};
}
