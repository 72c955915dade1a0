#include "model/note/NoteReminder.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(NoteReminder,
                             retainedMember("id", &NoteReminder::id, &Identifier::make),
                             retainedMember("isEnabled", &NoteReminder::isEnabled, true),
                             retainedOptional("anchor", &NoteReminder::anchor),
                             retainedOptional("anchorTextPreview",
                                              &NoteReminder::anchorTextPreview),
                             retainedOptional("inlineSourceText", &NoteReminder::inlineSourceText))
