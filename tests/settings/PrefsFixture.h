/*
 * Runs the real preferences window over a temporary store and a test shell, with outside effects
 * replaced by recorders the tests can read. The desktop starts lazily, on the first openWindow or
 * storePreferences, so a test can fill in adjustPrefsShell beforehand and change preferences
 * before the window exists. openWindow then shows the window, and settle alternates Qt events with
 * the manual scheduler so that deferred work runs.
 */
#pragma once

#include "../stacks/StackedDesktopFixture.h"
#include "TestShell.h"
#include "platform/desktop/ScreenSpace.h"
#include "settings/SettingsService.h"
#include "settings/window/PreferencesWindow.h"
#include "store/StoreLinks.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtTest/QTest>

// A recorded search index: what the search switch asked of it.
class RecordingSearchIndex final : public SearchIndexLink
{
public:
    bool canIndexNow() const override { return true; }
    void indexNotes(const QList<NoteRecord> &, std::function<void(bool)> completion) override
    {
        // Completes at once with success, so a caller never waits on indexing.
        completion(true);
    }
    void deleteItems(const QList<QUuid> &) override {}
    void deleteAllItems() override {}
    void setIndexingEnabled(bool enabled, const QList<NoteRecord> &notes) override
    {
        switches.append({enabled, notes.size()});
    }
    QList<std::pair<bool, qsizetype>> switches;
};

// The real window manager and stack controller on a temporary store, and the preferences
// window over them, shown offscreen.
class PrefsFixture : public StackedDesktopFixture
{
protected:
    void SetUp() override
    {
        StackedDesktopFixture::SetUp();
        searchIndex = &recordedIndex;
    }
    void TearDown() override
    {
        // The window is built over a room of the desktop, so it goes before the base class takes
        // the desktop down.
        window.reset();
        StackedDesktopFixture::TearDown();
    }

    void startIfNeeded()
    {
        if (!desktop)
            startStacks([this](TestShell &shell) {
                shell.connections.recordBreadcrumb = [this](const QString &event) {
                    breadcrumbs << event;
                };
                shell.application.setLaunchAtLogin = [this](bool on) {
                    launchAtLoginCalls << on;
                };
                // Runs last, so a test can replace the recorders set above. Changing the hook once
                // the desktop exists has no effect.
                if (adjustPrefsShell)
                    adjustPrefsShell(shell);
            });
    }

    PreferencesWindow &openWindow(std::optional<PrefsTab> requested = std::nullopt)
    {
        startIfNeeded();
        if (requested)
            desktop->room<NotesForPreferences>().setPendingPreferencesTab(*requested);
        if (!window)
            window = std::make_unique<PreferencesWindow>(desktop->room<NotesForPreferences>());
        window->show();
        settle();
        return *window;
    }

    // Lets the deferred turns run: the measured heights, the configuration, a glide.
    void settle(double seconds = 0.5)
    {
        // With the default 0.5 each turn advances 0.1 s. Events come first because they may
        // schedule work, and the processEvents after the loop delivers what the final advance
        // posted.
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            scheduler.advanceSeconds(seconds / 5);
        }
        QCoreApplication::processEvents();
    }

    // Null until the window has made that tab; the window itself must already be open.
    template<typename T> T *tab() const
    {
        return window->findChild<T *>();
    }

    AppPreferences preferences() const { return store->preferences(); }
    void storePreferences(std::function<void(AppPreferences &)> change)
    {
        startIfNeeded();
        // Changes a copy and writes it back whole, so several fields changed together make one
        // write.
        AppPreferences copy = store->preferences();
        change(copy);
        store->setPreferences(copy);
    }

    static void click(QWidget &widget, QPoint at = {})
    {
        // QPoint(0, 0) is null to Qt, so it too clicks the centre and not the corner.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, at.isNull() ? widget.rect().center() : at);
    }

    Rect windowFrame() const { return ScreenSpace::fromQt(QRectF(window->frameGeometry())); }

    std::function<void(TestShell &)> adjustPrefsShell;
    RecordingSearchIndex recordedIndex;
    QStringList breadcrumbs;
    QList<bool> launchAtLoginCalls;
    std::unique_ptr<PreferencesWindow> window;
};
