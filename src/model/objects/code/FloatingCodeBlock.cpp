/*
 * Compares floating code blocks and maps them to and from JSON. FloatingObjectRecord, instantiated
 * on the last line, is the way to the two static key functions, which read and write the same
 * groups of keys in the same order.
 */
#include "model/objects/code/FloatingCodeBlock.h"

#include "model/codeblocks/CodeBlockJson.h"
#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

// Ties references without copying, so the result must not outlive the block. A member left out
// here would be ignored by operator==.
static auto fields(const FloatingCodeBlock &block)
{
    return std::tie(block.colorTheme, block.customColorHex, block.id, block.title, block.code,
                    block.language, block.x, block.y, block.width, block.height, block.caption,
                    block.footnoteID, block.isOutlined, block.wrapLines, block.showLineNumbers,
                    block.tabSize, block.codeTheme, block.richTextData, block.richTextBaseColorHex);
}

bool FloatingCodeBlock::operator==(const FloatingCodeBlock &other) const
{
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingCodeBlock &block)
{
    using namespace FieldRules;
    CodeBlockJson::readCodeAndOptions(reader, block);
    FloatingObjectJson::readPosition(reader, block);
    // The fallbacks 320 and 200 also stand in writeOwnKeys and in the member initialisers; change
    // all three together.
    block.width = positiveSize(reader, "width", 320);
    block.height = positiveSize(reader, "height", 200);
    FloatingObjectJson::readCaptionAndFootnote(reader, block);
    block.isOutlined = reader.lenient("isOutlined", false);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingCodeBlock &block)
{
    CodeBlockJson::writeCodeAndOptions(writer, block);
    FloatingObjectJson::writePosition(writer, block);
    writer.write("width", block.width, 320.0);
    writer.write("height", block.height, 200.0);
    FloatingObjectJson::writeCaptionAndFootnote(writer, block);
    writer.write("isOutlined", block.isOutlined);
}

template struct FloatingObjectRecord<FloatingCodeBlock>;
