#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

class OnboardingTour;
class WelcomePicker;

// What the application shell lends the manager's launch: the first run, the notice about a
// program that keeps ending Mirvo, the schedulers, and what the subsystems start with.
struct ShellLaunch
{
    // The first-run picker and the tour; each left empty is unavailable.
    WelcomePicker *welcomePicker = nullptr;
    OnboardingTour *onboardingTour = nullptr;
    // An empty store gets the welcome note at start; harnesses that count notes turn it off.
    bool makesWelcomeNote = true;
    // Whether an overlay the user is busy with is up: the full picture, the tour, or a
    // cloud sync start still being prepared. None by default.
    std::function<bool()> overlayIsUp;
    // The notice about a program that keeps ending Mirvo: whether one is due at launch,
    // and showing it.
    std::function<bool()> externalQuitNoticeIsDue;
    std::function<void()> showExternalQuitNotice;
    // The reminder, countdown and focus-timer schedulers.
    std::function<void()> startSchedulers;
    // After a reminder was added: publishes the reminders again when the desktop shows
    // notifications, else says once that it does not.
    std::function<void()> resyncRemindersAfterAuthorization;
    // The installed memory in GiB, which sizes the live-editor budget; the machine's when
    // left empty.
    std::optional<double> installedMemoryGiB;
    // Where fetched web content is cached on disk; empty keeps the network uncached.
    QString networkCacheFolder;
};
