/*
 * Keeps the dark flag as a dynamic property on the window, where the widgets inside it look it up
 * when painting.
 */
#include "settings/cards/PrefsAppearance.h"

#include <QtWidgets/QWidget>

namespace {

constexpr auto prefsAppearanceDarkProperty = "prefsDark";

} // namespace

bool PrefsAppearance::isDark(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window && window->property(prefsAppearanceDarkProperty).toBool();
}

void PrefsAppearance::setDark(QWidget &window, bool dark)
{
    // An unset property also reads as false, so without the validity test a first setDark(false)
    // would not be recorded.
    if (window.property(prefsAppearanceDarkProperty).toBool() == dark && window.property(prefsAppearanceDarkProperty).isValid())
        return;
    window.setProperty(prefsAppearanceDarkProperty, dark);
    window.update();
    for (QWidget *child : window.findChildren<QWidget *>())
        child->update();
}
