/*
 * Defines the stored form of a progress card by pairing each modelled member with its JSON key.
 */
#include "model/objects/FloatingProgress.h"

#include "model/values/Identifier.h"

// The id default is a function, not a value, so each record lacking an id gets a fresh one.
MIRVO_DEFINE_RETAINED_RECORD(FloatingProgress,
                             retainedMember("colorTheme", &FloatingProgress::colorTheme,
                                            FloatingObjectColorTheme::followNote),
                             retainedOptional("customColorHex", &FloatingProgress::customColorHex),
                             retainedMember("id", &FloatingProgress::id, &Identifier::make),
                             retainedOptional("title", &FloatingProgress::title),
                             retainedMember("x", &FloatingProgress::x, 0.0),
                             retainedMember("y", &FloatingProgress::y, 0.0))
