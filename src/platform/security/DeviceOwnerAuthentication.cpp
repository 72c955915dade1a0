/*
 * Provides one shared authenticator, built on first use, that answers each request as unavailable
 * before the call returns.
 */
#include "platform/security/DeviceOwnerAuthentication.h"

namespace {

class UnavailableAuthentication final : public DeviceOwnerAuthentication
{
public:
    void authenticate(const QString &, std::function<void(Outcome)> done) override
    {
        done(Outcome::Unavailable);
    }
};

} // namespace

DeviceOwnerAuthentication &DeviceOwnerAuthentication::unavailable()
{
    static UnavailableAuthentication standIn;
    return standIn;
}
