#include "platform/desktop/DockProbe.h"

namespace {

class UnavailableDockProbe final : public DockProbe
{
public:
    std::optional<QList<Rect>> dockFrames() const override { return std::nullopt; }
};

} // namespace

DockProbe &DockProbe::system()
{
    static UnavailableDockProbe probe;
    return probe;
}
