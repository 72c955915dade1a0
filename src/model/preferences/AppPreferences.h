#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/RevealPillSize.h"
#include "model/appearance/StickyColor.h"
#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/CapturedShortcut.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/preferences/JotDoubleTapModifier.h"
#include "model/preferences/PreferenceEnums.h"
#include "model/values/Date.h"
#include "model/values/Geometry.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

struct NoteChromeAccentPalette;
class UserDefaults;

// The application's one settings value, stored as "preferences.json". A record built with no
// arguments holds every default; readers start from it and overwrite what the file provides.
// Compared field by field, exactly (a number that is not a number equals nothing).
struct AppPreferences
{
    static constexpr qint64 currentSchemaVersion = 4;

    qint64 schemaVersion = currentSchemaVersion;
    bool hideDockIcon = false;
    bool hideMenuBar = false;
    MenuBarIcon menuBarIcon = MenuBarIcon::MirvoN;
    StickyColor defaultColor = StickyColor::Blue;
    bool defaultColorRandom = false;
    bool randomIncludesThemes = true;
    QSet<QString> hiddenThemes;
    double defaultOpacity = 1.0;
    double defaultTextOpacity = 1.0;
    bool hasCustomDefaultOpacity = false;
    bool hasCustomDefaultTextOpacity = false;
    bool isDefaultTextOpacityLinked = false;
    double defaultWidth = 305;
    double defaultHeight = 455;
    double defaultFontSize = 20;
    NoteFontStyle defaultFontStyle = NoteFontStyle::System;
    NoteFontChoice defaultFontChoice = NoteFontChoice::systemDefault();
    bool launchAtLogin = false;
    CapturedShortcut newNoteLocalShortcut{45, CapturedShortcut::commandBit, QStringLiteral("n")};
    CapturedShortcut newNoteGlobalShortcut{
        45, CapturedShortcut::commandBit | CapturedShortcut::optionBit, QStringLiteral("n")};
    CapturedShortcut showAllNotesShortcut{
        0, CapturedShortcut::commandBit | CapturedShortcut::optionBit, QStringLiteral("a")};
    CapturedShortcut peekNoteShortcut{50, CapturedShortcut::optionBit, QStringLiteral("`")};
    CapturedShortcut peekAllNotesShortcut{
        50, CapturedShortcut::commandBit | CapturedShortcut::optionBit | CapturedShortcut::shiftBit,
        QStringLiteral("`")};
    CapturedShortcut fullPictureShortcut{3, CapturedShortcut::optionBit, QStringLiteral("f")};
    CapturedShortcut stackNotesShortcut{
        1, CapturedShortcut::commandBit | CapturedShortcut::optionBit, QStringLiteral("s")};
    QMap<QString, Point> fanPanelOrigins;
    JotDoubleTapModifier fanDoubleTapModifier = JotDoubleTapModifier::Option;
    CapturedShortcut jotShortcut{38, CapturedShortcut::commandBit, QStringLiteral("j")};
    JotDoubleTapModifier jotDoubleTapModifier = JotDoubleTapModifier::Option;
    bool hasShownWelcomeNote = false;
    bool hasSeenOnboarding = false;
    bool hasChosenDefaultTheme = false;
    bool hasPresentedNoteDesignSample = false;
    bool autoArchiveOnDelete = true;
    bool suppressDeleteNoteWarning = false;
    bool suppressArchiveNoteWarning = false;
    QList<InsertButtonID> insertButtonOrder = defaultInsertButtonOrder();
    bool defaultHideHeader = false;
    DefaultListStyle defaultListStyle = DefaultListStyle::None;
    ImagePlacement defaultImagePlacement = ImagePlacement::Inline;
    bool addCaptionOnDrop = true;
    ImageDoubleClickAction imageDoubleClickAction = ImageDoubleClickAction::QuickLook;
    bool defaultBold = false;
    bool defaultItalic = false;
    bool defaultUnderline = false;
    bool cleanLinksEnabled = true;
    bool coloredScrollersEnabled = true;
    bool smartCalcEnabled = true;
    bool jotAutoDetectReminders = true;
    bool reminderSuggestionsEnabled = true;
    bool stackNotesByDraggingEnabled = true;
    bool slashCommandsEnabled = true;
    bool markdownShortcutsEnabled = true;
    bool clickerSoundEnabled = true;
    bool clickerHapticsEnabled = true;
    QList<NoteFolder> folders;
    FullPictureLayoutMode lastFullPictureMode = FullPictureLayoutMode::Fan;
    FullPictureDefaultMode fullPictureDefaultMode = FullPictureDefaultMode::Fan;
    FolderFilter lastFullPictureFolderFilter = FolderFilter::all();
    FullPictureGridSize fullPictureGridSize = FullPictureGridSize::Medium;
    double gridSidebarOffsetX = 0;
    double gridSidebarOffsetY = 0;
    QList<QUuid> noteOrder;
    QMap<QString, QList<QUuid>> folderNoteOrders; // by folder identifier text
    bool hideOpenNotesInFullPicture = false;
    bool alwaysShowFanBubble = true;
    bool fanRevealOnHover = true;      // written, never read back
    bool springShowOnMouseover = true; // written, never read back
    bool springEnabled = true;
    FanBubbleCorner fanBubbleCorner = FanBubbleCorner::BottomLeft;
    qint64 springAutoHideSeconds = 2;
    bool returnNotesToDisplayOnReconnect = true;
    DockClickAction dockClickAction = DockClickAction::PeekLastNote;
    std::optional<double> fanBubbleOriginX;
    std::optional<double> fanBubbleOriginY;
    bool spotlightIndexingEnabled = true;
    QString dockIconColor = QStringLiteral("yellow");
    std::optional<QString> phoneNumber;
    std::optional<QString> customDefaultColorHex;
    std::optional<QString> lastCustomDefaultColorHex;
    std::optional<QString> customDefaultTextColorHex;
    std::optional<QString> revealPillColorHex;
    RevealPillSize revealPillSize = RevealPillSize::Standard;
    QStringList savedNoteColorHexes; // oldest first
    bool cloudSyncEnabled = false;
    bool hasSeenSyncPrompt = false;
    bool isDarkMode = false;
    bool themeFollowsSystem = false;
    bool chromeBadgesOnLeft = false;
    CloseButtonXStyle closeButtonXStyle = CloseButtonXStyle::Classic;
    QMap<QString, CloseButtonXStyle> closeButtonXStyleByNote; // by note identifier text
    double blockEditorWidth = 0;                              // 0: none yet
    double blockEditorHeight = 0;
    bool defaultShowTitle = true;
    TitleAlignment defaultTitleAlignment = TitleAlignment::Center;
    bool defaultHideTitleDivider = false;
    bool defaultAlwaysShowTitle = true;
    QList<QUuid> notesWithVisibleTitles;
    QList<QUuid> notesWithLeftAlignedTitles;
    QList<QUuid> notesWithRightAlignedTitles;
    QList<QUuid> notesWithHiddenTitleDividers;
    QList<QUuid> notesWithRainbowTitles;
    QList<QUuid> notesWithAlwaysShownTitles;
    QStringList noteToolbarIconOrder = {QStringLiteral("favorite"),  QStringLiteral("mic"),
                                        QStringLiteral("reminders"), QStringLiteral("lock"),
                                        QStringLiteral("folder"),    QStringLiteral("newNote")};
    // The images and objects placed on every new note, kept in their stored form.
    QJsonArray defaultFloatingImages;
    QJsonObject defaultFloatingObjects = emptyDefaultFloatingObjects();
    Date preferencesModifiedAt = Date::distantPast();
    // Members of a file written by a newer schema, written back unchanged.
    QJsonObject newerSchemaMembers;

    bool operator==(const AppPreferences &) const = default;

    // Derived values, recomputed on every read.
    std::optional<QString> validCustomDefaultColorHex() const;
    std::optional<QString> validCustomDefaultTextColorHex() const;
    NoteChromeAccentPalette defaultChromeAccentPalette() const;
    // The text colour that goes with the default paper: the custom paper's, else the paper's
    // dark accent in dark mode, else its text colour.
    QString automaticDefaultTextColorHex() const;
    // The default note's multi-colour outline palette, readable on its paper; none with a
    // valid custom text or paper colour, or for colours without one.
    std::optional<QStringList> defaultRainbowTextHexes() const;
    std::optional<QString> defaultTitleDividerHex() const;
    StickyColor randomDefaultColor() const;
    double effectiveDefaultOpacity() const;
    double effectiveDefaultTextOpacity() const;
    QList<NoteToolbarIcon> effectiveNoteToolbarIconOrder() const;
    QList<InsertButtonID> effectiveInsertButtonOrder() const;

    // Setters for the members no repair clamps: a number that is not finite is refused, so it
    // can never reach the file.
    bool setDefaultSize(double width, double height);
    bool setGridSidebarOffset(double x, double y);
    bool setBlockEditorSize(double width, double height);
    bool setFanBubbleOrigin(const std::optional<Point> &origin);
    bool setFanPanelOrigin(const QString &key, const Point &origin);

    // The repaired record: older schemas migrated, out-of-range values clamped, lists cleaned.
    AppPreferences migratedAndSanitized() const;
    // This record with the synced fields taken from the repaired `other`.
    AppPreferences adoptingSyncedFields(const AppPreferences &other) const;

    // Built once, in the titles' collation of the language current at first use.
    static const QList<InsertButtonID> &defaultInsertButtonOrder();
    static QJsonObject emptyDefaultFloatingObjects();

    // Saved colours: at most 256 distinct six-digit upper-case colours, newest kept, oldest
    // first.
    static constexpr qsizetype savedColorLimit = 256;
    static QStringList sanitizedSavedNoteColorHexes(const QStringList &hexes);
    static QStringList addingSavedNoteColor(const QString &hex, const QStringList &hexes);
    static QStringList removingSavedNoteColor(const QString &hex, const QStringList &hexes);

    // The text of new notes, kept in user defaults rather than in the record.
    static inline const QString defaultNewNoteTextKey = QStringLiteral("mirvo.defaultNewNoteText");
    static std::optional<QString> defaultNewNoteText(const UserDefaults &defaults);
    static void setDefaultNewNoteText(UserDefaults &defaults, const QString &text);

    // Red, orange, yellow, green, blue, indigo, purple.
    static const QList<Rgb> &defaultRainbowPalette();
};

// Reading fails only when the document is not an object; every member that is missing, null
// or unreadable takes its fallback on its own.
MIRVO_DECLARE_JSON(AppPreferences)
