/*
 * Brings loaded preferences up to the current schema and then into valid ranges, returning a
 * changed copy. Migration runs before the clean-up, so migrated values pass the same checks as
 * stored ones. Adopting synced preferences sends the other record through both stages and then
 * copies a chosen set of fields onto this one.
 */
#include "model/preferences/AppPreferences.h"

#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/FieldRules.h"
#include "model/values/FiniteOr.h"
#include "model/values/HexColorText.h"

#include <cmath>

namespace {

// Only the modifiers vary, so comparing with the result finds shortcuts still exactly at an old
// default and spares customized ones.
const CapturedShortcut graveShortcut(quint64 modifiers)
{
    return {50, modifiers, QStringLiteral("`")};
}

} // namespace

AppPreferences AppPreferences::migratedAndSanitized() const
{
    static const AppPreferences defaults;
    AppPreferences p = *this;
    // Taken once from the unchanged record. The steps below are cumulative: a version 1 record
    // passes through all three blocks, a version 3 record only the last.
    const qint64 version = schemaVersion;

    if (version <= 1) {
        // The default sizes of the first versions.
        const bool oldDefault = (p.defaultWidth == 300 && p.defaultHeight == 240) ||
                                (p.defaultWidth == 620 && p.defaultHeight == 370);
        // Width and height must match as a pair: 300 by 240 becomes 330 by 480, but 300 by 370 is
        // a size of the user's own and stays.
        if (oldDefault) {
            p.defaultWidth = 330;
            p.defaultHeight = 480;
        }
    }
    if (version <= 2) {
        if (p.fullPictureShortcut ==
            graveShortcut(CapturedShortcut::commandBit | CapturedShortcut::optionBit))
            p.fullPictureShortcut = {3, CapturedShortcut::optionBit, QStringLiteral("f")};
        // Unconditional: a fan modifier stored at version 2 or below is replaced by the jot one.
        p.fanDoubleTapModifier = p.jotDoubleTapModifier;
    }
    if (version <= 3) {
        if (p.peekNoteShortcut == graveShortcut(CapturedShortcut::commandBit))
            p.peekNoteShortcut = graveShortcut(CapturedShortcut::optionBit);
        // Inside the version test, so a record with a higher version keeps its number.
        p.schemaVersion = currentSchemaVersion;
    }

    if (p.dockIconColor == u"nord")
        p.dockIconColor = QStringLiteral("grey");
    p.defaultOpacity = FieldRules::finiteClamped(p.defaultOpacity, 1, 0.1, 1);
    p.defaultTextOpacity = FieldRules::finiteClamped(p.defaultTextOpacity, 1, 0.1, 1);
    // Arguments are the fallback, then the bounds: 72 becomes 50, and a size that is not finite
    // becomes 20.
    p.defaultFontSize = FieldRules::finiteClamped(p.defaultFontSize, 20, 8, 50);
    // Numbers no rule clamps still must be finite, or every later save would carry them.
    p.defaultWidth = finiteOr(p.defaultWidth, defaults.defaultWidth);
    p.defaultHeight = finiteOr(p.defaultHeight, defaults.defaultHeight);
    p.gridSidebarOffsetX = finiteOr(p.gridSidebarOffsetX, defaults.gridSidebarOffsetX);
    p.gridSidebarOffsetY = finiteOr(p.gridSidebarOffsetY, defaults.gridSidebarOffsetY);
    p.blockEditorWidth = finiteOr(p.blockEditorWidth, defaults.blockEditorWidth);
    p.blockEditorHeight = finiteOr(p.blockEditorHeight, defaults.blockEditorHeight);
    // An origin is usable only as a pair, so an x of 40 without a y clears both. Presence is
    // tested before the values are dereferenced.
    if (!p.fanBubbleOriginX || !p.fanBubbleOriginY || !std::isfinite(*p.fanBubbleOriginX) ||
        !std::isfinite(*p.fanBubbleOriginY)) {
        p.fanBubbleOriginX.reset();
        p.fanBubbleOriginY.reset();
    }
    // Drops only the entries with a bad coordinate; the other panels keep their places.
    p.fanPanelOrigins.removeIf([](const auto &entry) {
        return !std::isfinite(entry.value().x) || !std::isfinite(entry.value().y);
    });
    if (!std::isfinite(p.preferencesModifiedAt.secondsSinceReference()))
        p.preferencesModifiedAt = defaults.preferencesModifiedAt;

    p.customDefaultColorHex = normalizedSixDigitHex(p.customDefaultColorHex);
    p.lastCustomDefaultColorHex = normalizedSixDigitHex(p.lastCustomDefaultColorHex);
    p.customDefaultTextColorHex = normalizedSixDigitHex(p.customDefaultTextColorHex);
    p.revealPillColorHex = normalizedSixDigitHex(p.revealPillColorHex);
    p.savedNoteColorHexes = sanitizedSavedNoteColorHexes(p.savedNoteColorHexes);
    p.defaultFloatingImages = defaultFloatingImagesToJson(sanitizedDefaultFloatingImages(
        defaultFloatingImagesFromJson(p.defaultFloatingImages), defaultImagesLimit));
    p.defaultFloatingObjects = DefaultFloatingObjectSet::fromJson(p.defaultFloatingObjects)
                                   .sanitized(DefaultFloatingObjectSet::objectLimitPerKind)
                                   .toJson();
    // The folders are cleaned before their ids are collected, so the filter below is checked
    // against those that remain.
    p.folders = NoteFolder::sanitizedFolders(p.folders, false);
    QSet<QUuid> folderIds;
    for (const NoteFolder &folder : p.folders)
        folderIds.insert(folder.id);
    p.lastFullPictureFolderFilter = p.lastFullPictureFolderFilter.validated(folderIds);
    return p;
}

AppPreferences AppPreferences::adoptingSyncedFields(const AppPreferences &other) const
{
    // Migrated before copying, so a synced version 1 record of 300 by 240 arrives as 330 by 480
    // and old defaults don't come back.
    const AppPreferences synced = other.migratedAndSanitized();
    AppPreferences p = *this;
    // Fields not copied here, such as shortcuts, folders and the schema version, keep this
    // record's values. A new preference that should sync must be added to this list.
    p.defaultColor = synced.defaultColor;
    p.defaultOpacity = synced.defaultOpacity;
    p.defaultTextOpacity = synced.defaultTextOpacity;
    p.hasCustomDefaultOpacity = synced.hasCustomDefaultOpacity;
    p.hasCustomDefaultTextOpacity = synced.hasCustomDefaultTextOpacity;
    p.isDefaultTextOpacityLinked = synced.isDefaultTextOpacityLinked;
    p.defaultWidth = synced.defaultWidth;
    p.defaultHeight = synced.defaultHeight;
    p.defaultFontSize = synced.defaultFontSize;
    p.defaultFontStyle = synced.defaultFontStyle;
    p.defaultFontChoice = synced.defaultFontChoice;
    p.autoArchiveOnDelete = synced.autoArchiveOnDelete;
    p.defaultHideHeader = synced.defaultHideHeader;
    p.defaultListStyle = synced.defaultListStyle;
    p.defaultBold = synced.defaultBold;
    p.defaultItalic = synced.defaultItalic;
    p.defaultUnderline = synced.defaultUnderline;
    p.customDefaultColorHex = synced.customDefaultColorHex;
    p.lastCustomDefaultColorHex = synced.lastCustomDefaultColorHex;
    p.customDefaultTextColorHex = synced.customDefaultTextColorHex;
    // Copied with the values, so the result carries the modification time of the settings it
    // adopted.
    p.preferencesModifiedAt = synced.preferencesModifiedAt;
    return p;
}
