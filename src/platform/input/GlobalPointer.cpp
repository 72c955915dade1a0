#include "platform/input/GlobalPointer.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/X11Connection.h"

#include <QtGui/QCursor>

std::optional<Point> GlobalPointer::location() const
{
    const std::optional<State> now = state();
    return now ? std::optional<Point>(now->location) : std::nullopt;
}

bool GlobalPointer::primaryButtonPressed() const
{
    const std::optional<State> now = state();
    return now ? now->primaryButtonPressed : PointerButtons::system().primaryButtonPressed();
}

namespace {

class XcbGlobalPointer final : public GlobalPointer
{
public:
    std::optional<State> state() const override
    {
        if (!X11Connection::current())
            return std::nullopt;
        // Qt asks the X server for the position and scales it to its own coordinates.
        return State{ScreenSpace::fromQt(QPointF(QCursor::pos())),
                     PointerButtons::system().primaryButtonPressed()};
    }
};

} // namespace

GlobalPointer &GlobalPointer::system()
{
    static XcbGlobalPointer pointer;
    return pointer;
}
