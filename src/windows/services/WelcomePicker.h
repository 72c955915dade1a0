#pragma once

#include "model/preferences/CloseButtonXStyle.h"

#include <functional>

enum class WelcomeThemeChoice { Light, Dark };

// What the user chose in the welcome picker; the picker is also seeded with the current values.
struct WelcomeSetupChoices
{
    WelcomeThemeChoice theme = WelcomeThemeChoice::Light;
    bool themeFollowsSystem = false;
    bool smartCalcEnabled = true;
    bool slashCommandsEnabled = true;
    bool stackNotesByDraggingEnabled = true;
    bool reminderSuggestionsEnabled = true;
    bool closeButtonOnRight = false;
    CloseButtonXStyle closeButtonStyle = CloseButtonXStyle::Classic;
    bool launchAtLogin = false;

    bool operator==(const WelcomeSetupChoices &) const = default;
};

// How the picker reports back while it is open and when the user confirms.
struct WelcomePickerActions
{
    std::function<void(WelcomeThemeChoice)> themePreview;
    // The style, and true when the close button goes on the right.
    std::function<void(CloseButtonXStyle, bool)> closeButtonPreview;
    // The choices, and true when the user chose to skip the tour.
    std::function<void(const WelcomeSetupChoices &, bool)> confirm;
};

// The first-run window in which a new user picks the starting setup.
class WelcomePicker
{
public:
    virtual ~WelcomePicker() = default;

    // Puts the picker on screen; false when there is no picker to show.
    virtual bool present(const WelcomeSetupChoices &initial, WelcomePickerActions actions) = 0;
};
