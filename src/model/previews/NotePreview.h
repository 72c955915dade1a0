#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/previews/fan/FanInlinePreviews.h"
#include "model/previews/FloaterThumb.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

enum class StickyColor : quint8;
struct NoteRecord;

// One note as a card: the value every card view draws from instead of the note's record. A
// hidden note (locked and not unlocked this session) carries its identity, title, colours,
// flags, dates, folders and stack and none of its content.
//
// Equality compares only id, contentVersion, isSessionUnlocked, modifiedDate and stackName:
// colour, pin and folder changes keep the modification date, so a reader must not skip a
// repaint because two previews are equal.
struct NotePreview
{
    // Thumbnails beyond this many are counted in `extraFloaterCount`.
    static constexpr qsizetype shownFloaterCount = 16;

    QUuid id;
    QString title;
    QString bodyPreview;
    std::optional<AttributedText> attributedBodyPreview;
    QList<FloaterThumb> floaters; // all of them, never cut
    qsizetype extraFloaterCount = 0;
    QString topHex;
    QString bottomHex;
    QString headerHex;
    QString properBorderHex;
    QString resolvedBorderHex;
    bool isRenderingDark = false;
    double surfaceOpacity = 1;
    QString textHex;
    Date modifiedDate;
    bool isPinned = false;
    bool isLocked = false;
    bool isSessionUnlocked = false;
    bool hasReminders = false;
    bool remindersSilenced = false;
    std::optional<QString> reminderTooltip;
    QSet<QUuid> folderIDs;
    std::optional<QList<QString>> rainbowTextHexes;
    NoteFontStyle fontStyle = NoteFontStyle::System;
    NoteFontChoice fontChoice = NoteFontChoice::systemDefault();
    QString searchableText;
    QList<StructuredCardPreview> topStructureds;
    bool isTitleDividerHidden = false;
    QList<FanInlineReminderPreview> inlineReminders;
    QList<FanInlineTallyPreview> inlineTallies;
    std::optional<StickyColor> noteTheme;
    // 0 for a placeholder whose stale stored body is left to a later snapshot, else 1.
    int contentVersion = 1;
    std::optional<QString> stackName;

    bool operator==(const NotePreview &other) const;

    // A note shows none of its content while it is locked and not unlocked this session.
    static bool isHidden(bool isLocked, bool isSessionUnlocked);
    // The title a hidden note shows: its stored title, else "Untitled". Never a line of its body.
    static QString hiddenNoteTitle(const NoteRecord &record);
    static qsizetype extraFloaterCountFor(qsizetype floaterCount);
    // The paper counts as dark below a luminance of 0.4 of its top colour; a colour that cannot
    // be read counts as mid grey.
    static bool isRenderingDarkFor(QStringView topHex);
};
