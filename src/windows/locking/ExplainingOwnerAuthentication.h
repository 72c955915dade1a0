#pragma once

#include "platform/security/DeviceOwnerAuthentication.h"

#include <functional>

struct AlertRequest;

// The desktop's owner authentication, telling the user what the desktop lacks (an
// authentication agent, Mirvo's polkit policy, polkit itself) whenever a question cannot be
// asked, before the flow that asked learns its answer. A refusal stays silent: the user chose
// it.
class ExplainingOwnerAuthentication final : public DeviceOwnerAuthentication
{
public:
    using Report = std::function<void(const AlertRequest &)>;
    // Looked up for each question: the desktop's authentication may be given later.
    using Desktop = std::function<DeviceOwnerAuthentication &()>;

    ExplainingOwnerAuthentication(Desktop desktop, Report report);

    void authenticate(const QString &reason, std::function<void(Outcome)> done) override;

    // The alert for an unavailable outcome.
    static AlertRequest alertFor(Outcome outcome);

private:
    Desktop m_desktop;
    Report m_report;
};
