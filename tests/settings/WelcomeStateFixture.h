/*
 * Builds a welcome picker state for tests on a clock they advance themselves, and records its
 * theme previews, close button previews and confirmations in lists in the order they arrive.
 */
#pragma once

#include "platform/time/ManualScheduler.h"
#include "settings/welcome/WelcomePickerState.h"

#include <QtCore/QList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

struct Confirmation
{
    WelcomeSetupChoices choices;
    bool skipTour;
};

// A welcome state on a manual clock, recording what it hands out.
class WelcomeStateFixture : public ::testing::Test
{
protected:
    std::unique_ptr<WelcomePickerState> make(int startPage = 0, bool skipIntro = true,
                                             WelcomeSetupChoices initial = {})
    {
        // The callbacks capture the fixture, so the returned state must be destroyed before it.
        // Tests that keep the state in a local variable get this order for free.
        WelcomePickerActions actions;
        actions.themePreview = [this](WelcomeThemeChoice theme) {
            previews.append(theme);
        };
        actions.closeButtonPreview = [this](CloseButtonXStyle style, bool onRight) {
            closePreviews.append({style, onRight});
        };
        actions.confirm = [this](const WelcomeSetupChoices &choices, bool skip) {
            confirmations.append({choices, skip});
        };
        // Reduce Motion is passed as a function that reads the member when called, so a test can
        // change reduceMotion after the state has been made.
        return std::make_unique<WelcomePickerState>(scheduler, initial, std::move(actions),
                                                    startPage, skipIntro,
                                                    [this] { return reduceMotion; });
    }

    ManualScheduler scheduler;
    bool reduceMotion = false;
    QList<WelcomeThemeChoice> previews;
    QList<std::pair<CloseButtonXStyle, bool>> closePreviews;
    QList<Confirmation> confirmations;
};
