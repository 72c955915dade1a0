#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QUuid>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QTextEdit>
#include <functional>
#include <memory>
#include <optional>

class AttachmentIntakeServices;
struct NoteFormattingState;
class InlineChecklistHost;
class EmbeddedTitleBand;
class FileAttachmentController;
class FootnoteController;
class TextViewFootnoteSource;
class InlineCodeBlocks;
class InlineHexColorSwatchController;
class KeywordPills;
class LinkOpener;
class RememberedSelection;
class ReminderAnchorMarks;
class FloatingObjectHost;
class MirvoTextViewMutationObserver;
class NoteTitleStrip;
class TitleStripForObjects;
class PointerButtons;
class NoteUndo;
class NoteDocumentLayout;
class InlineItems;
class RedactionReveal;
class WindowDragZone;
class TextContextMenus;
class TextLinks;
class AttachmentIntake;
class ContactPhotos;
class TextDrops;
class QKeyEvent;
class QMouseEvent;
class QScrollArea;
class Scheduler;
class SmartCalcEdits;
class SmartCalcSwitch;
class MarkdownShortcutTyping;
class PasteChain;
class TextClipboard;
class TextInsertions;
class FloatingObjectInserter;
class FloatingKeyNavigation;
class FloatingQuickLook;
class FloatingObjectViews;
class FloatingSelection;
class TextContentHeight;
class TextFlow;
class TextGeometry;
class TextLayers;
class TextScrollGuard;
class TextViewCursor;
class ListEditing;
class HeadingRules;
class DeletionKeys;
class FontCommands;
class TextCaret;
class TypingAttributes;
class NoteTextColours;
class NoteTextDefaults;

// The editing view of one note. Its own scroll bars are off and its height follows its
// content; it sits in the note's scroll view. It draws its own caret and paints in ordered
// layers (under the text, the text clipped out of the title band, over the text), routes the
// editing keys itself (QTextEdit's own undo, copy and paste shortcuts never run) and keeps one
// undo history per note. Text changes made by its own commands count as edits; programmatic
// loads and restyles do not.
class MirvoTextView : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr qsizetype characterLimit = 100000;

    explicit MirvoTextView(QWidget *parent = nullptr);
    ~MirvoTextView() override;

    // Every delay of the view, and the uptime the scroll guard compares with.
    void setScheduler(Scheduler &scheduler);
    Scheduler &scheduler() const { return *m_scheduler; }
    double systemUptime() const;

    // Text. The string is the document's raw text with paragraph ends as "\n", kept until the
    // document changes: rebuilding it costs as much as the text is long.
    QString string() const;
    // The text of a range alone, clamped to the text.
    QString string(const TextRange &range) const;
    qsizetype textLength() const;
    TextRange selectedRange() const;
    // The selection as the user or a command sets it: remembers a non-empty selection for
    // outside formatting commands and ends a keyword typing exception it leaves.
    void setSelectedRange(const TextRange &range);
    // The selection alone, nothing remembered.
    void setSelectedRangeQuietly(const TextRange &range);
    // The selection remembered for formatting commands (editor/textview/RememberedSelection.h).
    RememberedSelection &rememberedSelection() const;
    // After the whole content was replaced: the layout settings the document keeps go back.
    void documentReplaced();
    // Marks a range with an attribute as part of loading or restyling, not as an edit.
    void applyAttributeQuietly(const TextRange &range, TextAttribute key,
                               const AttributeValue &value);
    // Restyles a range the same way: no content change, no step of its own.
    void restyleQuietly(const TextRange &range,
                        const std::function<void(QTextCharFormat &)> &restyle);

    // The handshake with the editor bridge.
    qint64 contentChangeStamp() const { return m_contentChangeStamp; }
    qint64 lastSyncedContentStamp() const { return m_lastSyncedContentStamp; }
    void setLastSyncedContentStamp(qint64 stamp) { m_lastSyncedContentStamp = stamp; }
    std::function<void()> flushPendingEditorPersistence;
    // Runs first when the view is destroyed, while it is still whole.
    std::function<void()> onTeardown;
    void setMutationObserver(std::weak_ptr<MirvoTextViewMutationObserver> observer);
    void notifyMutationObserver();
    bool isApplyingIncomingContent() const { return m_applyingIncomingContent; }
    void setApplyingIncomingContent(bool applying) { m_applyingIncomingContent = applying; }
    // A content change: raises the content stamp and tells the delegate.
    void didChangeText();
    // The change check of every edit the user makes: false at the character limit.
    bool shouldChangeText(const TextRange &range, qsizetype replacementLength) const;
    // The link under a point, opening one, typed links, the link menu and the links' colour
    // (editor/links/TextLinks.h).
    TextLinks &textLinks() const;

    // The note's feature switches, as the editor bridge sets them on every update.
    ImagePlacement imagePlacement = ImagePlacement::Inline;
    bool cleanLinksEnabled = true;
    bool slashCommandsEnabled = true;
    bool markdownShortcutsEnabled = true;
    // The smart calc switch and its controller (editor/smartcalc/SmartCalcSwitch.h).
    SmartCalcSwitch &smartCalc() const;
    // Smart calc's edits of the text: its length check, replacements and several edits as
    // one (editor/smartcalc/SmartCalcEdits.h).
    SmartCalcEdits &smartCalcEdits() const;

    // Right-click menus (editor/textview/TextContextMenus.h).
    TextContextMenus &contextMenus() const;

    // The format the next typed character gets (editor/formatting/TypingAttributes.h).
    TypingAttributes &typingAttributes() const;
    // Templates, dictated text, jots and "Open in New Note" (editor/textview/TextInsertions.h).
    TextInsertions &textInsertions() const;
    NoteFormattingState formattingState() const;

    // Keyword pills (editor/inline/KeywordPills.h).
    KeywordPills &keywordPills();
    const KeywordPills &keywordPills() const;
    // The rects of a range's lines, the character under a point and the selection's hit
    // test (editor/textview/layout/TextGeometry.h).
    TextGeometry &textGeometry() const;
    // The squares before colour codes: made by the editor bridge, a child of the view.
    InlineHexColorSwatchController *inlineHexColorSwatchController = nullptr;

    // Copy, cut and the selection's drag out (editor/clipboard/TextClipboard.h).
    TextClipboard &textClipboard() const;

    // The paste of the clipboard and where its menus go (editor/paste/PasteChain.h).
    PasteChain &pasteChain() const;
    // The source's plain text over the selection, in the typing style, as typed text lands.
    void insertPlainTextFrom(const QMimeData &source);
    // Set on the view that edits the default content of new notes: drops and pastes bring in
    // images only, so no contact card is made.
    bool restrictDropsToImagesOnly = false;
    // Brings a just-inserted object with a 12-point margin into sight on the next turn, when
    // the scroll guard allows; nothing once the view or the object's view is gone.
    void revealInsertedObject(const QUuid &id);

    // Intake of dropped and pasted files, folders, images and media. The services give the
    // note around the editor; without them nothing is imported.
    void setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services);
    const std::shared_ptr<AttachmentIntakeServices> &intakeServices() const;
    // Dropped and pasted files, folders, images and media (editor/intake/AttachmentIntake.h).
    AttachmentIntake &attachmentIntake() const;

    // The road everything dropped on the view takes (editor/intake/TextDrops.h).
    TextDrops &textDrops() const;

    // The photos of the contact cards (editor/intake/ContactPhotos.h).
    ContactPhotos &contactPhotos() const;

    // The note's own undo history.
    NoteUndo *mirvoUndoManager();
    // The note's inline checklists, their clicks and cursor
    // (editor/inline/checklists/InlineChecklistHost.h).
    InlineChecklistHost &inlineChecklistHost() const;
    // The cursor the floating object under the point asks for; none where no object reaches.
    std::optional<Qt::CursorShape> floatingObjectCursorAt(const QPointF &point) const;
    // The note's footnotes and their markers (editor/footnotes), made with the view.
    FootnoteController &footnoteController() const;
    // The note's file chips and their actions (editor/inline/files), made with the view.
    FileAttachmentController &fileAttachmentController() const;
    // The same footnotes as the balloon and the floating objects reach them; closing its
    // balloon lands what was typed in it in the list.
    TextViewFootnoteSource &footnoteSource() const;
    // Opens the footnote's balloon once the command that asked has finished.
    void scheduleFootnoteBalloon(const QUuid &footnoteID);

    // Floating objects.
    FloatingObjectHost &floatingObjectHost() const;
    // The code and text block cards and their colours (editor/inline/InlineCodeBlocks.h).
    InlineCodeBlocks &inlineCodeBlocks() const;
    // Between the two, the objects' wrap and the content height wait, and are worked out once.
    void beginFloatingLayoutBatch();
    void endFloatingLayoutBatch();
    // The top of the line a command was typed on while it runs: what it makes goes there.
    void setFloatingInsertionLine(std::optional<double> top);
    // The opener the note's window lends the objects and file chips; none outside a note.
    LinkOpener *noteLinkOpener() const;
    // The insert commands' new objects and the text boxes behind the text
    // (editor/floating/FloatingObjectInserter.h).
    FloatingObjectInserter &objectInserter() const;
    // Text reminders: their marks, highlights and orphans (editor/reminders/ReminderAnchorMarks.h).
    ReminderAnchorMarks &reminderAnchorMarks() const;
    // Quick Look of the selected floating object (editor/floating/FloatingQuickLook.h).
    FloatingQuickLook &quickLook() const;
    // The floating objects' selection, their deletion and the reminders they carry
    // (editor/floating/FloatingSelection.h).
    FloatingSelection &floatingSelection() const;
    // Keyboard access to the floating objects (editor/floating/FloatingKeyNavigation.h).
    FloatingKeyNavigation &floatingKeys() const;
    // Lands what floating objects hold in their views in the records; see FloatingEditPass.
    void finishFloatingObjectEdits(bool ending, bool endLabelEditors);

    // The layout of the note's text, installed with the view; the width object frames are
    // computed against; the bottom of the text in view coordinates.
    NoteDocumentLayout *noteLayout() const;
    double floatingLayoutWidth() const;
    double textBottom() const;
    // The text's wrap around floating objects (editor/textview/layout/TextFlow.h).
    TextFlow &textFlow() const;
    // The view's height from its text and the room its objects need
    // (editor/textview/layout/TextContentHeight.h).
    TextContentHeight &textContentHeight() const;

    // Headings: their levels, the heading command and the rules around deletions
    // (editor/formatting/HeadingRules.h).
    HeadingRules &headingRules() const;
    // While an input method composes: its text is not yet the note's.
    bool hasMarkedText() const;

    // Commands; Backspace and Delete (editor/textview/DeletionKeys.h).
    DeletionKeys &deletionKeys() const;
    void selectAll();
    void insertNewline();
    void undo();
    void redo();

    // Formatting edits: the range's attributes change as one named undo step.
    using Restyle = std::function<void(QTextCharFormat &)>;
    bool performFormattingEdit(const TextRange &range, const QString &actionName,
                               const Restyle &restyle);
    // Bold, italic, underline, text sizes and font choices (editor/formatting/FontCommands.h).
    FontCommands &fontCommands() const;

    // Redaction and its reveal (editor/formatting/RedactionReveal.h).
    RedactionReveal &redactionReveal() const;

    // Colours: the text colour, the paper and the text opacity as the note sets them; the
    // colour commands, the rainbow, the caret's and the find bar's colours
    // (editor/formatting/NoteTextColours.h).
    QColor textColor() const { return m_textColor; }
    NoteTextColours &textColours() const;
    double noteTextOpacity() const { return m_noteTextOpacity; }
    // A text opacity change of 0.001 or less is stored without a redraw.
    void setNoteTextOpacity(double opacity);
    std::optional<QColor> notePaperColor() const { return m_notePaperColor; }
    void setNotePaperColor(const std::optional<QColor> &color);
    // The colour behind the text where the note has no paper of its own.
    QColor backgroundColor() const;

    // Lists, their keys and commands (editor/formatting/ListEditing.h).
    ListEditing &listEditing() const;

    // Markdown typed at the caret (editor/formatting/MarkdownShortcutTyping.h); the note's
    // setting switches it off (markdownShortcutsEnabled).
    MarkdownShortcutTyping &markdownShortcutTyping() const;
    // Whether the change under way comes from typing (typed text, a composed character, the
    // deletion keys): the slash palette lives only through such changes.
    bool isHandlingTypedText() const { return m_isHandlingTypedText; }
    // Typed text or a deletion key changed the text: the slash palette's hook, with the typing
    // shortcuts.
    void typedTextDidChange(bool deletion);

    // Note settings the bridge keeps up to date.
    double baseFontSize() const { return m_baseFontSize; }
    void setBaseFontSize(double points) { m_baseFontSize = points; }
    // Bold and italic base font, the text sizes' scale and the list modes
    // (editor/formatting/NoteTextDefaults.h).
    NoteTextDefaults &noteTextDefaults() const;
    bool disableChecklistToggle = false;
    // The layout of plain note text: the base font, the text colour and insets.
    QFont baseFont() const;
    void setBaseFont(const QFont &font);
    void setTextColor(const QColor &color);
    QSizeF textContainerInset() const { return m_textContainerInset; }
    void setTextContainerInset(QSizeF inset);

    // The band the embedded title takes and the first line's headroom
    // (editor/title/EmbeddedTitleBand.h).
    EmbeddedTitleBand &embeddedTitleBand() const;
    // The embedded title, its close button and its menus (editor/title/NoteTitleStrip.h).
    NoteTitleStrip &titleStrip() const;
    // The strip as the floating objects reach it (editor/title/TitleStripForObjects.h).
    TitleStripForObjects &titleStripForObjects() const;
    void invalidateWholeTextLayout();

    // Programmatic scrolling and its guard (editor/textview/TextScrollGuard.h).
    TextScrollGuard &scrollGuard() const;
    QScrollArea *enclosingScrollArea() const;
    // The top of the part of the view the scroll view shows.
    double visibleTop() const;

    // The caret the view draws, its blink and placement (editor/textview/TextCaret.h).
    TextCaret &caret() const;

    // The floating objects' views: their listing, alpha and extents, the image views of an
    // export, what assistive technology finds and how they follow the embedded title
    // (editor/floating/FloatingObjectViews.h).
    FloatingObjectViews &floatingObjectViews() const;

    // The painters of the layers around the text (editor/textview/layout/TextLayers.h).
    TextLayers &textLayers() const;
    // A press in the window drag zone is the note's chrome (editor/textview/WindowDragZone.h).
    WindowDragZone &windowDragZone() const;

    // The hovers, the cursor and the press hit tests (editor/textview/TextViewCursor.h).
    TextViewCursor &pointerCursor() const;
    // Stacks tell where a member's band and sort badge are; none for a note in no stack or
    // peeked out of it. Until stacks exist nothing answers.
    struct StackMembership
    {
        std::optional<double> titleBandHeight;
        double memberStripHeight = 0;
        bool customSort = false;
        bool columnHead = false;
    };
    std::function<std::optional<StackMembership>()> stackMembership;
    // Where the pointer's button is read while an object's gesture holds its cursor: the
    // system's unless set.
    PointerButtons *pointerButtons = nullptr;

    // Star ratings and tallies in the text (editor/inline/InlineItems.h).
    InlineItems &inlineItems() const;

Q_SIGNALS:
    // The delegate's notifications.
    void textDidChange();
    void textDidEndEditing();
    void selectionDidChange();
    // "Open in New Note" was chosen for a non-empty selection.
    void openSelectionInNewNoteRequested();
    // The find bar's colours changed: the paper, or the theme the bridge set.
    void findBarThemeChanged();
    // A contact card's avatar gained or lost the drop highlight: its card redraws.
    void avatarDropHighlightChanged(const QUuid &cardID, bool highlighted);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    // The edit scopes (MirvoTextViewScopes.h) and primitives the view's features edit through.
    // While alive, document changes are the view's own restyling: no content change, no step
    // of their own in the history.
    class ProgrammaticChange;
    // While alive, document changes are reported once, by the command that makes them.
    class CommandChange;
    // Gives every run of the range its restyled format, inside the cursor's edit block.
    void restyleRuns(QTextCursor &cursor, const TextRange &range, const Restyle &restyle);
    // Counts every change of the document, the view's own restyling included.
    quint64 documentChanges() const { return m_documentChanges; }
    // Whether the range is non-empty and lies within the text.
    bool isUsableRange(const TextRange &range) const;

private:
    struct Rooms;
    void installNoteLayout();
    void installInlineItems();
    // The code and text block cards' handler, last of the inline items' (objects/code/).
    void installCodeBlockCards();
    // The floating objects' host, the footnote source and the hit router, made with the view.
    void installFloatingObjectHosting();
    void documentContentsChanged();
    void cursorMoved();
    bool routeKey(QKeyEvent *event);
    bool insertTypedText(const QString &text);

    Scheduler *m_scheduler;
    std::weak_ptr<MirvoTextViewMutationObserver> m_mutationObserver;

    qint64 m_contentChangeStamp = 0;
    quint64 m_documentChanges = 0;
    qint64 m_lastSyncedContentStamp = -1;
    bool m_applyingIncomingContent = false;
    int m_programmaticDepth = 0;
    bool m_isHandlingTypedText = false;
    int m_commandDepth = 0;

    double m_baseFontSize = 18;
    QColor m_textColor;
    double m_noteTextOpacity = 1;
    std::optional<QColor> m_notePaperColor;
    QSizeF m_textContainerInset{21, 10};

    std::optional<qsizetype> m_pressedChecklistLine;

    // Last, so the rooms go first, while the view's own state is still whole
    // (MirvoTextViewRooms.h).
    std::unique_ptr<Rooms> m_rooms;
};
