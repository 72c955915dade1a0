/*
 * Compares text boxes and reads and writes them as JSON objects. Reading repairs what it can:
 * links are checked against the text, font sizes are held to a range, and an older key can still
 * supply linksContents. Writing uses the current keys only, so a box read from the older form is
 * saved in the newer one.
 */
#include "model/objects/FloatingTextBox.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/ValueEquality.h"

#include <algorithm>

// Equality sees only the members listed here, so a new member must be added to the tuple.
static auto fields(const FloatingTextBox &box)
{
    return std::tie(box.colorTheme, box.customColorHex, box.id, box.text, box.hyperlinks, box.x,
                    box.y, box.width, box.height, box.hasBorder, box.title, box.linksContents,
                    box.caption, box.fontSize, box.isBehindText, box.footnoteID);
}

bool FloatingTextBox::operator==(const FloatingTextBox &other) const
{
    return sameFields(fields(*this), fields(other));
}

// "linksContents", or for older boxes whether "linkedObjectIDs" names any object.
static bool readLinksContents(const JsonObjectReader &reader)
{
    if (const auto links = reader.lenientOptional<bool>("linksContents"))
        return *links;
    // Reached only when the newer key gives no boolean, so an explicit false wins over a filled
    // older list.
    const auto legacy = reader.lenientOptional<QList<QUuid>>("linkedObjectIDs");
    return legacy && !legacy->isEmpty();
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingTextBox &box)
{
    using namespace FieldRules;
    // The text has to be read first, because the links are sanitised against it.
    box.text = reader.lenient<QString>("text", {});
    // A malformed link drops alone; the others survive the next save.
    box.hyperlinks =
        TextHyperlink::sanitized(reader.lenientList<TextHyperlink>("hyperlinks"), box.text);
    FloatingObjectJson::readPosition(reader, box);
    box.width = positiveSize(reader, "width", 200);
    box.height = positiveSize(reader, "height", 100);
    box.hasBorder = reader.lenient("hasBorder", true);
    box.title = reader.lenientOptional<QString>("title");
    box.linksContents = readLinksContents(reader);
    FloatingObjectJson::readCaptionAndFootnote(reader, box);
    // Without a usable size the member stays unset, which is different from storing a default. A
    // given size is held to the limits: 4 becomes 8 and 60 becomes 48.
    if (const auto size = optionalSize(reader, "fontSize"))
        box.fontSize = std::clamp(*size, 8.0, 48.0);
    box.isBehindText = reader.lenient("isBehindText", false);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingTextBox &box)
{
    writer.write("text", box.text);
    writer.writeOptional("hyperlinks", box.hyperlinks);
    FloatingObjectJson::writePosition(writer, box);
    writer.write("width", box.width, 200.0);
    writer.write("height", box.height, 100.0);
    writer.write("hasBorder", box.hasBorder);
    writer.writeOptional("title", box.title);
    // Stores the settled answer, so the next read no longer needs the older list.
    writer.write("linksContents", box.linksContents);
    FloatingObjectJson::writeCaptionAndFootnote(writer, box);
    writer.writeOptional("fontSize", box.fontSize);
    writer.write("isBehindText", box.isBehindText);
}

// Instantiated here because readOwnKeys and writeOwnKeys are static to this file.
template struct FloatingObjectRecord<FloatingTextBox>;
