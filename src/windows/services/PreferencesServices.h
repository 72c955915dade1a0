#pragma once

#include "model/preferences/PrefsTab.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

class NoteStore;
class PartySound;
class QObject;
class Scheduler;
class StackServices;
class UserDefaults;
enum class StickyColor : quint8;

// What the preferences window asks of the window manager: the store and the clock, the
// desktop it sizes itself on, the tab requests, the tour's say over the tabs, and the
// follow-ups that carry a changed setting onto the desktop. NoteWindowManager implements it.
class PreferencesServices
{
public:
    virtual ~PreferencesServices() = default;

    virtual NoteStore &preferencesStore() const = 0;
    virtual Scheduler &preferencesScheduler() const = 0;
    virtual ScreenLayout preferencesScreens() const = 0;
    virtual void recordPreferencesBreadcrumb(const QString &event) = 0;

    // A request to show a tab; cleared by the window once taken. `changed` runs on every new
    // request while `context` lives.
    virtual std::optional<PrefsTab> requestedPreferencesTab() const = 0;
    virtual void clearRequestedPreferencesTab() = 0;
    virtual void observeRequestedPreferencesTab(QObject *context, std::function<void()> changed) = 0;

    // The onboarding tour.
    virtual bool preferencesTourIsActive() const = 0;
    virtual bool tourAllowsPreferencesTab(PrefsTab tab) const = 0;
    virtual void preferencesDidOpen() = 0;
    virtual void preferencesDidClose() = 0;

    // Cloud sync: whether this build may sync (the General tab's fallback height), and a
    // fresh sync when the General tab shows.
    virtual bool preferencesCloudSyncPossible() const = 0;
    virtual void preferencesScheduleUserBoundarySync() = 0;

    // Follow-ups, each after its write.
    virtual void applyShortcutPreferences() = 0;
    // The global keys stand aside while a shortcut is recorded, until the next apply.
    virtual void pauseShortcutsForCapture() = 0;
    // Tells assistive technology, where one listens.
    virtual void announcePreferencesMessage(const QString &text) = 0;
    virtual void updateFanBubble(bool keepVisible) = 0;
    virtual void applyRevealPillColor() = 0;
    // The colour the pills and the fan bubble take with no custom colour.
    virtual QString revealPillDefaultHex() = 0;
    virtual void forgetRandomFanBubbleColor() = 0;
    virtual StackServices &preferencesStacks() = 0;

    // The Note Design tab: the colour new notes get (the custom colour and, where it follows,
    // the custom text colour go with it) and the stored default note text.
    virtual void setPreferencesDefaultColor(StickyColor color) = 0;
    virtual UserDefaults &preferencesUserDefaults() const = 0;
    // The sound the hidden party starts with.
    virtual std::unique_ptr<PartySound> makePartySound() = 0;
};
