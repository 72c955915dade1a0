/*
 * Opens links, files and folders through the DesktopLauncher and decides which of them go there
 * directly. Web and mail links are launched at once, links with the program's own scheme are
 * handed back by signal, and others wait for the user's confirmation. A confirmed local file goes
 * on to openFile(), which shows programs in the file manager instead of starting them. Failures
 * pass through fail(), which raises the alert itself, so callers need the returned error only for
 * their own flow.
 */
#include "platform/desktop/LinkOpener.h"

#include "model/values/Logging.h"
#include "platform/desktop/DesktopLauncher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

namespace {

// Compares exactly, so the scheme must already be in lower case, as openUrl() passes it.
bool opensDirectly(const QString &scheme)
{
    return scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https") ||
           scheme == QLatin1StringView("mailto");
}

QString failureMessage(LinkOpenError error)
{
    const auto text = [](const char *english) {
        return QCoreApplication::translate("LinkOpener", english);
    };
    // There is no default case, so a compiler can warn when a new error has no message; the empty
    // return only satisfies the function's end.
    switch (error) {
    case LinkOpenError::Unsupported:
        return text("This link can't be opened.");
    case LinkOpenError::Missing:
        return text("The item couldn't be found. It may have been moved or deleted.");
    case LinkOpenError::NotAFolder:
        return text("This shortcut doesn't point to a folder.");
    case LinkOpenError::Failed:
        return text("No application could open this item.");
    }
    return {};
}

} // namespace

// The launcher is held by reference and must outlive this object.
LinkOpener::LinkOpener(DesktopLauncher &launcher, QObject *parent)
    : QObject(parent), m_launcher(launcher)
{}

std::expected<LinkOpenOutcome, LinkOpenError> LinkOpener::openUrl(const QUrl &url)
{
    const QString target = url.toString();
    // A text without a scheme, such as "example/page", ends here instead of being guessed to be a
    // web address or a file.
    if (!url.isValid() || url.scheme().isEmpty())
        return fail(LinkOpenError::Unsupported, target);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1StringView("mirvo")) {
        Q_EMIT inProgramLinkRequested(url);
        return LinkOpenOutcome::HandledInProgram;
    }
    if (opensDirectly(scheme))
        return launch(url, target);
    // A link may name any file on the disk: it is shown before it opens, like other schemes.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return fail(LinkOpenError::Missing, url.toLocalFile());

    // The question is answered later through the callback, so the caller gets AwaitingConfirmation
    // before anything has been opened.
    AlertRequest confirmation;
    confirmation.style = AlertRequest::Style::Warning;
    confirmation.message = tr("Open this link in another application?");
    // The encoded form shows characters that could mislead or go unseen: a space appears as %20.
    confirmation.informativeText = url.toString(QUrl::FullyEncoded);
    confirmation.buttons = {tr("Open"), tr("Cancel")};
    confirmation.key = QStringLiteral("link-confirmation:") + confirmation.informativeText;
    // The callback may run after this object is gone, hence the QPointer and the copies of url and
    // target. Button 0 is "Open", the first in the list above.
    confirmation.finished = [opener = QPointer(this), url, target](int button) {
        if (button != 0 || !opener)
            return;
        // openFile() checks again that the file exists, as it may have vanished while the question
        // was open. Its result is dropped here, but a failure still raises an alert.
        if (url.isLocalFile())
            opener->openFile(url.toLocalFile());
        else
            opener->launch(url, target);
    };
    Q_EMIT alertRequested(confirmation);
    return LinkOpenOutcome::AwaitingConfirmation;
}

std::expected<LinkOpenOutcome, LinkOpenError> LinkOpener::openFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return fail(LinkOpenError::Missing, path);
    // Covers every caller of openFile(), with or without a confirmation before it. Folders are not
    // programs and go on to launch().
    if (runsAsProgram(path)) {
        qCInfo(lcAttachments) << "revealing a program instead of running it" << privateHash(path);
        if (!m_launcher.revealFile(file.absoluteFilePath()))
            return fail(LinkOpenError::Failed, path);
        return LinkOpenOutcome::Revealed;
    }
    return launch(QUrl::fromLocalFile(file.absoluteFilePath()), path);
}

std::expected<LinkOpenOutcome, LinkOpenError> LinkOpener::openFolder(const QString &path)
{
    const QFileInfo folder(path);
    // Tested before isDir(), which is also false for a missing path and would give the wrong
    // message.
    if (!folder.exists())
        return fail(LinkOpenError::Missing, path);
    if (!folder.isDir())
        return fail(LinkOpenError::NotAFolder, path);
    return launch(QUrl::fromLocalFile(folder.absoluteFilePath()), path);
}

std::expected<LinkOpenOutcome, LinkOpenError> LinkOpener::revealFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return fail(LinkOpenError::Missing, path);
    if (!m_launcher.revealFile(file.absoluteFilePath()))
        return fail(LinkOpenError::Failed, path);
    return LinkOpenOutcome::Revealed;
}

// Answers true if any one sign points to a program: the executable permission, the type by file
// name or the type by content.
bool LinkOpener::runsAsProgram(const QString &path)
{
    const QFileInfo file(path);
    // Directories usually carry the execute permission, which for them means access, so they must
    // be ruled out before the next test.
    if (file.isDir())
        return false;
    if (file.isExecutable())
        return true;
    // Types that can run through an interpreter, loader or other handler even when the file lacks
    // the execute permission.
    static const QStringList programTypes{
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/java-archive"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-ruby"),
    };
    const QMimeDatabase database;
    // Name and content are judged apart because either can miss: a shell script named notes.txt is
    // plain text by name, while its first line can give it away by content.
    const QMimeType byName = database.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    const QMimeType byContent = database.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    for (const QString &type : programTypes) {
        // inherits() is true for the type itself and for types derived from it, so the list need
        // not name each variant.
        if (byName.inherits(type) || byContent.inherits(type))
            return true;
    }
    return false;
}

std::expected<LinkOpenOutcome, LinkOpenError> LinkOpener::launch(const QUrl &url,
                                                                 const QString &target)
{
    if (!m_launcher.openUrl(url))
        return fail(LinkOpenError::Failed, target);
    return LinkOpenOutcome::Opened;
}

// The log gets only a hash of the target, while the alert shows the user the full text. Returning
// std::unexpected lets each caller report and leave in one statement, whatever its success value.
std::unexpected<LinkOpenError> LinkOpener::fail(LinkOpenError error, const QString &target)
{
    qCWarning(lcAttachments) << "could not open" << privateHash(target);
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = failureMessage(error);
    alert.informativeText = target;
    Q_EMIT alertRequested(alert);
    return std::unexpected(error);
}
