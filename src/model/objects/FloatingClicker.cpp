/*
 * Ties the members of a clicker card to the JSON keys they are read from and written to, in one
 * table that also names the value each plain member falls back to.
 */
#include "model/objects/FloatingClicker.h"

#include "model/values/Identifier.h"

// Identifier::make is passed uncalled, so an id can be made per record.
MIRVO_DEFINE_RETAINED_RECORD(FloatingClicker,
                             retainedMember("colorTheme", &FloatingClicker::colorTheme,
                                            FloatingObjectColorTheme::followNote),
                             retainedOptional("customColorHex", &FloatingClicker::customColorHex),
                             retainedMember("id", &FloatingClicker::id, &Identifier::make),
                             retainedOptional("title", &FloatingClicker::title),
                             retainedMember("hapticsEnabled", &FloatingClicker::hapticsEnabled,
                                            true),
                             retainedMember("x", &FloatingClicker::x, 0.0),
                             retainedMember("y", &FloatingClicker::y, 0.0))
