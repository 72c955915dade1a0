/*
 * Builds a new block record, stores it in one undo step, then selects and reveals it. The steps
 * depend on each other: the language decides whether it is a text block, the size is needed to
 * look for a free spot, and the record must be applied before it can be selected by its id.
 * insertBlank takes the same path with no code.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/textview/reach/TextViewObjectCommands.h"
#include "model/appearance/AppDarkMode.h"
#include "model/values/FieldRules.h"
#include "objects/code/CodeThemeDefaults.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"

#include <cmath>

QUuid CodeBlockHosting::insert(const QString &code, const std::optional<QString> &language)
{
    using namespace CodeBlockGeometry;
    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    block.code = code;
    block.language = language;
    const double width = laidOutWidth(newBlockWidth, layoutWidth());
    // A layout width that gives NaN, infinity, zero or less falls back to newBlockWidth; a usable
    // one is capped at the ceiling for stored sizes.
    block.width = std::isfinite(width) && width > 0 ? std::min(width, FieldRules::sizeCeiling)
                                                    : newBlockWidth;
    block.height = newBlockHeight;
    const Size body{block.width, block.height};
    const Point spot = m_host.freeInsertionOrigin(body, m_host.fallbackInsertionOrigin(body));
    block.x = FieldRules::clampedCoordinate(spot.x);
    block.y = FieldRules::clampedCoordinate(spot.y);
    // A code block's default theme also depends on the note's colour and on dark mode; a text
    // block's comes from the user defaults alone.
    block.codeTheme = block.isTextBlock()
                          ? CodeThemeDefaults::forNewTextBlocks(userDefaults)
                          : CodeThemeDefaults::forNewCodeBlocks(userDefaults, m_host.noteColor(),
                                                                appIsInDarkMode());

    QList<FloatingCodeBlock> records = m_slot.records();
    // The end of the list is the front of the stack, so appending puts the new block on top.
    records.append(block);
    apply(records, block.isTextBlock() ? QStringLiteral("Insert Text Block")
                                       : QStringLiteral("Insert Code Block"));
    select(block.id);
    revealInsertedObject(m_host.textView(), block.id);
    return block.id;
}

QUuid CodeBlockHosting::insertBlank(bool textBlock)
{
    return insert(QString(), textBlock ? std::optional(QStringLiteral("Text")) : std::nullopt);
}
