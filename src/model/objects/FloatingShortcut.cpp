/*
 * Defines the stored form of a shortcut card by pairing each modelled member with its JSON key.
 */
#include "model/objects/FloatingShortcut.h"

#include "model/values/Identifier.h"

// A missing name becomes an empty string, while a missing id is made afresh by calling the
// function.
MIRVO_DEFINE_RETAINED_RECORD(FloatingShortcut,
                             retainedMember("colorTheme", &FloatingShortcut::colorTheme,
                                            FloatingObjectColorTheme::followNote),
                             retainedOptional("customColorHex", &FloatingShortcut::customColorHex),
                             retainedMember("id", &FloatingShortcut::id, &Identifier::make),
                             retainedMember("name", &FloatingShortcut::name, QString()),
                             retainedMember("x", &FloatingShortcut::x, 0.0),
                             retainedMember("y", &FloatingShortcut::y, 0.0))
