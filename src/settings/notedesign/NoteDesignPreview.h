#pragma once

#include "model/preferences/AppPreferences.h"
#include "model/values/Geometry.h"

#include <functional>
#include <optional>

class QWidget;

// The slot of the Note Design stage for the sample note: it shows the preferences it is given
// (the override, else the stored ones) at the target size within the limits, and reports a
// finished resize, a collapse to its bubble, a change of its sample text and its showing on the
// first visit.
class NoteDesignPreview
{
public:
    struct Callbacks
    {
        std::function<void(double width, double height)> commit;
        std::function<void(bool bubbled)> bubbledChanged;
        std::function<void(bool customised)> textCustomisedChanged;
        // The sample showed on a visit that started with the first-visit sentence.
        std::function<void()> firstVisitShown;
    };

    virtual ~NoteDesignPreview() = default;

    virtual QWidget &widget() = 0;
    virtual void setPreferencesOverride(std::optional<AppPreferences> preferences) = 0;
    virtual void setSizeLimits(Size minimum, Size maximum) = 0;
    virtual void setTargetSize(Size size) = 0;
    virtual void setCallbacks(Callbacks callbacks) = 0;
};
