/*
 * Lists the countdown members that have their own JSON keys, with fallbacks for the plain ones;
 * optional members name none.
 */
#include "model/objects/FloatingCountdown.h"

#include "model/values/Identifier.h"

// The fallbacks repeat the member initialisers in the header, so change both together.
MIRVO_DEFINE_RETAINED_RECORD(FloatingCountdown,
                             retainedMember("colorTheme", &FloatingCountdown::colorTheme,
                                            FloatingObjectColorTheme::followNote),
                             retainedOptional("customColorHex", &FloatingCountdown::customColorHex),
                             retainedMember("id", &FloatingCountdown::id, &Identifier::make),
                             retainedOptional("title", &FloatingCountdown::title),
                             retainedMember("x", &FloatingCountdown::x, 0.0),
                             retainedMember("y", &FloatingCountdown::y, 0.0))
