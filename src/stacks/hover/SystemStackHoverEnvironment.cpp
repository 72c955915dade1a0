/*
 * Answers the hover code's questions about the real desktop. The pointer comes from the global
 * pointer state where there is one, otherwise from Qt, converted by ScreenSpace; whether the
 * application is in front always comes from Qt.
 */
#include "stacks/hover/StackHoverEnvironment.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace {

class SystemStackHoverEnvironment final : public StackHoverEnvironment
{
public:
    Pointer pointer() const override
    {
        if (const std::optional<GlobalPointer::State> state = GlobalPointer::system().state())
            return {state->location, state->primaryButtonPressed, state->anyButtonPressed};
        // Off X11 only Qt can tell, and only of buttons over our windows.
        const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
        return {ScreenSpace::fromQt(QPointF(QCursor::pos())), buttons.testFlag(Qt::LeftButton),
                buttons != Qt::NoButton};
    }

    bool applicationIsActive() const override
    {
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    }
};

} // namespace

StackHoverEnvironment &StackHoverEnvironment::system()
{
    // Built on the first call and shared by later ones, so callers may keep the reference.
    static SystemStackHoverEnvironment environment;
    return environment;
}
