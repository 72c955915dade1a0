#pragma once

#include <QtCore/QString>

class QUrl;

// The desktop's own handlers: opening a URL, file or folder in the program the user chose for
// it, and showing a file in the file manager.
class DesktopLauncher
{
public:
    virtual ~DesktopLauncher() = default;

    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool revealFile(const QString &path) = 0;
};

// Over QDesktopServices, and the file manager's org.freedesktop.FileManager1 service (the
// containing folder when no file manager offers it).
class SystemDesktopLauncher final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override;
    bool revealFile(const QString &path) override;
};
