/*
 * Converts the preferences to and from their JSON object. One shared list pairs most keys with
 * their members and drives reading, writing and the search for unknown keys, while members with
 * rules of their own are handled by hand after it. Reading tolerates bad members one by one, and
 * some fallbacks use values read earlier, so the order of the steps matters. Members unknown to
 * this schema are kept from newer documents and merged back on writing.
 */
#include "model/preferences/AppPreferences.h"

#include "model/preferences/GlobalShortcutOption.h"
#include "model/values/JsonTry.h"

#include <algorithm>

namespace {

// Lets the visitors choose at compile time between the optional and the plain form of a member:
// true for std::optional<double>, false for double.
template<class T> struct IsOptional : std::false_type
{};
template<class T> struct IsOptional<std::optional<T>> : std::true_type
{};

// The members read and written by the common rule: the stored form, or the default of a new
// record when the member is missing, null or unreadable. Optional members are left out of
// the file when they have no value.
template<class Visitor> void visitPlainMembers(Visitor &&visit)
{
    using P = AppPreferences;
    // The key strings are the stored format: changing one makes the value saved under the old key
    // unreadable, unless a fallback is added in read.
    visit("hideDockIcon", &P::hideDockIcon);
    visit("hideMenuBar", &P::hideMenuBar);
    visit("menuBarIcon", &P::menuBarIcon);
    visit("defaultColorRandom", &P::defaultColorRandom);
    visit("defaultOpacity", &P::defaultOpacity);
    visit("defaultTextOpacity", &P::defaultTextOpacity);
    visit("hasCustomDefaultOpacity", &P::hasCustomDefaultOpacity);
    visit("hasCustomDefaultTextOpacity", &P::hasCustomDefaultTextOpacity);
    visit("isDefaultTextOpacityLinked", &P::isDefaultTextOpacityLinked);
    visit("defaultWidth", &P::defaultWidth);
    visit("defaultHeight", &P::defaultHeight);
    visit("defaultFontSize", &P::defaultFontSize);
    // Also the source of the default font choice when a document has none, so it has to be read by
    // this list first.
    visit("defaultFontStyle", &P::defaultFontStyle);
    visit("launchAtLogin", &P::launchAtLogin);
    visit("newNoteLocalShortcut", &P::newNoteLocalShortcut);
    visit("showAllNotesShortcut", &P::showAllNotesShortcut);
    visit("peekNoteShortcut", &P::peekNoteShortcut);
    visit("peekAllNotesShortcut", &P::peekAllNotesShortcut);
    visit("jotShortcut", &P::jotShortcut);
    visit("jotDoubleTapModifier", &P::jotDoubleTapModifier);
    visit("fullPictureShortcut", &P::fullPictureShortcut);
    visit("fanPanelOrigins", &P::fanPanelOrigins);
    visit("fanDoubleTapModifier", &P::fanDoubleTapModifier);
    visit("stackNotesShortcut", &P::stackNotesShortcut);
    visit("hasShownWelcomeNote", &P::hasShownWelcomeNote);
    // Stands in for two later flags, hasChosenDefaultTheme and hasPresentedNoteDesignSample, when
    // a document lacks them.
    visit("hasSeenOnboarding", &P::hasSeenOnboarding);
    visit("autoArchiveOnDelete", &P::autoArchiveOnDelete);
    visit("defaultHideHeader", &P::defaultHideHeader);
    visit("defaultListStyle", &P::defaultListStyle);
    visit("suppressDeleteNoteWarning", &P::suppressDeleteNoteWarning);
    visit("suppressArchiveNoteWarning", &P::suppressArchiveNoteWarning);
    visit("insertButtonOrder", &P::insertButtonOrder);
    visit("defaultImagePlacement", &P::defaultImagePlacement);
    visit("addCaptionOnDrop", &P::addCaptionOnDrop);
    visit("imageDoubleClickAction", &P::imageDoubleClickAction);
    visit("defaultBold", &P::defaultBold);
    visit("defaultItalic", &P::defaultItalic);
    visit("defaultUnderline", &P::defaultUnderline);
    visit("dockIconColor", &P::dockIconColor);
    visit("phoneNumber", &P::phoneNumber);
    // Also seeds lastCustomDefaultColorHex in read when that has no stored value.
    visit("customDefaultColorHex", &P::customDefaultColorHex);
    visit("customDefaultTextColorHex", &P::customDefaultTextColorHex);
    visit("revealPillColorHex", &P::revealPillColorHex);
    visit("revealPillSize", &P::revealPillSize);
    // This key and the next get a second lookup under their earlier names through renamedFlags.
    visit("cloudSyncEnabled", &P::cloudSyncEnabled);
    visit("hasSeenSyncPrompt", &P::hasSeenSyncPrompt);
    visit("isDarkMode", &P::isDarkMode);
    visit("themeFollowsSystem", &P::themeFollowsSystem);
    visit("preferencesModifiedAt", &P::preferencesModifiedAt);
    visit("defaultShowTitle", &P::defaultShowTitle);
    visit("notesWithVisibleTitles", &P::notesWithVisibleTitles);
    visit("notesWithLeftAlignedTitles", &P::notesWithLeftAlignedTitles);
    visit("notesWithRightAlignedTitles", &P::notesWithRightAlignedTitles);
    visit("notesWithHiddenTitleDividers", &P::notesWithHiddenTitleDividers);
    visit("notesWithRainbowTitles", &P::notesWithRainbowTitles);
    visit("notesWithAlwaysShownTitles", &P::notesWithAlwaysShownTitles);
    visit("defaultHideTitleDivider", &P::defaultHideTitleDivider);
    visit("defaultAlwaysShowTitle", &P::defaultAlwaysShowTitle);
    visit("noteToolbarIconOrder", &P::noteToolbarIconOrder);
    // Held in its JSON form; migratedAndSanitized parses it, applies the limit and converts it
    // back. The floating objects are treated likewise.
    visit("defaultFloatingImages", &P::defaultFloatingImages);
    visit("defaultFloatingObjects", &P::defaultFloatingObjects);
    visit("spotlightIndexingEnabled", &P::spotlightIndexingEnabled);
    visit("lastFullPictureMode", &P::lastFullPictureMode);
    visit("lastFullPictureFolderFilter", &P::lastFullPictureFolderFilter);
    visit("fullPictureDefaultMode", &P::fullPictureDefaultMode);
    visit("fullPictureGridSize", &P::fullPictureGridSize);
    visit("gridSidebarOffsetX", &P::gridSidebarOffsetX);
    visit("gridSidebarOffsetY", &P::gridSidebarOffsetY);
    visit("noteOrder", &P::noteOrder);
    visit("folderNoteOrders", &P::folderNoteOrders);
    visit("hideOpenNotesInFullPicture", &P::hideOpenNotesInFullPicture);
    visit("returnNotesToDisplayOnReconnect", &P::returnNotesToDisplayOnReconnect);
    visit("fanBubbleCorner", &P::fanBubbleCorner);
    visit("dockClickAction", &P::dockClickAction);
    // The two coordinates are read independently, so one may arrive without the other;
    // migratedAndSanitized then clears both.
    visit("fanBubbleOriginX", &P::fanBubbleOriginX);
    visit("fanBubbleOriginY", &P::fanBubbleOriginY);
    visit("cleanLinksEnabled", &P::cleanLinksEnabled);
    visit("coloredScrollersEnabled", &P::coloredScrollersEnabled);
    visit("smartCalcEnabled", &P::smartCalcEnabled);
    visit("jotAutoDetectReminders", &P::jotAutoDetectReminders);
    visit("reminderSuggestionsEnabled", &P::reminderSuggestionsEnabled);
    visit("stackNotesByDraggingEnabled", &P::stackNotesByDraggingEnabled);
    visit("slashCommandsEnabled", &P::slashCommandsEnabled);
    visit("markdownShortcutsEnabled", &P::markdownShortcutsEnabled);
    visit("clickerSoundEnabled", &P::clickerSoundEnabled);
    visit("clickerHapticsEnabled", &P::clickerHapticsEnabled);
    visit("chromeBadgesOnLeft", &P::chromeBadgesOnLeft);
    visit("closeButtonXStyle", &P::closeButtonXStyle);
    visit("closeButtonXStyleByNote", &P::closeButtonXStyleByNote);
    visit("blockEditorWidth", &P::blockEditorWidth);
    visit("blockEditorHeight", &P::blockEditorHeight);
}

// Members with a rule of their own, and the names older versions wrote.
constexpr const char *specialMembers[] = {
    "schemaVersion",
    "defaultColor",
    "hiddenThemes",
    "randomIncludesThemes",
    "defaultFontChoice",
    "newNoteGlobalShortcut",
    "hasChosenDefaultTheme",
    "hasPresentedNoteDesignSample",
    "lastCustomDefaultColorHex",
    "savedNoteColorHexes",
    "defaultTitleAlignment",
    "defaultTitleLeftAligned",
    "folders",
    "alwaysShowFanBubble",
    "fanRevealOnHover",
    "springShowOnMouseover",
    "springEnabled",
    "springAutoHideSeconds",
    "newNoteShortcut",
    "globalShortcut",
    "iCloudSyncEnabled",
    "hasSeenICloudPrompt",
};

// Sync switches that earlier builds stored under another desktop's names: each is read from
// its old name when the new one is missing, and written under the new name only.
constexpr struct
{
    const char *name;
    const char *earlierName;
    // Already holds the default when the earlier name is tried, so it keeps that default if
    // neither name is present.
    bool AppPreferences::*member;
} renamedFlags[] = {
    {"cloudSyncEnabled", "iCloudSyncEnabled", &AppPreferences::cloudSyncEnabled},
    {"hasSeenSyncPrompt", "hasSeenICloudPrompt", &AppPreferences::hasSeenSyncPrompt},
};

QJsonObject unknownMembers(const QJsonObject &document)
{
    // Works on a copy and removes each key known here, so what remains is exactly what this schema
    // can't interpret. A key handled in read but listed in neither place would be carried along as
    // unknown.
    QJsonObject rest = document;
    visitPlainMembers([&](const char *key, auto) { rest.remove(QLatin1StringView(key)); });
    for (const char *key : specialMembers)
        rest.remove(QLatin1StringView(key));
    return rest;
}

// The global new-note shortcut, falling back through the two options older versions stored.
CapturedShortcut readGlobalShortcut(const JsonObjectReader &reader,
                                    const CapturedShortcut &fallback)
{
    // The captured form wins over both stored options, even when they disagree with it.
    if (const auto shortcut = reader.lenientOptional<CapturedShortcut>("newNoteGlobalShortcut"))
        return *shortcut;
    // An option that maps to no shortcut doesn't end the search; the next key is still tried.
    if (const auto option = reader.lenientOptional<GlobalShortcutOption>("newNoteShortcut"))
        if (const auto shortcut = shortcutFor(*option))
            return *shortcut;
    // The last source: an option without a shortcut gives the fallback here.
    if (const auto option = reader.lenientOptional<GlobalShortcutOption>("globalShortcut"))
        return shortcutFor(*option).value_or(fallback);
    return fallback;
}

} // namespace

JsonResult<AppPreferences> Json<AppPreferences>::read(const QJsonValue &value)
{
    // The only step that can fail the whole read; the member reads below fall back instead.
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    const JsonObjectReader &r = *reader;
    AppPreferences p;

    visitPlainMembers([&](const char *key, auto member) {
        using T = std::remove_cvref_t<decltype(p.*member)>;
        // The reference must be stripped from the member's type first, or IsOptional would not
        // match. Optional members are read by their inner type; for the others the value still in
        // the fresh record serves as the fallback.
        if constexpr (IsOptional<T>::value)
            p.*member = r.lenientOptional<typename T::value_type>(key);
        else
            p.*member = r.lenient(key, p.*member);
    });

    // Runs after the common pass, which has left the default in place where the new name is
    // missing. With both names present the earlier one is ignored.
    for (const auto &flag : renamedFlags)
        if (!r.has(flag.name))
            p.*flag.member = r.lenient(flag.earlierName, p.*flag.member);
    // A document without a version counts as 1, so migratedAndSanitized runs all its migration
    // steps on it.
    p.schemaVersion = r.lenient<qint64>("schemaVersion", 1);
    p.defaultColor = r.lenient("defaultColor", p.defaultColor);
    // A theme that is no longer listed can't stay the default for new notes, so blue replaces it.
    if (StickyPalette::unlistedThemes().contains(p.defaultColor))
        p.defaultColor = StickyColor::Blue;
    // Stored as a list but held as a set, so duplicates collapse: two equal names become one
    // entry.
    const QStringList hiddenThemes = r.lenient("hiddenThemes", QStringList());
    p.hiddenThemes = QSet<QString>(hiddenThemes.begin(), hiddenThemes.end());
    p.randomIncludesThemes = r.lenient("randomIncludesThemes", false);
    // Relies on defaultFontStyle from the common pass; a document with only the style gets the
    // matching font choice.
    p.defaultFontChoice =
        r.lenient("defaultFontChoice", NoteFontChoice::forPreset(p.defaultFontStyle));
    p.newNoteGlobalShortcut = readGlobalShortcut(r, p.newNoteGlobalShortcut);
    // Without a stored flag, someone who has seen onboarding counts as having chosen a theme and
    // been shown the sample.
    p.hasChosenDefaultTheme = r.lenient("hasChosenDefaultTheme", p.hasSeenOnboarding);
    p.hasPresentedNoteDesignSample = r.lenient("hasPresentedNoteDesignSample", p.hasSeenOnboarding);
    p.lastCustomDefaultColorHex = r.lenientOptional<QString>("lastCustomDefaultColorHex");
    // The current custom colour becomes the last one used when none is stored; both stay empty if
    // neither exists.
    if (!p.lastCustomDefaultColorHex)
        p.lastCustomDefaultColorHex = p.customDefaultColorHex;
    p.savedNoteColorHexes = AppPreferences::sanitizedSavedNoteColorHexes(
        r.lenient("savedNoteColorHexes", p.savedNoteColorHexes));
    // The alignment wins over the older flag. With no alignment, true gives left, and false or a
    // missing flag gives center.
    p.defaultTitleAlignment =
        r.lenientOptional<TitleAlignment>("defaultTitleAlignment")
            .value_or(r.lenient("defaultTitleLeftAligned", false) ? TitleAlignment::Left
                                                                  : TitleAlignment::Center);
    p.folders = r.lenientList<NoteFolder>("folders");
    // Hover reveal and mouseover are written for older versions but always start on.
    p.springEnabled = r.lenient("springEnabled", p.springEnabled);
    // Needs springEnabled read first: with the spring off the bubble is never always shown,
    // whatever the document says.
    p.alwaysShowFanBubble =
        p.springEnabled && r.lenient("alwaysShowFanBubble", p.alwaysShowFanBubble);
    p.springAutoHideSeconds = r.lenient("springAutoHideSeconds", p.springAutoHideSeconds);
    // Only exactly 3 is changed; other stored durations pass through as they are.
    if (p.springAutoHideSeconds == 3) // a choice no longer offered
        p.springAutoHideSeconds = 2;

    // Kept only for a version above the current one; for the current or an older schema unknown
    // members are dropped.
    if (p.schemaVersion > AppPreferences::currentSchemaVersion)
        p.newerSchemaMembers = unknownMembers(r.object());
    return p;
}

QJsonValue Json<AppPreferences>::write(const AppPreferences &p)
{
    // Built once and shared by all calls, so it must stay unchanged.
    static const AppPreferences defaults;
    JsonObjectWriter w;
    visitPlainMembers([&](const char *key, auto member) {
        using T = std::remove_cvref_t<decltype(p.*member)>;
        // Since p is const, the stripping also removes constness, without which an optional member
        // would be taken for a plain one.
        if constexpr (IsOptional<T>::value)
            w.writeOptional(key, p.*member);
        else
            w.write(key, p.*member, defaults.*member);
    });

    // Written as held, not raised to the current version, so a newer document keeps its own number
    // along with its extra members.
    w.write("schemaVersion", p.schemaVersion);
    w.write("defaultColor", p.defaultColor);
    QStringList hiddenThemes(p.hiddenThemes.begin(), p.hiddenThemes.end());
    // A set has no fixed order; sorting makes the same hidden themes give the same list at each
    // save.
    hiddenThemes.sort();
    w.write("hiddenThemes", hiddenThemes);
    w.write("randomIncludesThemes", p.randomIncludesThemes);
    w.write("defaultFontChoice", p.defaultFontChoice);
    w.write("newNoteGlobalShortcut", p.newNoteGlobalShortcut);
    w.write("hasChosenDefaultTheme", p.hasChosenDefaultTheme);
    w.write("hasPresentedNoteDesignSample", p.hasPresentedNoteDesignSample);
    w.writeOptional("lastCustomDefaultColorHex", p.lastCustomDefaultColorHex);
    // Applied on writing as well as reading, so a list changed in memory is also tidied before it
    // reaches the file.
    w.write("savedNoteColorHexes",
            AppPreferences::sanitizedSavedNoteColorHexes(p.savedNoteColorHexes));
    w.write("defaultTitleAlignment", p.defaultTitleAlignment);
    // The flag can only tell left from the rest: a reader that knows just this key would show a
    // right-aligned default as center.
    w.write("defaultTitleLeftAligned", p.defaultTitleAlignment == TitleAlignment::Left);
    w.write("folders", p.folders);
    w.write("alwaysShowFanBubble", p.alwaysShowFanBubble);
    w.write("fanRevealOnHover", p.fanRevealOnHover);
    w.write("springShowOnMouseover", p.springShowOnMouseover);
    w.write("springEnabled", p.springEnabled);
    w.write("springAutoHideSeconds", p.springAutoHideSeconds);

    // These members were collected without any key written above, so they can't clash with the
    // values just written.
    w.mergeMissing(p.newerSchemaMembers);
    return w.take();
}
