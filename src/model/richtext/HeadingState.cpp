/*
 * Builds the translatable name of a heading level, putting the number into one shared pattern.
 */
#include "model/richtext/HeadingState.h"

#include <QtCore/QCoreApplication>

QString HeadingState::title(std::optional<int> level)
{
    return level ? QCoreApplication::translate("HeadingState", "Heading %1").arg(*level)
                 : QCoreApplication::translate("HeadingState", "Body Text");
}
