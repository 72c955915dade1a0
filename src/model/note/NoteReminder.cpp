#include "model/note/NoteReminder.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(NoteReminder,
                             retainedMember("id", &NoteReminder::id, &Identifier::make),
                             retainedMember("nextFireDate", &NoteReminder::nextFireDate,
                                            Date::distantFuture()),
                             retainedOptional("recurrence", &NoteReminder::recurrence),
                             retainedMember("isEnabled", &NoteReminder::isEnabled, true),
                             retainedMember("sound", &NoteReminder::sound, ReminderSound::drop),
                             retainedMember("lastAudibleSound", &NoteReminder::lastAudibleSound,
                                            ReminderSound::drop),
                             retainedOptional("anchor", &NoteReminder::anchor),
                             retainedOptional("anchorTextPreview",
                                              &NoteReminder::anchorTextPreview),
                             retainedOptional("inlineSourceText", &NoteReminder::inlineSourceText))
