/*
 * Hands out the feedback last lent through setShared, else a silent one; the lent object is never
 * deleted here and must outlive its use.
 */
#include "platform/input/HapticFeedback.h"

namespace {

class SilentHapticFeedback final : public HapticFeedback
{
public:
    void performAlignment() override {}
    void performLevelChange() override {}
};

HapticFeedback *lent = nullptr;

} // namespace

HapticFeedback &HapticFeedback::shared()
{
    static SilentHapticFeedback silent;
    return lent ? *lent : silent;
}

void HapticFeedback::setShared(HapticFeedback *feedback)
{
    lent = feedback;
}
