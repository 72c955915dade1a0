/*
 * Wraps the desktop's owner authentication and adds an explanation when it is unavailable.
 * authenticate passes the question on and looks at the answer on its way back: an unavailable
 * outcome is first reported as an alert built by alertFor, and then every outcome goes to the
 * caller unchanged. The wrapper never decides whether the user is authenticated.
 */
#include "windows/locking/ExplainingOwnerAuthentication.h"

#include "platform/desktop/AlertRequest.h"

#include <QtCore/QCoreApplication>

namespace {

QString whatIsMissing(DeviceOwnerAuthentication::Outcome outcome)
{
    using Outcome = DeviceOwnerAuthentication::Outcome;
    switch (outcome) {
    case Outcome::NoAgent:
        return QCoreApplication::translate(
            "ExplainingOwnerAuthentication",
            "No polkit authentication agent runs in your session. GNOME, KDE Plasma, Xfce "
            "and LXQt start one; on a bare window manager start one yourself, such as "
            "lxpolkit or polkit-gnome-authentication-agent-1, then try again.");
    case Outcome::PolicyMissing:
        return QCoreApplication::translate(
            "ExplainingOwnerAuthentication",
            "Mirvo’s polkit policy is not installed. Copy or link com.mirvo.app.policy "
            "into /usr/share/polkit-1/actions (as root), then try again.");
    // Any outcome without a text of its own gets the general advice about polkit, so an outcome
    // added later still yields a usable alert.
    default:
        return QCoreApplication::translate(
            "ExplainingOwnerAuthentication",
            "Mirvo could not reach polkit, which asks for your password. Make sure polkit is "
            "installed and running, then try again.");
    }
}

} // namespace

ExplainingOwnerAuthentication::ExplainingOwnerAuthentication(Desktop desktop, Report report)
    : m_desktop(std::move(desktop)), m_report(std::move(report))
{}

// The report function is copied and done is moved into the callback, which therefore never touches
// this object. Capturing this instead would break when the answer arrives after its destruction.
void ExplainingOwnerAuthentication::authenticate(const QString &reason,
                                                 std::function<void(Outcome)> done)
{
    // The answer may come after this object went: it holds only what it needs.
    m_desktop().authenticate(reason, [report = m_report, done = std::move(done)](Outcome outcome) {
        // The report runs before done, so the explanation is on its way before the asking flow
        // reacts to the failure.
        if (isUnavailable(outcome))
            report(alertFor(outcome));
        done(outcome);
    });
}

// Meant for unavailable outcomes only: the text says that nothing was changed, and whatIsMissing
// would describe any other outcome as polkit being out of reach.
AlertRequest ExplainingOwnerAuthentication::alertFor(Outcome outcome)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = QCoreApplication::translate("ExplainingOwnerAuthentication",
                                                "Mirvo can’t ask for your password");
    alert.informativeText =
        QCoreApplication::translate("ExplainingOwnerAuthentication",
                                    "Mirvo asks you to confirm it’s you before it locks, opens or "
                                    "deletes a locked note, and it can’t ask on this desktop: "
                                    "nothing was changed.") +
        QStringLiteral("\n\n") + whatIsMissing(outcome);
    alert.buttons = {QCoreApplication::translate("ExplainingOwnerAuthentication", "OK")};
    // However many flows run into it, one waits at a time.
    alert.key = alert.message;
    return alert;
}
