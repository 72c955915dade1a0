/*
 * Holds the floating checklist's rules for comparing, pasting, plain text and JSON. Reading and
 * pasting both end in sanitizeValues, so sizes, scales, title and caption obey the same bounds
 * whichever way a checklist arrives. Items pass through InlineChecklist::sanitizedItems on both
 * ways as well. readOwnKeys and writeOwnKeys are counterparts: a key or default changed in one has
 * to change in the other.
 */
#include "model/objects/FloatingChecklist.h"

#include "model/inline/InlineChecklist.h"
#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QStringList>

namespace {

constexpr double defaultX = 40;
constexpr double defaultY = 60;
constexpr double defaultWidth = 280;
constexpr double maximumManualHeight = 10'000;

// Decides what operator== compares; a field left out here would differ unnoticed. The tuple holds
// references, so it must not outlive the checklist.
auto fields(const FloatingChecklist &checklist)
{
    return std::tie(checklist.id, checklist.items, checklist.x, checklist.y, checklist.width,
                    checklist.manualHeight, checklist.showsBackground,
                    checklist.moveCompletedItemsToBottom, checklist.completionWaveEnabled,
                    checklist.completionStyle, checklist.colorTheme, checklist.customColorHex,
                    checklist.fontScale, checklist.rowDensity, checklist.title, checklist.caption,
                    checklist.footnoteID, checklist.createdAt, checklist.modifiedAt);
}

// The rules that reading and pasting both apply.
std::optional<QString> oneLine(const std::optional<QString> &text, qsizetype maximumLength)
{
    if (!text)
        return std::nullopt;
    // Line breaks become spaces before the cut, so the limit is applied to the text as it will be
    // kept.
    return TextCharacters::leadingGraphemes(TextCharacters::newlinesAsSpaces(*text), maximumLength);
}

// Works on values already in place, so it must run after they are set. An absent title or caption
// stays absent. Position and custom colour are not touched here; pastedCopy treats them itself.
void sanitizeValues(FloatingChecklist &checklist)
{
    checklist.width = FieldRules::finiteClamped(checklist.width, defaultWidth, 220, 720);
    checklist.manualHeight = FieldRules::optionalSize(checklist.manualHeight, maximumManualHeight);
    checklist.fontScale = FieldRules::finiteClamped(checklist.fontScale, 1, 0.6, 2.5);
    checklist.rowDensity = FieldRules::finiteClamped(checklist.rowDensity, 1, 0.45, 1.2);
    checklist.title = oneLine(checklist.title, FloatingChecklist::maximumTitleLength);
    checklist.caption = oneLine(checklist.caption, FloatingChecklist::maximumCaptionLength);
}

QChar completionMark(ChecklistCompletionStyle style)
{
    // Having no default label lets a compiler warn when a new style is not handled; the return
    // after the switch serves a value outside the enumerators.
    switch (style) {
    case ChecklistCompletionStyle::checkmark:
        return QChar(0x2611);
    case ChecklistCompletionStyle::xMark:
        return QChar(0x2612);
    case ChecklistCompletionStyle::filledBox:
        return QChar(0x25A0);
    }
    return QChar(0x2611);
}

} // namespace

bool FloatingChecklist::operator==(const FloatingChecklist &other) const
{
    return sameFields(fields(*this), fields(other));
}

// Makes an independent checklist at the given point: the checklist and its items get new
// identifiers, footnote links are dropped, and both dates start afresh. The look and the items'
// text come from the source, then pass the same bounds as a record that is read.
FloatingChecklist FloatingChecklist::pastedCopy(const FloatingChecklist &source, double x, double y)
{
    FloatingChecklist copy = source;
    copy.id = Identifier::make();
    for (InlineChecklistItem &item : copy.items) {
        item.id = Identifier::make();
        item.footnoteID.reset();
    }
    // Runs after the renewal, so the items are sanitized with the identifiers they will keep.
    copy.items = InlineChecklist::sanitizedItems(std::move(copy.items));
    copy.x = FieldRules::clampedCoordinate(x, defaultX);
    copy.y = FieldRules::clampedCoordinate(y, defaultY);
    sanitizeValues(copy);
    copy.customColorHex = normalizedFloatingObjectHex(source.customColorHex);
    copy.footnoteID.reset();
    copy.createdAt = Date::now();
    copy.modifiedAt = Date::now();
    return copy;
}

// Builds one line each for the title, the items and the caption, leaving out those that are blank
// after trimming. Items keep their stored order, even when completed ones are set to move to the
// bottom.
QString FloatingChecklist::plainText() const
{
    using TextCharacters::trimmedWhitespaceAndNewlines;
    QStringList lines;
    if (title) {
        const QString trimmed = trimmedWhitespaceAndNewlines(*title);
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    for (const InlineChecklistItem &item : items) {
        const QString text = trimmedWhitespaceAndNewlines(item.text);
        if (text.isEmpty())
            continue;
        // Two spaces per level, a negative indent counting as none. A checked "Milk" at indent 1
        // in the xMark style gives two spaces, the crossed box, a space and "Milk"; unchecked
        // items get the empty box in every style.
        QString line = QStringLiteral("  ").repeated(std::max(item.indent, 0));
        line += item.isChecked ? completionMark(completionStyle) : QChar(0x2610);
        line += u' ' + text;
        if (item.progressEnabled)
            line += QStringLiteral(" (") + item.progressLabel() + u')';
        lines.append(line);
    }
    if (caption) {
        const QString trimmed = trimmedWhitespaceAndNewlines(*caption);
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.join(u'\n');
}

// Fills the fields from JSON with a fallback for each lenient key, so a missing setting does not
// fail the read. Values are taken raw first and bounded together afterwards.
static void readOwnKeys(const JsonObjectReader &reader, FloatingChecklist &checklist)
{
    checklist.items = InlineChecklist::sanitizedItems(
        decodeLenientChecklistItems(reader.object().value(QLatin1StringView("items"))));
    FloatingObjectJson::readPosition(reader, checklist, defaultX, defaultY);
    checklist.width = reader.lenient("width", defaultWidth);
    checklist.manualHeight = reader.lenientOptional<double>("manualHeight");
    checklist.showsBackground = reader.lenient("showsBackground", true);
    checklist.moveCompletedItemsToBottom = reader.lenient("moveCompletedItemsToBottom", false);
    checklist.completionWaveEnabled = reader.lenient("completionWaveEnabled", true);
    checklist.completionStyle =
        reader.lenient("completionStyle", ChecklistCompletionStyle::checkmark);
    checklist.fontScale = reader.lenient("fontScale", 1.0);
    checklist.rowDensity = reader.lenient("rowDensity", 1.0);
    checklist.title = reader.lenientOptional<QString>("title");
    FloatingObjectJson::readCaptionAndFootnote(reader, checklist);
    // Has to follow the reads of size, scales, title and caption; a value read later would escape
    // the bounds.
    sanitizeValues(checklist);
    checklist.createdAt = reader.lenient("createdAt", Date::now());
    // createdAt must be read first, as it is the fallback here: a record with no modification date
    // counts as unchanged since its creation.
    checklist.modifiedAt = reader.lenient("modifiedAt", checklist.createdAt);
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingChecklist &checklist)
{
    writer.write("items", checklist.items);
    // The defaults passed for position, width, fontScale and rowDensity are the ones readOwnKeys
    // falls back to; the two sides must stay equal.
    FloatingObjectJson::writePosition(writer, checklist, defaultX, defaultY);
    writer.write("width", checklist.width, defaultWidth);
    writer.writeOptional("manualHeight", checklist.manualHeight);
    writer.write("showsBackground", checklist.showsBackground);
    writer.write("moveCompletedItemsToBottom", checklist.moveCompletedItemsToBottom);
    writer.write("completionWaveEnabled", checklist.completionWaveEnabled);
    writer.write("completionStyle", checklist.completionStyle);
    writer.write("fontScale", checklist.fontScale, 1.0);
    writer.write("rowDensity", checklist.rowDensity, 1.0);
    writer.writeOptional("title", checklist.title);
    FloatingObjectJson::writeCaptionAndFootnote(writer, checklist);
    writer.write("createdAt", checklist.createdAt);
    writer.write("modifiedAt", checklist.modifiedAt);
}

// Placed last, where the file-local readOwnKeys and writeOwnKeys are already defined.
template struct FloatingObjectRecord<FloatingChecklist>;
