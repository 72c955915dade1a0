/*
 * Turns the module's asynchronous keyring requests into blocking calls. Each public operation
 * hands run a function that starts the request; run queues it to the worker thread through the
 * context object and waits on a future that the request's callback fulfils. The outcome's status
 * is then translated into a value or a KeychainError. The module's table is looked up once and
 * shared by all instances.
 */
#include "platform/security/SecretServiceKeychain.h"

#include "model/values/Logging.h"
#include "platform/modules/ModuleLibrary.h"
#include "platform/security/SecretServiceRequests.h"

#include <QtCore/QThread>
#include <chrono>
#include <future>

namespace {

using Status = SecretServiceOutcome::Status;

KeychainError describe(const QString &what, const QString &message)
{
    return KeychainError{what + QStringLiteral(": ") + message};
}

// Null without the module: then every request fails.
const SecretServiceRequests *module()
{
    // Initialised once, even with several threads calling; a null result is kept too, so a failed
    // look-up is not repeated.
    static const SecretServiceRequests *const requests =
        ModuleLibrary::table<SecretServiceRequests>(QLatin1StringView("libmirvo_keychain.so"),
                                                    "mirvoSecretServiceRequests");
    return requests;
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain(std::chrono::milliseconds requestTimeout)
    : m_thread(std::make_unique<QThread>()), m_requestTimeout(requestTimeout)
{
    m_thread->setObjectName(QStringLiteral("com.mirvo.keychain"));
    m_context = new QObject;
    // The context has no parent, which moveToThread requires. It is deleted on its own thread when
    // that finishes.
    m_context->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
}

SecretServiceKeychain::~SecretServiceKeychain()
{
    // The thread must have ended before its QThread is destroyed; destroying a running one aborts
    // the program.
    m_thread->quit();
    m_thread->wait();
}

SecretServiceOutcome SecretServiceKeychain::run(
    const std::function<void(QObject *, std::function<void(SecretServiceOutcome)>)> &start)
{
    // The worker would wait here for an answer that only its own event loop can deliver.
    if (QThread::currentThread() == m_thread.get())
        return SecretServiceOutcome{
            Status::Failed, QStringLiteral("called from the keychain thread"), {}};
    if (!module())
        return SecretServiceOutcome{
            Status::Failed, QStringLiteral("the keychain module is not installed"), {}};
    // Shared because std::function needs copyable captures and because a late answer may arrive
    // after run has returned. The callback may be called once at most: a second set_value throws.
    auto promise = std::make_shared<std::promise<SecretServiceOutcome>>();
    std::future<SecretServiceOutcome> future = promise->get_future();
    QMetaObject::invokeMethod(
        m_context,
        [context = m_context, start, promise] {
            start(context, [promise](SecretServiceOutcome outcome) {
                promise->set_value(std::move(outcome));
            });
        },
        Qt::QueuedConnection);
    // The wait includes time spent queued. Giving up does not withdraw the request, so a write or
    // removal reported as failed here may still take effect.
    if (future.wait_for(m_requestTimeout) != std::future_status::ready) {
        qCWarning(lcLocking) << "keychain request timed out";
        return SecretServiceOutcome{
            Status::Failed, QStringLiteral("the keyring did not answer"), {}};
    }
    return future.get();
}

std::expected<std::optional<QByteArray>, KeychainError>
SecretServiceKeychain::read(const QString &service, const QString &account)
{
    const SecretServiceOutcome outcome = run([service, account](QObject *context, auto done) {
        module()->read(context, service, account, std::move(done));
    });
    // A missing item is a success holding an empty optional, distinct from a stored secret of zero
    // bytes.
    if (outcome.status == Status::NotFound)
        return std::optional<QByteArray>();
    if (outcome.status != Status::Done)
        return std::unexpected(describe(QStringLiteral("keychain read failed"), outcome.message));
    return std::optional<QByteArray>(outcome.secret);
}

std::expected<void, KeychainError> SecretServiceKeychain::store(const QString &service,
                                                                const QString &account,
                                                                const QByteArray &secret)
{
    const SecretServiceOutcome outcome =
        run([service, account, secret](QObject *context, auto done) {
            module()->write(context, service, account, secret, std::move(done));
        });
    if (outcome.status != Status::Done)
        return std::unexpected(describe(QStringLiteral("keychain write failed"), outcome.message));
    return {};
}

std::expected<void, KeychainError> SecretServiceKeychain::remove(const QString &service,
                                                                 const QString &account)
{
    const SecretServiceOutcome outcome = run([service, account](QObject *context, auto done) {
        module()->remove(context, service, account, std::move(done));
    });
    // Only Failed is an error here: NotFound means the item is already gone.
    if (outcome.status == Status::Failed)
        return std::unexpected(describe(QStringLiteral("keychain delete failed"), outcome.message));
    return {};
}
