#include "editor/bridge/EditorBridgeHooks.h"

EditorBridgeHooks &EditorBridgeHooks::shared()
{
    static EditorBridgeHooks hooks;
    return hooks;
}
