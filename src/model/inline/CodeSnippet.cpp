/*
 * Pairs each modelled member of a code snippet with its JSON key, and gives the non-optional ones
 * a fallback. The id's fallback is a function that makes one; the others are fixed values.
 */
#include "model/inline/CodeSnippet.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(
    CodeSnippet, retainedMember("id", &CodeSnippet::id, &Identifier::make),
    retainedOptional("title", &CodeSnippet::title),
    retainedMember("code", &CodeSnippet::code, QString()),
    retainedOptional("language", &CodeSnippet::language),
    retainedMember("wrapLines", &CodeSnippet::wrapLines, true),
    retainedMember("showLineNumbers", &CodeSnippet::showLineNumbers, true),
    retainedMember("tabSize", &CodeSnippet::tabSize, 4,
                   [](int size) {
                       // An out-of-range width is moved to the nearest bound instead of being
                       // refused: 0 becomes 1 and 40 becomes 16.
                       return std::optional(std::clamp(size, CodeSnippet::minimumTabSize,
                                                       CodeSnippet::maximumTabSize));
                   }),
    retainedMember("codeTheme", &CodeSnippet::codeTheme, CodeThemePreset::mirvoDefault),
    retainedOptional("richTextData", &CodeSnippet::richTextData),
    retainedOptional("richTextBaseColorHex", &CodeSnippet::richTextBaseColorHex))
