#pragma once

#include "model/values/StringEnum.h"

// How the library shows its keywords: the graph ("web") or the shelves. The raw value is what
// the user defaults keep under "keywordGraph.layout".
enum class KeywordShelfMode { web, shelves };

template<> struct EnumTable<KeywordShelfMode>
{
    static constexpr const char *context = "KeywordShelfMode";
    static constexpr EnumCase<KeywordShelfMode> cases[] = {
        {KeywordShelfMode::web, "web", QT_TRANSLATE_NOOP("KeywordShelfMode", "Web")},
        {KeywordShelfMode::shelves, "shelves", QT_TRANSLATE_NOOP("KeywordShelfMode", "Shelves")},
    };
};
