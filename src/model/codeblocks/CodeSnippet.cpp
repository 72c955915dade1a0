/*
 * Compares blocks and converts them from and to JSON. The id and the unknown members are handled
 * here, the code and its options by CodeBlockJson; whatever read sets aside as unknown, write puts
 * back.
 */
#include "model/codeblocks/CodeSnippet.h"

#include "model/codeblocks/CodeBlockJson.h"
#include "model/values/FieldRules.h"
#include "model/values/JsonTry.h"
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
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    CodeSnippet snippet;
    snippet.id = FieldRules::identifier(*reader);
    CodeBlockJson::readCodeAndOptions(*reader, snippet);
    // This list must name every key that has a field, or that key would be kept among the unknown
    // members as well.
    snippet.unknownMembers = reader->membersExcept(
        {"id"_L1, "title"_L1, "code"_L1, "language"_L1, "wrapLines"_L1, "showLineNumbers"_L1,
         "tabSize"_L1, "codeTheme"_L1, "richTextData"_L1, "richTextBaseColorHex"_L1});
    return snippet;
}

QJsonValue Json<CodeSnippet>::write(const CodeSnippet &snippet)
{
    JsonObjectWriter writer;
    writer.write("id", snippet.id);
    CodeBlockJson::writeCodeAndOptions(writer, snippet);
    // Comes after the known fields, so that the kept members only fill in names not yet written.
    writer.mergeMissing(snippet.unknownMembers);
    return writer.take();
}
