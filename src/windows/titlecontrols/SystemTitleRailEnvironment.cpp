#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/WindowStacking.h"
#include "platform/input/PointerButtons.h"
#include "windows/NoteWindow.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

Q_DECLARE_LOGGING_CATEGORY(titleRailLog)

namespace {

class SystemTitleRailEnvironment final : public TitleRailEnvironment
{
public:
    Point pointerLocation() const override { return ScreenSpace::fromQt(QCursor::pos()); }
    bool leftButtonPressed() const override
    {
        return PointerButtons::system().primaryButtonPressed();
    }
    bool anyButtonPressed() const override
    {
        return leftButtonPressed() || QGuiApplication::mouseButtons() != Qt::NoButton;
    }
    bool applicationIsActive() const override
    {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    }
    bool reduceMotion() const override { return AccessibilitySettings::reduceMotion(); }
    ScreenLayout screens() const override { return ScreenLayout::current(); }

    // Our own windows are known front to back; another program's are not read here, so a
    // point that none of ours covers is taken as uncovered.
    std::optional<QList<StackedWindow>> windowsAt(Point point, int limit) const override
    {
        const QPoint qt = ScreenSpace::toQt(point).toPoint();
        QList<StackedWindow> stack;
        for (QWidget *window : NoteWindow::visibleWindowsFrontToBack()) {
            if (stack.size() >= limit)
                break;
            if (window->frameGeometry().contains(qt))
                stack.append({window, false});
        }
        if (stack.isEmpty())
            return std::nullopt;
        return stack;
    }

    bool attachPanel(QWidget &panel, QWidget &note, bool above) override
    {
        QWindow *noteHandle = note.windowHandle();
        if (!noteHandle)
            return false;
        panel.winId();
        QWindow *panelHandle = panel.windowHandle();
        panelHandle->setTransientParent(noteHandle);
        VirtualDesktops &desktops = VirtualDesktops::system();
        if (desktops.isAvailable())
            desktops.setOnAllDesktops(*panelHandle, desktops.isOnAllDesktops(*noteHandle));
        return !panel.isVisible() || restack(panel, note, above);
    }

    bool detachPanel(QWidget &panel) override
    {
        if (QWindow *handle = panel.windowHandle())
            handle->setTransientParent(nullptr);
        return true;
    }

    bool orderPanel(QWidget &panel, QWidget &note, bool above) override
    {
        if (!note.windowHandle())
            return false;
        panel.show();
        return restack(panel, note, above);
    }

    void orderOutPanel(QWidget &panel) override { panel.hide(); }

private:
    static bool restack(QWidget &panel, QWidget &note, bool above)
    {
        if (WindowStacking::restack(*panel.windowHandle(), *note.windowHandle(), above))
            return true;
        qCWarning(titleRailLog) << "The window system refused to stack the title rail";
        return false;
    }
};

} // namespace

TitleRailEnvironment &TitleRailEnvironment::system()
{
    static SystemTitleRailEnvironment environment;
    return environment;
}
