#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>

// The size of a callout without an animation, measured once per title, body and Back button
// for the life of the program: 326 wide, its fitting height rounded up and at least 168. The
// measure leaves out the arrow and counts 13 steps.
namespace OnboardingCalloutSizing {

Size size(const QString &title, const QString &body, bool canGoBack);
// How many callouts were measured, for the cache's tests.
int measuredCount();

} // namespace OnboardingCalloutSizing
