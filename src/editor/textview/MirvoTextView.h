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

class AttachmentIntake;
class AttachmentIntakeServices;
class ContactPhotos;
class DeletionKeys;
class EmbeddedTitleBand;
class FileAttachmentController;
class FloatingKeyNavigation;
class FloatingObjectHost;
class FloatingObjectInserter;
class FloatingObjectViews;
class FloatingQuickLook;
class FloatingSelection;
class FontCommands;
class FootnoteController;
class HeadingRules;
class InlineChecklistHost;
class InlineCodeBlocks;
class InlineHexColorSwatchController;
class InlineItems;
class KeywordPills;
class LinkOpener;
class ListEditing;
class MarkdownShortcutTyping;
class MirvoTextViewMutationObserver;
class NoteDocumentLayout;
struct NoteFormattingState;
class NoteTextColours;
class NoteTextDefaults;
class NoteTitleStrip;
class NoteUndo;
class PasteChain;
class PointerButtons;
class RedactionReveal;
class RememberedSelection;
class ReminderAnchorMarks;
class Scheduler;
class SmartCalcEdits;
class SmartCalcSwitch;
class TextCaret;
class TextClipboard;
class TextContentHeight;
class TextContextMenus;
class TextDrops;
class TextFlow;
class TextGeometry;
class TextInsertions;
class TextLayers;
class TextLinks;
class TextScrollGuard;
class TextViewCursor;
class TextViewFootnoteSource;
class TitleStripForObjects;
class TypingAttributes;
class WindowDragZone;
class QKeyEvent;
class QMouseEvent;
class QScrollArea;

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
    // After the whole content was replaced: the layout settings the document keeps go back.
    void documentReplaced();
    // Marks a range with an attribute as part of loading or restyling, not as an edit.
    void applyAttributeQuietly(const TextRange &range, TextAttribute key,
                               const AttributeValue &value);
    // Restyles a range the same way: no content change, no step of its own.
    void restyleQuietly(const TextRange &range,
                        const std::function<void(QTextCharFormat &)> &restyle);
    NoteFormattingState formattingState() const;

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

    // The note's feature switches, as the editor bridge sets them on every update.
    ImagePlacement imagePlacement = ImagePlacement::Inline;
    bool cleanLinksEnabled = true;
    bool slashCommandsEnabled = true;
    bool markdownShortcutsEnabled = true;
    bool disableChecklistToggle = false;
    // Set on the view that edits the default content of new notes: drops and pastes bring in
    // images only, so no contact card is made.
    bool restrictDropsToImagesOnly = false;
    // The squares before colour codes: made by the editor bridge, a child of the view.
    InlineHexColorSwatchController *inlineHexColorSwatchController = nullptr;
    // Where the pointer's button is read while an object's gesture holds its cursor: the
    // system's unless set.
    PointerButtons *pointerButtons = nullptr;

    // The source's plain text over the selection, in the typing style, as typed text lands.
    void insertPlainTextFrom(const QMimeData &source);
    // Brings a just-inserted object with a 12-point margin into sight on the next turn, when
    // the scroll guard allows; nothing once the view or the object's view is gone.
    void revealInsertedObject(const QUuid &id);
    // Intake of dropped and pasted files, folders, images and media. The services give the
    // note around the editor; without them nothing is imported.
    void setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services);
    const std::shared_ptr<AttachmentIntakeServices> &intakeServices() const;

    // The note's own undo history.
    NoteUndo *mirvoUndoManager();
    // The cursor the floating object under the point asks for; none where no object reaches.
    std::optional<Qt::CursorShape> floatingObjectCursorAt(const QPointF &point) const;
    // Opens the footnote's balloon once the command that asked has finished.
    void scheduleFootnoteBalloon(const QUuid &footnoteID);
    FloatingObjectHost &floatingObjectHost() const;
    // Between the two, the objects' wrap and the content height wait, and are worked out once.
    void beginFloatingLayoutBatch();
    void endFloatingLayoutBatch();
    // The top of the line a command was typed on while it runs: what it makes goes there.
    void setFloatingInsertionLine(std::optional<double> top);
    // The opener the note's window lends the objects and file chips; none outside a note.
    LinkOpener *noteLinkOpener() const;
    // Lands what floating objects hold in their views in the records; see FloatingEditPass.
    void finishFloatingObjectEdits(bool ending, bool endLabelEditors);

    // The layout of the note's text, installed with the view; the width object frames are
    // computed against; the bottom of the text in view coordinates.
    NoteDocumentLayout *noteLayout() const;
    double floatingLayoutWidth() const;
    double textBottom() const;
    void invalidateWholeTextLayout();
    QScrollArea *enclosingScrollArea() const;
    // The top of the part of the view the scroll view shows.
    double visibleTop() const;
    // While an input method composes: its text is not yet the note's.
    bool hasMarkedText() const;

    // Commands.
    void selectAll();
    void insertNewline();
    void undo();
    void redo();
    // Formatting edits: the range's attributes change as one named undo step.
    using Restyle = std::function<void(QTextCharFormat &)>;
    bool performFormattingEdit(const TextRange &range, const QString &actionName,
                               const Restyle &restyle);
    // Whether the change under way comes from typing (typed text, a composed character, the
    // deletion keys): the slash palette lives only through such changes.
    bool isHandlingTypedText() const { return m_isHandlingTypedText; }
    // Typed text or a deletion key changed the text: the slash palette's hook, with the typing
    // shortcuts.
    void typedTextDidChange(bool deletion);

    // Colours: the text colour, the paper and the text opacity as the note sets them.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    double noteTextOpacity() const { return m_noteTextOpacity; }
    // A text opacity change of 0.001 or less is stored without a redraw.
    void setNoteTextOpacity(double opacity);
    std::optional<QColor> notePaperColor() const { return m_notePaperColor; }
    void setNotePaperColor(const std::optional<QColor> &color);
    // The colour behind the text where the note has no paper of its own.
    QColor backgroundColor() const;

    // The layout of plain note text, as the bridge keeps it up to date: the base font, its
    // size and the insets.
    double baseFontSize() const { return m_baseFontSize; }
    void setBaseFontSize(double points) { m_baseFontSize = points; }
    QFont baseFont() const;
    void setBaseFont(const QFont &font);
    QSizeF textContainerInset() const { return m_textContainerInset; }
    void setTextContainerInset(QSizeF inset);

    // The view's features, each its own object behind its own header, which tells the rest.
    // In editor/textview/: the caret, the right-click menus, Backspace and Delete, the
    // pointer's hovers and cursor, the scroll guard, insertions and the window drag zone.
    TextCaret &caret() const;
    TextContextMenus &contextMenus() const;
    DeletionKeys &deletionKeys() const;
    TextViewCursor &pointerCursor() const;
    RememberedSelection &rememberedSelection() const;
    TextScrollGuard &scrollGuard() const;
    TextInsertions &textInsertions() const;
    WindowDragZone &windowDragZone() const;
    // In editor/textview/layout/.
    TextContentHeight &textContentHeight() const;
    TextFlow &textFlow() const;
    TextGeometry &textGeometry() const;
    TextLayers &textLayers() const;
    // In editor/formatting/.
    FontCommands &fontCommands() const;
    HeadingRules &headingRules() const;
    ListEditing &listEditing() const;
    MarkdownShortcutTyping &markdownShortcutTyping() const;
    NoteTextDefaults &noteTextDefaults() const;
    RedactionReveal &redactionReveal() const;
    NoteTextColours &textColours() const;
    TypingAttributes &typingAttributes() const;
    // In editor/inline/: checklists, file chips, code and text blocks, ratings and tallies,
    // keyword pills.
    InlineChecklistHost &inlineChecklistHost() const;
    FileAttachmentController &fileAttachmentController() const;
    InlineCodeBlocks &inlineCodeBlocks() const;
    InlineItems &inlineItems() const;
    KeywordPills &keywordPills() const;
    // In editor/floating/.
    FloatingKeyNavigation &floatingKeys() const;
    FloatingObjectViews &floatingObjectViews() const;
    FloatingSelection &floatingSelection() const;
    FloatingObjectInserter &objectInserter() const;
    FloatingQuickLook &quickLook() const;
    // In editor/intake/.
    AttachmentIntake &attachmentIntake() const;
    ContactPhotos &contactPhotos() const;
    TextDrops &textDrops() const;
    // In editor/title/; the strip again as the floating objects reach it.
    EmbeddedTitleBand &embeddedTitleBand() const;
    NoteTitleStrip &titleStrip() const;
    TitleStripForObjects &titleStripForObjects() const;
    // In editor/footnotes/; the same footnotes again as the balloon and the floating objects
    // reach them.
    FootnoteController &footnoteController() const;
    TextViewFootnoteSource &footnoteSource() const;
    // In editor/links/, paste/, clipboard/, reminders/ and smartcalc/.
    TextLinks &textLinks() const;
    PasteChain &pasteChain() const;
    TextClipboard &textClipboard() const;
    ReminderAnchorMarks &reminderAnchorMarks() const;
    SmartCalcSwitch &smartCalc() const;
    SmartCalcEdits &smartCalcEdits() const;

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
