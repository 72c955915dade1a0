#pragma once

#include "windows/launch/HousekeepingSuggestions.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class NoteStore;
class NoteWindowManager;
class Scheduler;
class UserDefaults;

// Once per launch, at a quiet moment, points out one kind of clutter in an alert: many empty
// notes (delete them), a large attachments folder (Settings at Advanced) or a large archive
// folder (shown in the file manager). A kind the user answered stays quiet for seven days.
// The folders are measured off the main thread.
class SmartSuggestionsCoordinator final : public QObject
{
    Q_OBJECT

public:
    static constexpr double retrySeconds = 30;

    SmartSuggestionsCoordinator(NoteWindowManager &manager, NoteStore &store, Scheduler &scheduler,
                                UserDefaults &defaults);

    // Whether now is a quiet moment: the program in front, nothing modal, no tour. The real
    // desktop's answer unless a test lends its own.
    std::function<bool()> isQuietMoment;

    // Evaluates once; later calls do nothing.
    void start();
    bool hasEvaluatedThisLaunch() const { return m_hasEvaluated; }

Q_SIGNALS:
    // Neither folder nor the notes had anything to point out.
    void nothingToSuggest();

private:
    struct Suggestion
    {
        Housekeeping::SuggestionKind kind;
        QString title;
        QString message;
        QString primaryActionTitle;
        std::function<void()> primaryAction;
    };

    void evaluate();
    void suggestFromFolders(qint64 attachmentsBytes, qint64 archivesBytes);
    void present(Suggestion suggestion);
    void recordDismissal(Housekeeping::SuggestionKind kind);
    bool isSuppressed(Housekeeping::SuggestionKind kind) const;

    QPointer<NoteWindowManager> m_manager;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
    bool m_hasEvaluated = false;
};
