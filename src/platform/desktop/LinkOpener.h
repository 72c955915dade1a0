#pragma once

#include "platform/desktop/AlertRequest.h"

#include <QtCore/QObject>
#include <expected>

class DesktopLauncher;
class QUrl;

enum class LinkOpenError {
    Unsupported, // not a link that can be opened: no scheme, or not a valid URL
    Missing,     // the file or folder is not there
    NotAFolder,  // a folder shortcut that names anything but a folder
    Failed,      // the desktop could not open it
};

enum class LinkOpenOutcome {
    Opened,
    Revealed,             // a program or script, shown in its folder instead of run
    AwaitingConfirmation, // the user is asked first; the link opens if they agree
    HandledInProgram,     // a "mirvo" link, passed to the program itself
};

// The one place that opens links, files and folders. http, https and mailto links open at
// once; a link of any other scheme, "file" too, opens only after the user confirms its full
// target; "mirvo" links never leave the program. A file opens in its program unless it would
// run as one (an executable, a script or a desktop entry): that is shown in its folder
// instead. A folder shortcut opens only a folder. Every failure also reaches the user as an
// alert.
class LinkOpener : public QObject
{
    Q_OBJECT
public:
    explicit LinkOpener(DesktopLauncher &launcher, QObject *parent = nullptr);

    std::expected<LinkOpenOutcome, LinkOpenError> openUrl(const QUrl &url);
    std::expected<LinkOpenOutcome, LinkOpenError> openFile(const QString &path);
    std::expected<LinkOpenOutcome, LinkOpenError> openFolder(const QString &path);
    // Shows a file or folder selected in its folder in the file manager (the folder alone
    // when no file manager takes the request).
    std::expected<LinkOpenOutcome, LinkOpenError> revealFile(const QString &path);

    // True for a file the desktop would run rather than show.
    static bool runsAsProgram(const QString &path);

Q_SIGNALS:
    void alertRequested(const AlertRequest &request);
    void inProgramLinkRequested(const QUrl &url);

private:
    std::expected<LinkOpenOutcome, LinkOpenError> launch(const QUrl &url, const QString &target);
    std::unexpected<LinkOpenError> fail(LinkOpenError error, const QString &target);

    DesktopLauncher &m_launcher;
};
