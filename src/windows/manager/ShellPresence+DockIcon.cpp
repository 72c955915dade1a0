#include "windows/manager/ShellPresence.h"

#include "model/appearance/DockIcon.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/windows/TaskbarPresence.h"
#include "store/NoteStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

constexpr int dockIconSide = 512;
constexpr double dockIconInset = 0.1;

// The artwork on a clear square, with a margin like the desktop's own icons.
QPixmap insetDockIcon(const QImage &artwork)
{
    QImage canvas(dockIconSide, dockIconSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double margin = dockIconSide * dockIconInset;
    painter.drawImage(QRectF(margin, margin, dockIconSide - 2 * margin, dockIconSide - 2 * margin),
                      artwork);
    painter.end();
    return QPixmap::fromImage(canvas);
}

} // namespace

void ShellPresence::applyDockIconVisibility()
{
    bool hide = m_store.preferences().hideDockIcon;
    // Where the window manager cannot keep windows out of the taskbar, the switch cannot stay
    // off: it goes back to showing the icon.
    if (hide && !TaskbarPresence::isAvailable()) {
        AppPreferences preferences = m_store.preferences();
        preferences.hideDockIcon = hide = false;
        m_store.setPreferences(preferences);
    }
    if (!m_taskbarPresence)
        m_taskbarPresence = new TaskbarPresence(this);
    m_taskbarPresence->setHidden(hide);
    refreshDockIcon();
}

void ShellPresence::refreshDockIcon()
{
    const AppPreferences &preferences = m_store.preferences();
    const bool dark = preferences.isDarkMode;
    const bool knownColor = DockIcon::assetName(preferences.dockIconColor, false).has_value();
    const QString color = preferences.hideDockIcon || !knownColor ? QStringLiteral("yellow")
                                                                  : preferences.dockIconColor;
    if (dark || color != QLatin1String("yellow")) {
        if (const std::optional<QImage> artwork = DockIcon::image(color, dark)) {
            QGuiApplication::setWindowIcon(QIcon(insetDockIcon(*artwork)));
            return;
        }
    }
    // Light yellow, or no artwork: the installed program icon shows.
    QGuiApplication::setWindowIcon(QIcon());
}
