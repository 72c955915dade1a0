#pragma once

#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// openbox on an Xvfb display, in its own settings folders, stopped by its process when this
// goes. openbox reparents its clients into frames, as most desktops' window managers do.
class XvfbOpenbox
{
public:
    explicit XvfbOpenbox(const QString &display)
        : m_connection(xcb_connect(display.toLatin1().constData(), nullptr), &xcb_disconnect)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            environment.insert(QString::fromLatin1(variable), m_home.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // openbox runs its startup command once it has finished starting; before that a window
        // mapped may be left unexposed.
        m_process.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("touch ") + readyFile()});
    }
    ~XvfbOpenbox()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // The window manager has announced itself on the root and finished starting: windows mapped
    // from now on are its.
    // A machine loaded with other tests can take many seconds.
    bool managesScreen()
    {
        if (xcb_connection_has_error(m_connection.get()))
            return false;
        return processEventsUntil(
            [this] {
                return m_process.state() == QProcess::Running && announced() &&
                       QFile::exists(readyFile());
            },
            30000);
    }

    // Started before the child: a program already connected when it starts never had its
    // windows mapped.
    static std::shared_ptr<void> start(const QString &display)
    {
        auto openbox = std::make_shared<XvfbOpenbox>(display);
        return openbox->managesScreen() ? openbox : nullptr;
    }

private:
    QString readyFile() const { return m_home.filePath(QStringLiteral("openbox-started")); }

    bool announced() const
    {
        xcb_connection_t *connection = m_connection.get();
        const QByteArray name("_NET_SUPPORTING_WM_CHECK");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(connection,
                                  xcb_intern_atom(connection, 1, quint16(name.size()),
                                                  name.constData()),
                                  nullptr),
            &free);
        if (!atom || atom->atom == XCB_ATOM_NONE)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, root, atom->atom,
                                                    XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &free);
        return reply && xcb_get_property_value_length(reply.get()) > 0;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    QTemporaryDir m_home;
    QProcess m_process;
};
