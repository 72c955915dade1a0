#pragma once

#include "model/codeblocks/CodeSnippet.h"

#include <algorithm>

// The keys a code block holds wherever it stands, in the note text (CodeSnippet) or over the
// note (FloatingCodeBlock): its code, title and language and how its editor shows them. Each
// falls back to its default on its own; a tab width outside 1 to 16 is held to it.
namespace CodeBlockJson {

template<class Block> void readCodeAndOptions(const JsonObjectReader &reader, Block &block)
{
    block.title = reader.lenientOptional<QString>("title");
    block.code = reader.lenient<QString>("code", {});
    block.language = reader.lenientOptional<QString>("language");
    block.wrapLines = reader.lenient("wrapLines", true);
    block.showLineNumbers = reader.lenient("showLineNumbers", true);
    block.tabSize =
        int(std::clamp<qint64>(reader.lenient<qint64>("tabSize", 4), CodeSnippet::minimumTabSize,
                               CodeSnippet::maximumTabSize));
    block.codeTheme = reader.lenient("codeTheme", CodeThemePreset::mirvoDefault);
    block.richTextData = reader.lenientOptional<QByteArray>("richTextData");
    block.richTextBaseColorHex = reader.lenientOptional<QString>("richTextBaseColorHex");
}

template<class Block> void writeCodeAndOptions(JsonObjectWriter &writer, const Block &block)
{
    writer.writeOptional("title", block.title);
    writer.write("code", block.code);
    writer.writeOptional("language", block.language);
    writer.write("wrapLines", block.wrapLines);
    writer.write("showLineNumbers", block.showLineNumbers);
    writer.write("tabSize", block.tabSize);
    writer.write("codeTheme", block.codeTheme);
    writer.writeOptional("richTextData", block.richTextData);
    writer.writeOptional("richTextBaseColorHex", block.richTextBaseColorHex);
}

} // namespace CodeBlockJson
