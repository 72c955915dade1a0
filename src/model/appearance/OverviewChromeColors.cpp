/*
 * Asks for the current appearance on each call and stores no result.
 */
#include "model/appearance/OverviewChromeColors.h"

#include "model/appearance/AppDarkMode.h"

QColor AppearanceGrey::resolved() const
{
    return resolved(appIsInDarkMode());
}

AppearanceGreyGradient::Stops AppearanceGreyGradient::resolved() const
{
    return resolved(appIsInDarkMode());
}
