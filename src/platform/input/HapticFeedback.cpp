#include "platform/input/HapticFeedback.h"

namespace {

class SilentHapticFeedback final : public HapticFeedback
{
public:
    void perform(Pattern) override {}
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
