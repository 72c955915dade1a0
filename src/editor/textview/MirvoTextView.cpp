/*
 * Builds and drives the note's text editor on top of QTextEdit, leaving most behaviour to helper
 * objects held in one Rooms struct and reached through accessors. The constructor makes the
 * helpers, then sets layout, font, margins and colours, and only then connects the document's
 * signals, so its own set-up is not taken for editing. A document change runs through
 * documentContentsChanged to didChangeText, which raises a stamp and signals listeners, unless a
 * load, a ProgrammaticChange or a running command holds it back. Caret and selection changes run
 * through cursorMoved. The free functions at the end forward to the view, a few adding a null
 * check or a fallback.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingKeyNavigation.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/floating/FloatingQuickLook.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/MarkdownShortcutTyping.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextColorPanel.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/ContactPhotos.h"
#include "editor/intake/TextDrops.h"
#include "editor/links/TextLinks.h"
#include "editor/paste/PasteChain.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/slash/SlashCommandController.h"
#include "editor/smartcalc/SmartCalcEdits.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/suggest/ReminderSuggestController.h"
#include "editor/textview/DeletionKeys.h"
#include "editor/textview/MirvoTextViewMutationObserver.h"
#include "editor/textview/MirvoTextViewRooms.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/TextContextMenus.h"
#include "editor/textview/TextInsertions.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/TextViewAccessibility.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/WindowDragZone.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/layout/TextContentHeight.h"
#include "editor/textview/layout/TextFlow.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/layout/TextLayers.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewCaret.h"
#include "editor/textview/reach/TextViewClipboard.h"
#include "editor/textview/reach/TextViewCodeBlocks.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewContentHeight.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewFileChips.h"
#include "editor/textview/reach/TextViewFloatingKeys.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewFlow.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewFontCommands.h"
#include "editor/textview/reach/TextViewFootnotes.h"
#include "editor/textview/reach/TextViewInlineChecklists.h"
#include "editor/textview/reach/TextViewInlineItems.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewKeywordPills.h"
#include "editor/textview/reach/TextViewLinks.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewPointerButtons.h"
#include "editor/textview/reach/TextViewPointerCursor.h"
#include "editor/textview/reach/TextViewQuickLook.h"
#include "editor/textview/reach/TextViewRedaction.h"
#include "editor/textview/reach/TextViewRememberedSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewSmartCalc.h"
#include "editor/textview/reach/TextViewSync.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/textview/reach/TextViewTyping.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Logging.h"
#include "platform/desktop/PointPaintDevice.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/input/PointerButtons.h"
#include "platform/process/ProcessEnd.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <array>

// Defined here, where the helpers' headers are included, because a unique_ptr can only destroy a
// complete type.
MirvoTextView::Rooms::Rooms() = default;
MirvoTextView::Rooms::~Rooms() = default;

// Each helper receives the view while later ones are still null, and the accessors dereference
// without a check. A helper whose constructor calls an accessor therefore has to be created after
// the helper it asks for.
MirvoTextView::MirvoTextView(QWidget *parent)
    : QTextEdit(parent), m_scheduler(&Scheduler::main()), m_rooms(std::make_unique<Rooms>())
{
    Rooms &rooms = *m_rooms;
    rooms.embeddedTitleBand = std::make_unique<EmbeddedTitleBand>(*this);
    rooms.typingAttributes = std::make_unique<TypingAttributes>(*this);
    rooms.rememberedSelection = std::make_unique<RememberedSelection>(*this);
    rooms.inlineChecklistHost = std::make_unique<InlineChecklistHost>(*this);
    rooms.textContentHeight = std::make_unique<TextContentHeight>(*this);
    rooms.textFlow = std::make_unique<TextFlow>(*this);
    rooms.noteTextDefaults = std::make_unique<NoteTextDefaults>();
    rooms.fontCommands = std::make_unique<FontCommands>(*this);
    rooms.listEditing = std::make_unique<ListEditing>(*this);
    rooms.headingRules = std::make_unique<HeadingRules>(*this);
    rooms.titleStrip = std::make_unique<NoteTitleStrip>(*this);
    rooms.scrollGuard = std::make_unique<TextScrollGuard>(*this);
    rooms.deletionKeys = std::make_unique<DeletionKeys>(*this);
    rooms.caret = std::make_unique<TextCaret>(*this);
    rooms.redactionReveal = std::make_unique<RedactionReveal>(*this);
    rooms.textLayers = std::make_unique<TextLayers>(*this);
    rooms.textGeometry = std::make_unique<TextGeometry>(*this);
    rooms.cursor = std::make_unique<TextViewCursor>(*this);
    rooms.keywordPills = std::make_unique<KeywordPills>(*this);
    rooms.windowDragZone = std::make_unique<WindowDragZone>(*this);
    rooms.markdownShortcutTyping = std::make_unique<MarkdownShortcutTyping>(*this);
    rooms.contextMenus = std::make_unique<TextContextMenus>(*this);
    rooms.textLinks = std::make_unique<TextLinks>(*this);
    rooms.pasteChain = std::make_unique<PasteChain>(*this);
    rooms.textClipboard = std::make_unique<TextClipboard>(*this);
    rooms.quickLook = std::make_unique<FloatingQuickLook>(*this);
    rooms.objectInserter = std::make_unique<FloatingObjectInserter>(*this);
    rooms.textInsertions = std::make_unique<TextInsertions>(*this);
    rooms.floatingKeys = std::make_unique<FloatingKeyNavigation>(*this);
    rooms.attachmentIntake = std::make_unique<AttachmentIntake>(*this);
    rooms.contactPhotos = std::make_unique<ContactPhotos>(*this);
    // QTextEdit::dropEvent is protected, so the lambda lends it to TextDrops. The qualified call
    // goes straight to Qt's handling and skips virtual dispatch, so it cannot come back round
    // through an override.
    rooms.textDrops = std::make_unique<TextDrops>(
        *this, [this](QDropEvent &event) { QTextEdit::dropEvent(&event); });
    rooms.floatingObjectViews = std::make_unique<FloatingObjectViews>(*this);
    rooms.smartCalcEdits = std::make_unique<SmartCalcEdits>(*this);
    rooms.smartCalc = std::make_unique<SmartCalcSwitch>(*this);
    // Has to come before the documentLayout() connections further down, which attach to whichever
    // layout object the document holds at that moment.
    installNoteLayout();
    // Before anything below asks where a line is: the first layout and measure use the
    // note's font, and no engine opens for Qt's default one.
    setBaseFont(Fonts::system(m_baseFontSize));
    rooms.reminderAnchorMarks = std::make_unique<ReminderAnchorMarks>(*this);
    setFrameShape(QFrame::NoFrame);
    // The view shows no bars of its own. When it sits inside a QScrollArea, visibleTop works out
    // the scrolled position from that area instead.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    setTabChangesFocus(false);
    // The view draws its own caret.
    setCursorWidth(0);
    viewport()->setAutoFillBackground(false);
    // Without tracking, Qt sends move events only while a button is held, and the pointer's shape
    // could not follow a plain hover.
    viewport()->setMouseTracking(true);
    installFloatingObjectHosting();
    TextViewAccessibility::installAccessibleFactory();
    QPalette palette = this->palette();
    // With the viewport not filled and a transparent base, whatever lies behind the view shows
    // through the text area.
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    m_textColor = palette.color(QPalette::Text);
    rooms.textColours = std::make_unique<NoteTextColours>(*this);

    QTextDocument *document = this->document();
    // Setting the document margin rewrites the root frame's margins, so it has to come before
    // setTextContainerInset, which puts the inset into those same margins.
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(ListEditing::listTabWidth);
    document->setDefaultTextOption(option);
    setTextContainerInset(m_textContainerInset);
    // Changing the root frame's format can be recorded by Qt as an undo step. Clearing the stacks
    // gives a new view nothing to undo.
    document->clearUndoRedoStacks();

    // Qt emits contentsChange before contentsChanged, so the counter has already moved when
    // documentContentsChanged runs. It counts loads and quiet restyling too, since string() passes
    // it along with the document and has to tell every state of the text apart.
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                ++m_documentChanges;
                textColours().noteRainbowEdit(position, removed, added);
            });
    connect(document, &QTextDocument::contentsChanged, this,
            &MirvoTextView::documentContentsChanged);
    // This signal belongs to the layout object and not to the document. If the document were given
    // another layout, both of these connections would have to be made again.
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { textContentHeight().updateContentHeight(); });
    // A change of size can move text under a pointer that stays still, and no mouse event would
    // then correct its shape.
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { pointerCursor().refreshCursorAtPointer(); });
    // One drag step can emit both signals, so cursorMoved may run twice for a single move and has
    // to give the same result each time.
    connect(this, &QTextEdit::cursorPositionChanged, this, &MirvoTextView::cursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &MirvoTextView::cursorMoved);
    new ReminderSuggestController(*this);
    new SlashCommandController(*this);
}

// The rooms are freed with this class's members, before QTextEdit's own destructor runs. Whatever
// could still call into them is therefore stopped here, while all the helpers exist.
MirvoTextView::~MirvoTextView()
{
    // The callback is taken out of the member before it runs, so it cannot run a second time if it
    // leads back here, and it still finds a whole view.
    if (const auto teardown = std::exchange(onTeardown, nullptr))
        teardown();
    smartCalc().setSmartCalcEnabled(false);
    // Nothing scheduled outlives the view, and no callback runs while it goes.
    redactionReveal().clearBlackoutRevealState();
    pointerCursor().stopObservingScroll();
    caret().cancelBlink();
    // The free function of the same name tests this callback first, so a late request to flush
    // does nothing.
    flushPendingEditorPersistence = nullptr;
    TextColorPanel::release(*this);
    // The document outlives the rooms by a little, and a change signal during that time would
    // reach helpers already freed.
    disconnect(document(), nullptr, this, nullptr);
    // Freeing a long document block by block takes longer than the whole exit.
    if (ProcessEnd::leavesMemoryToTheExit()) {
        // Without a parent the document is not deleted along with the view's children, so this is
        // right only when the process is ending. Blocking its signals keeps it silent from here
        // on.
        document()->blockSignals(true);
        document()->setParent(nullptr);
    }
}

// Scope guard for changes that are not the user's edits: while one lives, documentContentsChanged
// reports nothing and undo registration is off. The depth is a counter so that guards can nest: it
// goes from 0 to 1, to 2 for an inner guard, then back to 1 and 0, and reporting resumes only at
// 0.
MirvoTextView::ProgrammaticChange::ProgrammaticChange(MirvoTextView &view) : m_view(view)
{
    ++m_view.m_programmaticDepth;
    m_view.mirvoUndoManager()->disableRegistration();
}

MirvoTextView::ProgrammaticChange::~ProgrammaticChange()
{
    m_view.mirvoUndoManager()->enableRegistration();
    --m_view.m_programmaticDepth;
}

// Only the pointer is kept, so the scheduler has to outlive its use by the view. Work already
// posted to the previous scheduler stays there.
void MirvoTextView::setScheduler(Scheduler &scheduler)
{
    m_scheduler = &scheduler;
}

// Seconds as a fraction, so 1500 ms gives 1.5. The clock is monotonic and comes from the
// scheduler, so the value suits measuring intervals, not telling the time of day, and it follows a
// scheduler set with setScheduler.
double MirvoTextView::systemUptime() const
{
    return std::chrono::duration<double>(m_scheduler->clock().monotonicNow().time_since_epoch())
        .count();
}

// Like the other helper accessors, this is const yet returns a mutable helper, because constness
// does not pass through the unique_ptr. The reference is valid only while the view lives, and the
// helper has to exist already.
ReminderAnchorMarks &MirvoTextView::reminderAnchorMarks() const
{
    return *m_rooms->reminderAnchorMarks;
}

TextLinks &MirvoTextView::textLinks() const
{
    return *m_rooms->textLinks;
}

TextContextMenus &MirvoTextView::contextMenus() const
{
    return *m_rooms->contextMenus;
}

void MirvoTextView::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenus().showContextMenu(event);
}

MarkdownShortcutTyping &MirvoTextView::markdownShortcutTyping() const
{
    return *m_rooms->markdownShortcutTyping;
}

RedactionReveal &MirvoTextView::redactionReveal() const
{
    return *m_rooms->redactionReveal;
}

WindowDragZone &MirvoTextView::windowDragZone() const
{
    return *m_rooms->windowDragZone;
}

NoteTitleStrip &MirvoTextView::titleStrip() const
{
    return *m_rooms->titleStrip;
}

TitleStripForObjects &MirvoTextView::titleStripForObjects() const
{
    return m_rooms->titleStrip->forObjects();
}

InlineChecklistHost &MirvoTextView::inlineChecklistHost() const
{
    return *m_rooms->inlineChecklistHost;
}

FileAttachmentController &MirvoTextView::fileAttachmentController() const
{
    return *m_rooms->fileAttachmentController;
}

FootnoteController &MirvoTextView::footnoteController() const
{
    return *m_rooms->footnoteController;
}

TextViewFootnoteSource &MirvoTextView::footnoteSource() const
{
    return *m_rooms->footnoteSource;
}

InlineItems &MirvoTextView::inlineItems() const
{
    return *m_rooms->inlineItems;
}

PasteChain &MirvoTextView::pasteChain() const
{
    return *m_rooms->pasteChain;
}

SmartCalcEdits &MirvoTextView::smartCalcEdits() const
{
    return *m_rooms->smartCalcEdits;
}

NoteTextDefaults &MirvoTextView::noteTextDefaults() const
{
    return *m_rooms->noteTextDefaults;
}

TextContentHeight &MirvoTextView::textContentHeight() const
{
    return *m_rooms->textContentHeight;
}

DeletionKeys &MirvoTextView::deletionKeys() const
{
    return *m_rooms->deletionKeys;
}

TextFlow &MirvoTextView::textFlow() const
{
    return *m_rooms->textFlow;
}

TextGeometry &MirvoTextView::textGeometry() const
{
    return *m_rooms->textGeometry;
}

TextLayers &MirvoTextView::textLayers() const
{
    return *m_rooms->textLayers;
}

TextScrollGuard &MirvoTextView::scrollGuard() const
{
    return *m_rooms->scrollGuard;
}

TextCaret &MirvoTextView::caret() const
{
    return *m_rooms->caret;
}

FontCommands &MirvoTextView::fontCommands() const
{
    return *m_rooms->fontCommands;
}

HeadingRules &MirvoTextView::headingRules() const
{
    return *m_rooms->headingRules;
}

ListEditing &MirvoTextView::listEditing() const
{
    return *m_rooms->listEditing;
}

TextViewCursor &MirvoTextView::pointerCursor() const
{
    return *m_rooms->cursor;
}

FloatingQuickLook &MirvoTextView::quickLook() const
{
    return *m_rooms->quickLook;
}

FloatingKeyNavigation &MirvoTextView::floatingKeys() const
{
    return *m_rooms->floatingKeys;
}

FloatingObjectViews &MirvoTextView::floatingObjectViews() const
{
    return *m_rooms->floatingObjectViews;
}

FloatingObjectInserter &MirvoTextView::objectInserter() const
{
    return *m_rooms->objectInserter;
}

TextInsertions &MirvoTextView::textInsertions() const
{
    return *m_rooms->textInsertions;
}

AttachmentIntake &MirvoTextView::attachmentIntake() const
{
    return *m_rooms->attachmentIntake;
}

ContactPhotos &MirvoTextView::contactPhotos() const
{
    return *m_rooms->contactPhotos;
}

TextDrops &MirvoTextView::textDrops() const
{
    return *m_rooms->textDrops;
}

SmartCalcSwitch &MirvoTextView::smartCalc() const
{
    return *m_rooms->smartCalc;
}

// The pointer is empty until setIntakeServices supplies one. The result is a reference to the
// view's own pointer and changes with it, so a caller that must keep the same services has to copy
// it.
const std::shared_ptr<AttachmentIntakeServices> &MirvoTextView::intakeServices() const
{
    return m_rooms->intakeServices;
}

void MirvoTextView::setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services)
{
    m_rooms->intakeServices = std::move(services);
}

EmbeddedTitleBand &MirvoTextView::embeddedTitleBand() const
{
    return *m_rooms->embeddedTitleBand;
}

RememberedSelection &MirvoTextView::rememberedSelection() const
{
    return *m_rooms->rememberedSelection;
}

TypingAttributes &MirvoTextView::typingAttributes() const
{
    return *m_rooms->typingAttributes;
}

TextClipboard &MirvoTextView::textClipboard() const
{
    return *m_rooms->textClipboard;
}

NoteTextColours &MirvoTextView::textColours() const
{
    return *m_rooms->textColours;
}

// Qt calls this for copy, cut and dragging out of the text, so all three carry the content that
// TextClipboard builds. The caller takes ownership of the result.
QMimeData *MirvoTextView::createMimeDataFromSelection() const
{
    return textClipboard().selectionMimeData();
}

KeywordPills &MirvoTextView::keywordPills() const
{
    return *m_rooms->keywordPills;
}

QString MirvoTextView::string() const
{
    return m_rooms->plainText.text(*document(), m_documentChanges);
}

QString MirvoTextView::string(const TextRange &range) const
{
    return m_rooms->plainText.text(*document(), m_documentChanges, range);
}

qsizetype MirvoTextView::textLength() const
{
    return TextDocumentBridge::length(*document());
}

// The location is the lower end whichever way the selection was made: with the anchor at 9 and the
// caret at 4 the result is location 4, length 5. With no selection the length is 0 and the
// location is the caret.
TextRange MirvoTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    return TextRange{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

// Does part of cursorMoved's work itself, because Qt sends no signal when the cursor ends up where
// it already was.
void MirvoTextView::setSelectedRange(const TextRange &range)
{
    setSelectedRangeQuietly(range);
    // Read back because the range asked for may have been clamped. An empty selection is passed on
    // as nullopt, which leaves nothing remembered.
    const TextRange selected = selectedRange();
    rememberedSelection().remember(selected.length > 0 ? std::optional(selected) : std::nullopt);
    typingAttributes().releaseKeywordException(selected);
}

// Fits the range to the text instead of refusing it. In a text of length 10, location 8 with
// length 5 selects 8 to 10, and location 12 gives a bare caret at 10. Qt's signals are not
// blocked, so cursorMoved still runs when the cursor really changes.
void MirvoTextView::setSelectedRangeQuietly(const TextRange &range)
{
    const qsizetype length = textLength();
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    // The lower bound is the clamped start, so the end can never fall before it, even for a
    // negative length.
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    QTextCursor cursor = textCursor();
    // The anchor goes to the start and the caret to the end, so a selection made backwards loses
    // its direction when it is set again through here.
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Restores what new content can upset: the device the layout measures with, and the margins on the
// root frame.
void MirvoTextView::documentReplaced()
{
    QTextDocument *document = this->document();
    document->documentLayout()->setPaintDevice(&PointPaintDevice::shared());
    const QSizeF inset = m_textContainerInset;
    m_textContainerInset = {};
    // The comparison inside is made against the frame itself, so the margins are written again
    // only if the new content came without them.
    setTextContainerInset(inset);
}

// The lambda holds the key and value by reference, so it must not be stored beyond this call.
void MirvoTextView::applyAttributeQuietly(const TextRange &range, TextAttribute key,
                                          const AttributeValue &value)
{
    restyleQuietly(
        range, [key, &value](QTextCharFormat &format) { TextFormats::set(format, key, value); });
}

// Changes character formats without reporting an edit or registering undo. An unusable range
// leaves the document untouched.
void MirvoTextView::restyleQuietly(const TextRange &range, const Restyle &restyle)
{
    if (!isUsableRange(range))
        return;
    const ProgrammaticChange change(*this);
    QTextCursor cursor(document());
    // The edit block joins the changes to all runs into one, so Qt lays out and signals once
    // rather than once for each run.
    cursor.beginEditBlock();
    restyleRuns(cursor, range, restyle);
    // The block has to end while the guard above still lives, because Qt sends contentsChanged
    // here and it would otherwise count as a user's edit.
    cursor.endEditBlock();
    // SmartCalcEdits is told directly, since textDidChange is not emitted for a quiet change.
    smartCalcEdits().noteEditedBlocks(range);
}

// Held weakly: the view does not keep the observer alive, and a new one replaces the old.
void MirvoTextView::setMutationObserver(std::weak_ptr<MirvoTextViewMutationObserver> observer)
{
    m_mutationObserver = std::move(observer);
}

void MirvoTextView::notifyMutationObserver()
{
    // The lock keeps the observer alive for the length of the call. If it has already gone,
    // nothing is scheduled.
    if (const auto observer = m_mutationObserver.lock())
        observer->scheduleEditorPersistence();
}

// The stamp rises before the signal, so a listener that asks hasUnsyncedContent already sees the
// edit.
void MirvoTextView::didChangeText()
{
    ++m_contentChangeStamp;
    Q_EMIT textDidChange();
}

// Answers whether an edit may go ahead, and changes nothing. Text that is not editable refuses
// every edit.
bool MirvoTextView::shouldChangeText(const TextRange &range, qsizetype replacementLength) const
{
    if (!(textInteractionFlags() & Qt::TextEditable))
        return false;
    // A replacement no longer than what it replaces passes even when the text is already over the
    // limit, so deleting is always possible. Otherwise the resulting length counts: with a limit
    // of 100 and a text of 98, replacing 3 characters with 5 gives 100 and passes, while 6 gives
    // 101 and is refused.
    return replacementLength <= range.length ||
           textLength() - range.length + replacementLength <= characterLimit;
}

// Created on first use and owned by the rooms, so the result is never null and must not be
// deleted.
NoteUndo *MirvoTextView::mirvoUndoManager()
{
    if (!m_rooms->undo) {
        m_rooms->undo = std::make_unique<NoteUndo>();
        // Attached only after the member is set, so a call back to this method from there finds
        // the same object instead of making a second one.
        m_rooms->undo->attachDocument(this);
    }
    return m_rooms->undo.get();
}

// Hides QTextEdit's undo, which is not virtual. A call made through a QTextEdit reference goes to
// Qt's version and not to NoteUndo.
void MirvoTextView::undo()
{
    mirvoUndoManager()->undo();
}

void MirvoTextView::redo()
{
    mirvoUndoManager()->redo();
}

QFont MirvoTextView::baseFont() const
{
    return document()->defaultFont();
}

// Only the size is overridden: a 20 point font given while m_baseFontSize is 14 becomes that font
// at 14 points. Family, weight and the rest are kept.
void MirvoTextView::setBaseFont(const QFont &font)
{
    QFont points = font;
    points.setPointSizeF(m_baseFontSize);
    document()->setDefaultFont(points);
}

// Sets the colour for text without one of its own, through the palette. It hides QTextEdit's
// method of the same name, which would change the format at the cursor instead.
void MirvoTextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette palette = this->palette();
    // All three groups have to match. isBrushSet is asked as well, because a colour merely
    // inherited may be equal now and change later with the parent's palette.
    const bool alreadySet =
        std::ranges::all_of(std::array{QPalette::Active, QPalette::Inactive, QPalette::Disabled},
                            [&](QPalette::ColorGroup group) {
                                return palette.isBrushSet(group, QPalette::Text) &&
                                       palette.color(group, QPalette::Text) == color;
                            });
    // Each palette set goes down to every child of the view.
    if (alreadySet)
        return;
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

// Reads the Window role, since the constructor makes Base transparent.
QColor MirvoTextView::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

// The width serves both left and right and the height both top and bottom, so an inset of 12 by 8
// takes 24 from the width and 16 from the height.
void MirvoTextView::setTextContainerInset(QSizeF inset)
{
    m_textContainerInset = inset;
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // Exact comparison works because the same doubles were written to the frame. Returning here
    // avoids a format change, and with it a new layout, when nothing differs.
    if (format.leftMargin() == inset.width() && format.topMargin() == inset.height() &&
        format.rightMargin() == inset.width() && format.bottomMargin() == inset.height())
        return;
    format.setLeftMargin(inset.width());
    format.setRightMargin(inset.width());
    format.setTopMargin(inset.height());
    format.setBottomMargin(inset.height());
    // A new frame format counts as a document change for Qt, and without the guard moving the
    // margins would be reported as an edit.
    const ProgrammaticChange change(*this);
    root->setFrameFormat(format);
}

// Marks all the text for a new layout at once, but leaves caret and repainting to a later turn,
// when other changes made in this one are in place.
void MirvoTextView::invalidateWholeTextLayout()
{
    document()->markContentsDirty(0, document()->characterCount());
    // A view still being built is laid out and painted whole when it shows: a later turn would
    // only paint the window a second time.
    if (!isVisible())
        return;
    m_scheduler->post(this, [this] {
        // Read when the posted work runs, not when it was posted, so a selection made in between
        // is not undone.
        const TextRange range = selectedRange();
        setSelectedRangeQuietly(range);
        rememberedSelection().remember(range.length > 0 ? std::optional(range) : std::nullopt);
        caret().restartCaretBlink();
        viewport()->update();
    });
}

// The search starts at the parent and goes upward, so the innermost area wins when several are
// nested. The result is null when the view is in none.
QScrollArea *MirvoTextView::enclosingScrollArea() const
{
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(ancestor))
            return area;
    }
    return nullptr;
}

// Gives the view's own coordinate of the first visible line of pixels. Scrolled down by 120, the
// area's top maps to 120. If the view starts 40 below the area's top it maps to -40, which becomes
// 0. Outside a scroll area the result is 0.
double MirvoTextView::visibleTop() const
{
    const QScrollArea *area = enclosingScrollArea();
    if (!area)
        return 0;
    return std::max(0, mapFrom(area->viewport(), QPoint(0, 0)).y());
}

// The held height is released before the test, so loads and quiet restyling drop it too. The two
// depths are counters, and reporting stays off until the outermost change or command has ended.
void MirvoTextView::documentContentsChanged()
{
    // The height objects were granted holds only until the text changes.
    textContentHeight().releaseHeldHeight();
    // Loads and the view's own restyling are not edits; commands report their change once.
    if (m_applyingIncomingContent || m_programmaticDepth > 0 || m_commandDepth > 0)
        return;
    didChangeText();
}

// Works from the current selection and not from a difference, so running twice for one move does
// no harm.
void MirvoTextView::cursorMoved()
{
    floatingSelection().endFloatingSelectAllUnlessAllTextSelected();
    const TextRange selection = selectedRange();
    rememberedSelection().remember(selection.length > 0 ? std::optional(selection) : std::nullopt);
    typingAttributes().releaseKeywordException(selection);
    typingAttributes().followCaret();
    caret().restartCaretBlink();
    scrollGuard().scrollCaretToVisible();
    // The whole viewport is repainted because the view draws the caret itself. Qt's own caret has
    // width 0 and does not cover the old and new places.
    viewport()->update();
    Q_EMIT selectionDidChange();
}

// The order matters: Qt sets the new width, the deferred layout is completed at that width, and
// only then are the content height and the title strip brought up to date from the result.
void MirvoTextView::resizeEvent(QResizeEvent *event)
{
    {
        // Qt sets the new page width and asks for the size around it: a text still deferred is
        // laid out once, at the new width, after it.
        const NoteDocumentLayout::SizeByEstimate estimating(*noteLayout());
        QTextEdit::resizeEvent(event);
    }
    // Has to stay outside the block above, so that the size estimate is over before the real
    // layout is done.
    noteLayout()->endDeferredLayout();
    textContentHeight().updateContentHeight();
    titleStrip().performLayoutPass();
}

// On Show the deferred layout is finished before Qt handles the event, so the first painting finds
// the text laid out.
bool MirvoTextView::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        noteLayout()->endDeferredLayout();
    // The view's own keys win over application shortcuts while it has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Only Control is required, so Shift with Ctrl+Z is claimed as well. Keys not listed fall
        // through to QTextEdit, which claims some editing shortcuts of its own.
        if (modifiers & Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_B:
            case Qt::Key_I:
            case Qt::Key_U:
            case Qt::Key_X:
            case Qt::Key_Z:
            case Qt::Key_Y:
            // The zoom-like keys come in pairs, since the same key can arrive as Equal or Plus,
            // and as Minus or Underscore, depending on Shift and the keyboard layout.
            case Qt::Key_Equal:
            case Qt::Key_Plus:
            case Qt::Key_Minus:
            case Qt::Key_Underscore:
                // Accepting an override does not perform the command. It tells Qt to deliver the
                // key as an ordinary key press to this view instead of triggering a shortcut.
                event->accept();
                return true;
            default:
                break;
            }
        }
    }
    return QTextEdit::event(event);
}

void MirvoTextView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // Scripts driving the program wait for this before typing into the text.
    qCInfo(lcEditor) << "note text took the keyboard";
    caret().revealInsertionIndicator();
}

void MirvoTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    caret().adjustInsertionIndicators();
    // Sent on every loss of focus, including to a popup or another window, so a listener cannot
    // take it to mean that the note is being closed.
    Q_EMIT textDidEndEditing();
}

// The caller owns the view through the pointer even when a parent is given. If the parent is to
// delete it, the caller has to release the pointer first.
std::unique_ptr<QTextEdit> makeNoteTextView(QWidget *parent)
{
    return std::make_unique<MirvoTextView>(parent);
}

// Lets code that knows the class only by name reach its QTextEdit base, a conversion the compiler
// allows only where the full class is known.
QTextEdit &asTextEdit(MirvoTextView &view)
{
    return view;
}

const QTextEdit &asTextEdit(const MirvoTextView &view)
{
    return view;
}

void focusTextView(MirvoTextView &view, Qt::FocusReason reason)
{
    view.setFocus(reason);
}

// A const view still gives a document that can be changed, and changes made to it are reported
// like any other edit unless a guard is active.
QTextDocument &noteDocument(const MirvoTextView &view)
{
    return *view.document();
}

// Gives null both for a null pointer and for a widget of another kind, so callers can pass any
// widget and test the result.
MirvoTextView *asNoteTextView(QWidget *widget)
{
    return qobject_cast<MirvoTextView *>(widget);
}

const MirvoTextView *asNoteTextView(const QWidget *widget)
{
    return qobject_cast<const MirvoTextView *>(widget);
}

// Searches the descendants at all depths but not the root itself. The result is null when there is
// none, and with several it is the first that Qt's search meets.
QWidget *findNoteTextView(const QObject &root)
{
    return root.findChild<MirvoTextView *>();
}

QString noteText(const MirvoTextView &view)
{
    return view.string();
}

QString noteText(const MirvoTextView &view, const TextRange &range)
{
    return view.string(range);
}

qsizetype textLength(const MirvoTextView &view)
{
    return view.textLength();
}

TextRange selectedRange(const MirvoTextView &view)
{
    return view.selectedRange();
}

void setSelectedRange(MirvoTextView &view, const TextRange &range)
{
    view.setSelectedRange(range);
}

void setSelectedRangeQuietly(MirvoTextView &view, const TextRange &range)
{
    view.setSelectedRangeQuietly(range);
}

void notifyMutationObserver(MirvoTextView &view)
{
    view.notifyMutationObserver();
}

bool hasMarkedText(const MirvoTextView &view)
{
    return view.hasMarkedText();
}

// Compares the stamps for inequality. With 5 recorded at the last sync and the stamp now at 7
// there is unsynced content, until 7 is recorded. Quiet changes do not raise the stamp and so do
// not count.
bool hasUnsyncedContent(const MirvoTextView &view)
{
    return view.lastSyncedContentStamp() != view.contentChangeStamp();
}

// Does nothing when no callback is set, which is also the case once the view's destructor has
// cleared it.
void flushPendingEditorPersistence(MirvoTextView &view)
{
    if (view.flushPendingEditorPersistence)
        view.flushPendingEditorPersistence();
}

// For commands whose edits documentContentsChanged held back: one call at the end reports them
// together. After an ordinary edit it would count the change a second time.
void didChangeText(MirvoTextView &view)
{
    view.didChangeText();
}

// Takes a mutable view because the first call may have to create the undo manager.
NoteUndo *noteUndo(MirvoTextView &view)
{
    return view.mirvoUndoManager();
}

NoteDocumentLayout *noteLayout(const MirvoTextView &view)
{
    return view.noteLayout();
}

Scheduler &textViewScheduler(const MirvoTextView &view)
{
    return view.scheduler();
}

// For callers that may have no view: null falls back to the main scheduler, the same one a new
// view starts with.
Scheduler &textViewSchedulerOrMain(const MirvoTextView *view)
{
    return view ? view->scheduler() : Scheduler::main();
}

void setTextViewScheduler(MirvoTextView &view, Scheduler &scheduler)
{
    view.setScheduler(scheduler);
}

double systemUptime(const MirvoTextView &view)
{
    return view.systemUptime();
}

QColor noteTextColor(const MirvoTextView &view)
{
    return view.textColor();
}

std::optional<QColor> notePaperColor(const MirvoTextView &view)
{
    return view.notePaperColor();
}

double noteTextOpacity(const MirvoTextView &view)
{
    return view.noteTextOpacity();
}

double noteBaseFontSize(const MirvoTextView &view)
{
    return view.baseFontSize();
}

QFont noteBaseFont(const MirvoTextView &view)
{
    return view.baseFont();
}

QScrollArea *enclosingScrollArea(const MirvoTextView &view)
{
    return view.enclosingScrollArea();
}

const std::shared_ptr<AttachmentIntakeServices> &intakeServices(const MirvoTextView &view)
{
    return view.intakeServices();
}

void finishFloatingObjectEdits(MirvoTextView &view, bool ending, bool endLabelEditors)
{
    view.finishFloatingObjectEdits(ending, endLabelEditors);
}

TextViewFootnoteSource &footnoteSource(const MirvoTextView &view)
{
    return view.footnoteSource();
}

// Lent buttons win, and without them the system's real state is read. The choice is made on each
// call, so lending takes effect at once.
const PointerButtons &pointerButtons(const MirvoTextView &view)
{
    return view.pointerButtons ? *view.pointerButtons : PointerButtons::system();
}

void setIntakeServices(MirvoTextView &view, std::shared_ptr<AttachmentIntakeServices> services)
{
    view.setIntakeServices(std::move(services));
}

double floatingLayoutWidth(const MirvoTextView &view)
{
    return view.floatingLayoutWidth();
}

QSizeF textContainerInset(const MirvoTextView &view)
{
    return view.textContainerInset();
}

FloatingObjectHost &floatingObjectHost(const MirvoTextView &view)
{
    return view.floatingObjectHost();
}

double visibleTop(const MirvoTextView &view)
{
    return view.visibleTop();
}

void revealInsertedObject(MirvoTextView &view, const QUuid &id)
{
    view.revealInsertedObject(id);
}

TitleStripForObjects &titleStripForObjects(const MirvoTextView &view)
{
    return view.titleStripForObjects();
}

// The view does not own what it is lent, so the object has to outlive its use here. Passing null
// goes back to the system's buttons.
void lendPointerButtons(MirvoTextView &view, PointerButtons *buttons)
{
    view.pointerButtons = buttons;
}

FloatingSelection &floatingSelection(const MirvoTextView &view)
{
    return view.floatingSelection();
}

TextLinks &textLinks(const MirvoTextView &view)
{
    return view.textLinks();
}

FloatingObjectInserter &objectInserter(const MirvoTextView &view)
{
    return view.objectInserter();
}

FloatingObjectViews &floatingObjectViews(const MirvoTextView &view)
{
    return view.floatingObjectViews();
}

void setNoteTextColor(MirvoTextView &view, const QColor &color)
{
    view.setTextColor(color);
}

void setNotePaperColor(MirvoTextView &view, const std::optional<QColor> &color)
{
    view.setNotePaperColor(color);
}

void setNoteTextOpacity(MirvoTextView &view, double opacity)
{
    view.setNoteTextOpacity(opacity);
}

TextClipboard &textClipboard(const MirvoTextView &view)
{
    return view.textClipboard();
}

void typedTextDidChange(MirvoTextView &view, bool deletion)
{
    view.typedTextDidChange(deletion);
}

// To be called once the document's content has been replaced. It puts the margins back without
// reporting an edit.
void documentReplaced(MirvoTextView &view)
{
    view.documentReplaced();
}

InlineChecklistHost &inlineChecklistHost(const MirvoTextView &view)
{
    return view.inlineChecklistHost();
}

SmartCalcSwitch &smartCalc(const MirvoTextView &view)
{
    return view.smartCalc();
}

TextFlow &textFlow(const MirvoTextView &view)
{
    return view.textFlow();
}

RedactionReveal &redactionReveal(const MirvoTextView &view)
{
    return view.redactionReveal();
}

InlineItems &inlineItems(const MirvoTextView &view)
{
    return view.inlineItems();
}

KeywordPills &keywordPills(const MirvoTextView &view)
{
    return view.keywordPills();
}

void selectAll(MirvoTextView &view)
{
    view.selectAll();
}

AttachmentIntake &attachmentIntake(const MirvoTextView &view)
{
    return view.attachmentIntake();
}

NoteTextColours &textColours(const MirvoTextView &view)
{
    return view.textColours();
}

TextViewCursor &pointerCursor(const MirvoTextView &view)
{
    return view.pointerCursor();
}

TextCaret &caret(const MirvoTextView &view)
{
    return view.caret();
}

NoteTitleStrip &titleStrip(const MirvoTextView &view)
{
    return view.titleStrip();
}

EmbeddedTitleBand &embeddedTitleBand(const MirvoTextView &view)
{
    return view.embeddedTitleBand();
}

FloatingKeyNavigation &floatingKeys(const MirvoTextView &view)
{
    return view.floatingKeys();
}

InlineCodeBlocks &inlineCodeBlocks(const MirvoTextView &view)
{
    return view.inlineCodeBlocks();
}

FontCommands &fontCommands(const MirvoTextView &view)
{
    return view.fontCommands();
}

double textBottom(const MirvoTextView &view)
{
    return view.textBottom();
}

RememberedSelection &rememberedSelection(const MirvoTextView &view)
{
    return view.rememberedSelection();
}

FootnoteController &footnoteController(const MirvoTextView &view)
{
    return view.footnoteController();
}

TextContentHeight &textContentHeight(const MirvoTextView &view)
{
    return view.textContentHeight();
}

// Calling again with the same inset leaves the document alone, and a different one moves the text
// without making the note count as edited.
void setTextContainerInset(MirvoTextView &view, QSizeF inset)
{
    view.setTextContainerInset(inset);
}

FloatingQuickLook &quickLook(const MirvoTextView &view)
{
    return view.quickLook();
}

FileAttachmentController &fileAttachmentController(const MirvoTextView &view)
{
    return view.fileAttachmentController();
}
