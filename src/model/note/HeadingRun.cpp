#include "model/note/HeadingRun.h"

MIRVO_DEFINE_RETAINED_RECORD(HeadingRun,
                             retainedMember("location", &HeadingRun::location, qint64(0)),
                             retainedMember("length", &HeadingRun::length, qint64(0)),
                             retainedMember("level", &HeadingRun::level, qint64(1)),
                             retainedOptional("text", &HeadingRun::text))
