#pragma once

#include "app/instance/QuitSender.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <expected>
#include <functional>
#include <vector>

class Clock;
class FlushParticipant;
class TerminationGuard;
class UserDefaults;

// The one quit path: the Quit command, the quit signals and the session manager all end here.
// Everything pending is written first. When anything fails, the Quit command is refused with an
// alert and the program stays as it was; a termination the user did not ask for (a signal, the
// session ending) cannot wait for ever, so the unsaved notes go to an emergency copy and the
// program ends. An approved quit ends the event loop with status 0.
class QuitController : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, ReplyPending, Terminating };

    static constexpr auto terminationWasApprovedKey = "Mirvo.terminationWasApproved";
    static constexpr auto lastExitWasCleanKey = "Mirvo.lastExitWasClean";
    static constexpr auto externalQuitLastBundleIdKey = "Mirvo.externalQuitLastBundleID";

    // Writes what the store holds that the disk does not; answers the copy's path.
    using EmergencyCopyWriter = std::function<std::expected<QString, QString>()>;

    QuitController(UserDefaults &defaults, TerminationGuard &guard, const Clock &clock,
                   QObject *parent = nullptr);

    // Participants are not owned; one that goes away removes itself first.
    void addParticipant(FlushParticipant *participant);
    void removeParticipant(FlushParticipant *participant);

    // The folder named in the save-failure alert, as the user knows it ("~/.local/share/Mirvo").
    void setDataFolderForDisplay(const QString &folder) { m_dataFolderForDisplay = folder; }
    // How the process ends once the quit is approved; QCoreApplication::exit by default.
    void setExitHandler(std::function<void(int status)> exitHandler);
    // Without one, a failed save refuses every quit.
    void setEmergencyCopyWriter(EmergencyCopyWriter writer);

    // Answers whether the quit goes ahead. An approved quit ends the process on the next turn of
    // the event loop; a request while one is already approved changes nothing.
    bool requestQuit(const QuitSender &sender);

    State state() const { return m_state; }

Q_SIGNALS:
    void alertRequested(const AlertRequest &request);

private:
    void recordSender(const QuitSender &sender);
    bool flushParticipants(bool &saveFailed);
    bool keepInEmergencyCopy();
    AlertRequest refusalAlert(bool saveFailed) const;
    void syncDefaults();
    void terminate();

    UserDefaults &m_defaults;
    TerminationGuard &m_guard;
    const Clock &m_clock;
    EmergencyCopyWriter m_emergencyCopyWriter;
    std::vector<FlushParticipant *> m_participants;
    QString m_dataFolderForDisplay;
    std::function<void(int)> m_exitHandler;
    State m_state = State::Idle;
};
