#pragma once

#include "model/previews/FullPictureThumbnailSource.h"
#include "model/richtext/TextHyperlink.h"
#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>

enum class ChecklistCompletionStyle;
enum class CodeThemePreset;
enum class FloatingObjectColorTheme;
enum class FloatingShapeKind;
enum class MindMapNodeTint;

// One embedded object of a note as a card draws its mini: a flat value holding what any kind of
// mini needs, so card bodies never read the live object records. A builder for one kind leaves
// the fields of the other kinds at the defaults below. Enumerations default to their first case.
struct StructuredCardPreview
{
    enum class Kind {
        table,
        checklist,
        shape,
        folderShortcut,
        divider,
        video,
        noteEmbed,
        fileEmbed,
        image,
        link,
        textBox,
        code,
        contact,
        clicker,
        progress,
        focusTimer,
        countdown,
        mindMap,
        shortcut
    };
    // The side of a mini along which the text runs.
    enum class SideTextEdge { leading, trailing };

    struct ChecklistItemPreview
    {
        std::optional<QUuid> id;
        QString text;
        bool isChecked = false;
        std::optional<double> progressFraction;
        std::optional<QString> progressValue;
        std::optional<QString> progressSubtitle;
        int indent = 0;
        int completedSubtaskCount = 0;
        int subtaskCount = 0;
        bool subtasksCollapsed = false;

        bool operator==(const ChecklistItemPreview &) const = default;
    };

    // Identity, colour and caption
    Kind kind = Kind::table;
    QUuid objectID;
    // Placement in the card's text column: beside the kind and id, which every plan of the
    // card reads with them.
    double sourceY = 0;
    double sourceX = 0;
    double sourceHeight = 0;
    double sourceLeftFraction = 0;
    double sourceWidthFraction = 0;
    std::optional<int> measuredInsertionIndex;
    std::optional<SideTextEdge> sideTextEdge;

    std::optional<QString> title;
    QList<QString> columnTitles;
    QList<QList<QString>> rows;
    QList<ChecklistItemPreview> items;
    int totalCount = 1;
    FloatingObjectColorTheme objectColorTheme{};
    std::optional<QString> objectCustomColorHex;
    bool checklistIsComplete = false;
    bool checklistCompletionWaveEnabled = true;
    ChecklistCompletionStyle checklistCompletionStyle{};
    FloatingObjectColorTheme checklistColorTheme{};
    std::optional<QString> checklistCustomColorHex;
    bool checklistShowsBackground = true;
    std::optional<QString> caption;

    // Footnotes and reminders
    bool hasFootnote = false;
    std::optional<QUuid> footnoteID;
    bool hasObjectReminder = false;

    // Shapes
    std::optional<FloatingShapeKind> shapeKind;
    QString shapeText;
    bool shapeFilled = true;
    double shapeWidth = 0;
    double shapeHeight = 0;
    double shapeWidthFraction = 0;
    std::optional<QString> shapeColorHex;
    double shapeRotation = 0;
    bool shapeStickerBorderEnabled = true;

    // Dividers
    std::optional<double> dividerWidthFraction;
    double dividerCenterFraction = 0.5;

    // Media
    std::optional<FullPictureThumbnailSource> thumbnailSource;
    std::optional<double> mediaAspect;
    bool isAudioOnly = false;
    std::optional<double> mediaWidthFraction;
    bool mediaIsOutlined = false;
    double mediaRotation = 0;

    // Tables
    bool tableHasTotalRow = false;
    QList<QList<QList<TextHyperlink>>> tableCellLinks;
    int tableTotalColumnCount = 0;

    // Note embeds
    std::optional<QString> embedTitle;
    std::optional<QString> embedBottomHex;
    std::optional<QString> embedTextHex;
    bool embedIsMissing = false;

    // Files, videos and folders
    std::optional<QString> fileName;
    std::optional<QString> fileExt;

    // Links
    std::optional<QString> linkTitle;
    std::optional<QString> linkDomain;
    std::optional<QByteArray> linkIconData;

    // Text boxes
    std::optional<QString> textBoxText;
    std::optional<QList<TextHyperlink>> textBoxLinks;
    std::optional<QString> textBoxTitle;
    bool textBoxHasBorder = true;

    // Code
    std::optional<QString> codeTitle;
    std::optional<QString> codeText;
    std::optional<QString> codeLanguage;
    CodeThemePreset codeTheme{};
    std::optional<double> codeHeightRatio;
    int codeHiddenLineCount = 0;

    // Contacts
    std::optional<QString> contactName;
    std::optional<QByteArray> contactAvatarData;
    std::optional<QString> contactValue;
    bool contactHasPhone = false;
    bool contactHasEmail = false;
    bool contactHasAddress = false;

    // Mind maps
    QList<QString> mindMapLines;
    QList<std::optional<MindMapNodeTint>> mindMapNodeTints;
    int mindMapIdeaCount = 0;

    // Progress
    std::optional<QString> progressTitle;
    std::optional<double> progressCurrent;
    std::optional<double> progressTarget;
    bool progressStyleIsCurrency = false;
    std::optional<QString> progressUnit;
    double progressStep = 1;
    bool progressHapticsEnabled = true;

    // Focus timers
    std::optional<QString> focusTitle;
    std::optional<double> focusSeconds;
    bool focusIsRunning = false;
    std::optional<QString> focusPhaseLabel;
    std::optional<Date> focusRunMark;
    double focusPausedInterval = 0;
    bool focusIsStopwatch = false;

    // Clickers
    std::optional<QString> clickerTitle;
    std::optional<qint64> clickerCount;
    std::optional<qint64> clickerGoal;

    // Countdowns
    std::optional<QString> countdownTitle;
    std::optional<Date> countdownTarget;

    // Shortcuts
    std::optional<QString> shortcutName;
    std::optional<QString> shortcutFolder;
    bool shortcutIsBound = false;

    // The file a video mini plays: set only for a video whose picture is a video frame.
    std::optional<QUrl> videoURL() const;

    bool operator==(const StructuredCardPreview &) const = default;
};
