#include "model/codeblocks/CodeSnippet.h"

#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

using namespace Qt::StringLiterals;

static auto fields(const CodeSnippet &snippet)
{
    return std::tie(snippet.id, snippet.title, snippet.code, snippet.language, snippet.wrapLines,
                    snippet.showLineNumbers, snippet.tabSize, snippet.codeTheme,
                    snippet.richTextData, snippet.richTextBaseColorHex);
}

bool CodeSnippet::operator==(const CodeSnippet &other) const
{
    return sameFields(fields(*this), fields(other));
}

JsonResult<CodeSnippet> Json<CodeSnippet>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    CodeSnippet snippet;
    snippet.id = FieldRules::identifier(*reader);
    snippet.title = reader->lenientOptional<QString>("title");
    snippet.code = reader->lenient<QString>("code", {});
    snippet.language = reader->lenientOptional<QString>("language");
    snippet.wrapLines = reader->lenient("wrapLines", true);
    snippet.showLineNumbers = reader->lenient("showLineNumbers", true);
    snippet.tabSize =
        int(std::clamp<qint64>(reader->lenient<qint64>("tabSize", 4), CodeSnippet::minimumTabSize,
                               CodeSnippet::maximumTabSize));
    snippet.codeTheme = reader->lenient("codeTheme", CodeThemePreset::mirvoDefault);
    snippet.richTextData = reader->lenientOptional<QByteArray>("richTextData");
    snippet.richTextBaseColorHex = reader->lenientOptional<QString>("richTextBaseColorHex");
    snippet.unknownMembers = reader->membersExcept(
        {"id"_L1, "title"_L1, "code"_L1, "language"_L1, "wrapLines"_L1, "showLineNumbers"_L1,
         "tabSize"_L1, "codeTheme"_L1, "richTextData"_L1, "richTextBaseColorHex"_L1});
    return snippet;
}

QJsonValue Json<CodeSnippet>::write(const CodeSnippet &snippet)
{
    JsonObjectWriter writer;
    writer.write("id", snippet.id);
    writer.writeOptional("title", snippet.title);
    writer.write("code", snippet.code);
    writer.writeOptional("language", snippet.language);
    writer.write("wrapLines", snippet.wrapLines);
    writer.write("showLineNumbers", snippet.showLineNumbers);
    writer.write("tabSize", snippet.tabSize);
    writer.write("codeTheme", snippet.codeTheme);
    writer.writeOptional("richTextData", snippet.richTextData);
    writer.writeOptional("richTextBaseColorHex", snippet.richTextBaseColorHex);
    writer.mergeMissing(snippet.unknownMembers);
    return writer.take();
}
