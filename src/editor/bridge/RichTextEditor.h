#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/NoteFormattingState.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineChecklist.h"
#include "model/inline/InlineFootnote.h"
#include "model/inline/InlineKeyword.h"
#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"
#include "model/inline/LiveCalc.h"
#include "model/note/FontRun.h"
#include "model/note/HeadingRun.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/objects/cards/FloatingNoteReferenceInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <memory>
#include <optional>

class LinkOpener;
class QWidget;
struct NoteRecord;

// What a note's editor shows, as the note window builds it from the record and the resolved
// appearance on every change, and the callbacks through which edits flow back. A value: the
// long-lived part is the coordinator.
struct RichTextEditor
{
    class Coordinator;

    QUuid noteID;
    QString text;
    // Loaded once and never reloaded; its font size changes are not persisted.
    bool isDormant = false;
    bool suppressScrollerPresentation = false;
    std::optional<QByteArray> richTextData;   // the older RTF form
    std::optional<QByteArray> richTextDataV2; // the serialised RTFD package
    QString textColorHex = QStringLiteral("000000");
    std::optional<QString> legacyAutomaticTextColorHex;
    std::optional<QString> notePaperHex;
    double textOpacity = 1;
    std::optional<QStringList> rainbowTextHexes;
    bool isChecklist = false;
    bool isBulletList = false;
    double fontSize = 18;
    NoteFontStyle fontStyle = NoteFontStyle::System;
    NoteFontChoice fontChoice = NoteFontChoice::systemDefault();
    bool defaultBold = false;
    bool defaultItalic = false;
    bool defaultUnderline = false;

    std::function<void(const QString &text, const std::optional<QByteArray> &richTextData,
                       const std::optional<QByteArray> &richTextDataV2)>
        onContentChange;
    std::function<void(const NoteFormattingState &)> onFormattingStateChange;
    // Links of the program's own "mirvo" scheme clicked in the text.
    std::function<void(const QUrl &)> onLinkActivated;
    // Opens every other link clicked in the text; without one they stay closed.
    LinkOpener *linkOpener = nullptr;

    // One persistence at once: the text, and each list only when it changed. When set it is
    // called in place of the single callbacks, so the record takes one update.
    struct Changes
    {
        QString text;
        std::optional<QByteArray> richTextData;
        std::optional<QByteArray> richTextDataV2;
        std::optional<QList<LiveCalc>> liveCalcs;
        std::optional<QList<FontRun>> fontRuns;
        std::optional<QList<HeadingRun>> headingRuns;
        std::optional<QList<TextReminderAnchorPosition>> textReminderAnchorPositions;
        std::optional<QList<InlineKeyword>> inlineKeywords;
        // How long the editor held these back after the last change before handing them on.
        double typingPauseSeconds = 0;
    };
    std::function<void(const Changes &)> onChanges;

    QList<LiveCalc> liveCalcs;
    std::function<void(const QList<LiveCalc> &)> onLiveCalcsChange;
    QList<FontRun> fontRuns;
    std::function<void(const QList<FontRun> &)> onFontRunsChange;
    std::optional<QList<HeadingRun>> headingRuns;
    std::function<void(const QList<HeadingRun> &)> onHeadingRunsChange;
    QList<TextReminderAnchorPosition> textReminderAnchorPositions;
    std::function<void(const QList<TextReminderAnchorPosition> &)>
        onTextReminderAnchorPositionsChange;
    QList<InlineKeyword> inlineKeywords;
    std::function<void(const QList<InlineKeyword> &)> onInlineKeywordsChange;
    // The text view's checklist controller holds them; a change the user makes comes back whole.
    QList<InlineFootnote> inlineFootnotes;
    std::function<void(const QList<InlineFootnote> &)> onFootnotesChange;
    // The file chips in the text; the text view's chip controller reports a changed list here,
    // and finds the chips' stored files through the resolver.
    QList<FileAttachment> fileAttachments;
    std::function<void(const QList<FileAttachment> &)> onFileAttachmentsChange;
    std::function<QString(const QUuid &id, const QString &fileExtension)> fileAttachmentSidecarURL;
    QList<InlineChecklist> inlineChecklists;
    std::function<void(const QList<InlineChecklist> &)> onInlineChecklistsChange;
    // The ratings' and tallies' controllers report their lists here, at most once per turn.
    QList<InlineRating> inlineRatings;
    std::function<void(const QList<InlineRating> &)> onInlineRatingsChange;
    QList<InlineTally> inlineTallies;
    std::function<void(const QList<InlineTally> &)> onInlineTalliesChange;
    // The blocks shown as cards in the text; the code block controller reports its list here,
    // at most once per turn.
    QList<CodeSnippet> codeBlocks;
    std::function<void(const QList<CodeSnippet> &)> onCodeBlocksChange;

    // The note's floating objects: the text view's host takes every kind's list from it.
    std::shared_ptr<const NoteRecord> floatingObjects;
    // One change of one kind's list, as a mutation of the record: one store update each.
    std::function<void(const std::function<void(NoteRecord &)> &)> onFloatingObjectsChange;
    // What a note reference shows of the note it points to; unset knows nothing.
    std::function<std::optional<FloatingNoteReferenceInfo>(const QUuid &noteID)>
        floatingNoteReferenceInfoResolver;
    // Opening the note an embed stands for, and renaming it from the embed.
    std::function<void(const QUuid &noteID)> floatingNoteReferenceOpenHandler;
    std::function<void(const QUuid &noteID, const QString &title)>
        floatingNoteReferenceRenameHandler;
    // A focus timer of the note ran out; unset, nothing comes forward.
    std::function<void()> onFloatingFocusTimerFinish;
    // The alpha of the floating objects that follow the note's opacity.
    double codeBlockOpacity = 1;

    ImagePlacement imagePlacement = ImagePlacement::Inline;
    bool cleanLinksEnabled = true;
    bool smartCalcEnabled = true;
    bool slashCommandsEnabled = true;
    bool markdownShortcutsEnabled = true;
    bool coloredScrollerEnabled = true;

    // While the note's stack is dragged the editor takes no new values; unset, it never is.
    std::function<bool()> isStackBeingDragged;

    // The embedded title strip: shown only with a title and both its change and submit
    // actions; an absent action hides what would call it.
    std::optional<QString> scrollingTitle;
    std::function<void(const QString &)> scrollingTitleOnChange;
    std::function<void()> scrollingTitleOnSubmit;
    std::optional<QFont> scrollingTitleFont;
    std::optional<QColor> scrollingTitleColor;
    std::optional<QColor> scrollingTitleCloseColor;
    TitleAlignment scrollingTitleAlignment = TitleAlignment::Center;
    bool scrollingTitleIsDividerHidden = false;
    std::optional<QString> scrollingTitleDividerHex;
    std::function<void()> scrollingTitleOnHideTitle;
    std::function<void(TitleAlignment)> scrollingTitleOnSetAlignment;
    std::function<void()> scrollingTitleOnToggleDivider;
    bool scrollingTitleIsRainbow = false;
    std::optional<QList<QColor>> scrollingTitleRainbowPalette;
    bool scrollingTitleAlwaysShown = false;
    std::function<void()> scrollingTitleOnToggleAlwaysShown;
    std::optional<QString> scrollingTitleBackdropHex;
    double scrollingTitleBackdropOpacity = 1;
    bool scrollingTitleIsLocked = false;
    bool scrollingTitleHasReminders = false;
    bool scrollingTitleIsPinned = false;
    std::function<void()> scrollingTitleOnTogglePin;
    std::function<void()> scrollingTitleOnSetReminder;
    double scrollingTitleRightReserved = 0;
    bool scrollingTitleBadgesOnLeft = false;
    bool scrollingTitleReturnArrowOnCloseEdge = false;
    CloseButtonXStyle scrollingTitleCloseButtonXStyle = CloseButtonXStyle::Classic;
    std::function<void()> scrollingTitleOnLock;
    std::function<void()> scrollingTitleOnRemoveLock;
    std::function<void()> scrollingTitleOnDelete;
    std::function<void()> scrollingTitleOnClose;
    std::function<void()> scrollingTitleOnShowFromHidden;
    // An accessory beside the embedded title: given the one shown now (none at first), the one
    // to show, which may be the same one brought up to date. Unset, none is shown.
    std::function<QWidget *(QWidget *shown)> titleAccessory;

    // The record's content fields: text, rich text, list modes, font, runs, anchors, keywords.
    // Colours, callbacks and switches stay as they are.
    void setContent(const NoteRecord &record);
};
