#include "model/objects/code/FloatingCodeBlock.h"

#include "model/codeblocks/CodeBlockJson.h"
#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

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

JsonResult<FloatingCodeBlock> Json<FloatingCodeBlock>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    using namespace FieldRules;
    FloatingCodeBlock block;
    FloatingObjectJson::readColorAndID(*reader, block);
    CodeBlockJson::readCodeAndOptions(*reader, block);
    block.x = coordinate(*reader, "x");
    block.y = coordinate(*reader, "y");
    block.width = positiveSize(*reader, "width", 320);
    block.height = positiveSize(*reader, "height", 200);
    block.caption = reader->lenientOptional<QString>("caption");
    block.footnoteID = reader->lenientOptional<QUuid>("footnoteID");
    block.isOutlined = reader->lenient("isOutlined", false);
    return block;
}

QJsonValue Json<FloatingCodeBlock>::write(const FloatingCodeBlock &block)
{
    JsonObjectWriter writer;
    FloatingObjectJson::writeColorAndID(writer, block);
    CodeBlockJson::writeCodeAndOptions(writer, block);
    writer.write("x", block.x);
    writer.write("y", block.y);
    writer.write("width", block.width, 320.0);
    writer.write("height", block.height, 200.0);
    writer.writeOptional("caption", block.caption);
    writer.writeOptional("footnoteID", block.footnoteID);
    writer.write("isOutlined", block.isOutlined);
    return writer.take();
}
