#pragma once

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/PlainTextCache.h"

#include <memory>

class FloatingHitRouter;

// The view's features, each in its own object. They go in the reverse of this order, so a
// room below still finds those above it whole; the view's own files alone see this.
struct MirvoTextView::Rooms
{
    Rooms();
    ~Rooms();
    Rooms(const Rooms &) = delete;
    Rooms &operator=(const Rooms &) = delete;

    std::unique_ptr<NoteUndo> undo;
    // The view's own state, which every other room may still read as it goes.
    PlainTextCache plainText;
    std::unique_ptr<EmbeddedTitleBand> embeddedTitleBand;
    std::unique_ptr<TypingAttributes> typingAttributes;
    std::unique_ptr<RememberedSelection> rememberedSelection;
    std::unique_ptr<InlineChecklistHost> inlineChecklistHost;
    std::unique_ptr<FootnoteController> footnoteController;
    // After the controller, so it goes first and can still commit an open balloon.
    std::unique_ptr<TextViewFootnoteSource> footnoteSource;
    FloatingObjectHost *floatingObjectHost = nullptr; // a child, made with the view
    FloatingHitRouter *hitRouter = nullptr;           // the viewport's child
    FloatingSelection *floatingSelection = nullptr;   // a child, made with the host
    std::unique_ptr<ReminderAnchorMarks> reminderAnchorMarks;
    std::unique_ptr<TextContentHeight> textContentHeight;
    std::unique_ptr<TextFlow> textFlow;
    std::unique_ptr<NoteTextDefaults> noteTextDefaults;
    std::unique_ptr<FontCommands> fontCommands;
    std::unique_ptr<ListEditing> listEditing;
    std::unique_ptr<HeadingRules> headingRules;
    std::unique_ptr<NoteTextColours> textColours;
    std::unique_ptr<NoteTitleStrip> titleStrip;
    std::unique_ptr<TextScrollGuard> scrollGuard;
    std::unique_ptr<DeletionKeys> deletionKeys;
    std::unique_ptr<TextCaret> caret;
    std::unique_ptr<RedactionReveal> redactionReveal;
    std::unique_ptr<TextLayers> textLayers;
    std::unique_ptr<TextGeometry> textGeometry;
    std::unique_ptr<TextViewCursor> cursor;
    std::unique_ptr<KeywordPills> keywordPills;
    std::unique_ptr<WindowDragZone> windowDragZone;
    std::unique_ptr<MarkdownShortcutTyping> markdownShortcutTyping;
    std::unique_ptr<TextContextMenus> contextMenus;
    std::unique_ptr<TextLinks> textLinks;
    std::unique_ptr<PasteChain> pasteChain;
    std::unique_ptr<TextClipboard> textClipboard;
    std::unique_ptr<FloatingQuickLook> quickLook;
    std::unique_ptr<FloatingObjectInserter> objectInserter;
    std::unique_ptr<TextInsertions> textInsertions;
    std::unique_ptr<FloatingKeyNavigation> floatingKeys;
    std::unique_ptr<AttachmentIntake> attachmentIntake;
    std::unique_ptr<ContactPhotos> contactPhotos;
    std::unique_ptr<TextDrops> textDrops;
    std::unique_ptr<FloatingObjectViews> floatingObjectViews;
    std::shared_ptr<AttachmentIntakeServices> intakeServices;
    std::unique_ptr<InlineItems> inlineItems;
    std::unique_ptr<FileAttachmentController> fileAttachmentController;
    std::unique_ptr<SmartCalcEdits> smartCalcEdits;
    // Last, so it goes first: its ghosts and animations still find the view whole.
    std::unique_ptr<SmartCalcSwitch> smartCalc;
};
