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
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/TextCaret.h"
#include "editor/textview/layout/TextContentHeight.h"
#include "editor/textview/TextContextMenus.h"
#include "editor/textview/layout/TextFlow.h"
#include "editor/textview/layout/TextGeometry.h"
#include "editor/textview/TextInsertions.h"
#include "editor/textview/layout/TextLayers.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/TextViewAccessibility.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/WindowDragZone.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Logging.h"
#include "platform/desktop/PointPaintDevice.h"
#include "platform/desktop/fonts/Fonts.h"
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

MirvoTextView::MirvoTextView(QWidget *parent)
    : QTextEdit(parent), m_scheduler(&Scheduler::main()),
      m_inlineChecklistHost(std::make_unique<InlineChecklistHost>(*this)),
      m_textContentHeight(std::make_unique<TextContentHeight>(*this)),
      m_textFlow(std::make_unique<TextFlow>(*this)),
      m_noteTextDefaults(std::make_unique<NoteTextDefaults>()),
      m_fontCommands(std::make_unique<FontCommands>(*this)),
      m_listEditing(std::make_unique<ListEditing>(*this)),
      m_headingRules(std::make_unique<HeadingRules>(*this)),
      m_titleStrip(std::make_unique<NoteTitleStrip>(*this)),
      m_scrollGuard(std::make_unique<TextScrollGuard>(*this)),
      m_deletionKeys(std::make_unique<DeletionKeys>(*this)),
      m_caret(std::make_unique<TextCaret>(*this)),
      m_redactionReveal(std::make_unique<RedactionReveal>(*this)),
      m_textLayers(std::make_unique<TextLayers>(*this)),
      m_textGeometry(std::make_unique<TextGeometry>(*this)),
      m_cursor(std::make_unique<TextViewCursor>(*this)),
      m_keywordPills(std::make_unique<KeywordPills>(*this)),
      m_windowDragZone(std::make_unique<WindowDragZone>(*this)),
      m_markdownShortcutTyping(std::make_unique<MarkdownShortcutTyping>(*this)),
      m_contextMenus(std::make_unique<TextContextMenus>(*this)),
      m_textLinks(std::make_unique<TextLinks>(*this)),
      m_pasteChain(std::make_unique<PasteChain>(*this)),
      m_textClipboard(std::make_unique<TextClipboard>(*this)),
      m_quickLook(std::make_unique<FloatingQuickLook>(*this)),
      m_objectInserter(std::make_unique<FloatingObjectInserter>(*this)),
      m_textInsertions(std::make_unique<TextInsertions>(*this)),
      m_floatingKeys(std::make_unique<FloatingKeyNavigation>(*this)),
      m_attachmentIntake(std::make_unique<AttachmentIntake>(*this)),
      m_contactPhotos(std::make_unique<ContactPhotos>(*this)),
      m_textDrops(std::make_unique<TextDrops>(
          *this, [this](QDropEvent &event) { QTextEdit::dropEvent(&event); })),
      m_floatingObjectViews(std::make_unique<FloatingObjectViews>(*this)),
      m_smartCalcEdits(std::make_unique<SmartCalcEdits>(*this)),
      m_smartCalc(std::make_unique<SmartCalcSwitch>(*this))
{
    installNoteLayout();
    m_reminderAnchorMarks = std::make_unique<ReminderAnchorMarks>(*this);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    setTabChangesFocus(false);
    // The view draws its own caret.
    setCursorWidth(0);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    installFloatingObjectHosting();
    TextViewAccessibility::installAccessibleFactory();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    m_textColor = palette.color(QPalette::Text);
    m_textColours = std::make_unique<NoteTextColours>(*this);

    QTextDocument *document = this->document();
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(ListEditing::listTabWidth);
    document->setDefaultTextOption(option);
    document->documentLayout()->setPaintDevice(&PointPaintDevice::shared());
    setBaseFont(Fonts::system(m_baseFontSize));
    setTextContainerInset(m_textContainerInset);
    document->clearUndoRedoStacks();

    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                ++m_documentChanges;
                m_textColours->noteRainbowEdit(position, removed, added);
            });
    connect(document, &QTextDocument::contentsChanged, this,
            &MirvoTextView::documentContentsChanged);
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { m_textContentHeight->updateContentHeight(); });
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { m_cursor->refreshCursorAtPointer(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &MirvoTextView::cursorMoved);
    connect(this, &QTextEdit::selectionChanged, this, &MirvoTextView::cursorMoved);
    new ReminderSuggestController(*this);
    new SlashCommandController(*this);
}

MirvoTextView::~MirvoTextView()
{
    if (const auto teardown = std::exchange(onTeardown, nullptr))
        teardown();
    m_smartCalc->setSmartCalcEnabled(false);
    // Nothing scheduled outlives the view, and no callback runs while it goes.
    m_redactionReveal->clearBlackoutRevealState();
    m_cursor->stopObservingScroll();
    m_caret->cancelBlink();
    flushPendingEditorPersistence = nullptr;
    TextColorPanel::release(*this);
    disconnect(document(), nullptr, this, nullptr);
    // Freeing a long document block by block takes longer than the whole exit.
    if (ProcessEnd::leavesMemoryToTheExit()) {
        document()->blockSignals(true);
        document()->setParent(nullptr);
    }
}

void MirvoTextView::setScheduler(Scheduler &scheduler)
{
    m_scheduler = &scheduler;
}

double MirvoTextView::systemUptime() const
{
    return std::chrono::duration<double>(m_scheduler->clock().monotonicNow().time_since_epoch())
        .count();
}

ReminderAnchorMarks &MirvoTextView::reminderAnchorMarks() const
{
    return *m_reminderAnchorMarks;
}

TextLinks &MirvoTextView::textLinks() const
{
    return *m_textLinks;
}

TextContextMenus &MirvoTextView::contextMenus() const
{
    return *m_contextMenus;
}

void MirvoTextView::contextMenuEvent(QContextMenuEvent *event)
{
    m_contextMenus->showContextMenu(event);
}

MarkdownShortcutTyping &MirvoTextView::markdownShortcutTyping() const
{
    return *m_markdownShortcutTyping;
}

RedactionReveal &MirvoTextView::redactionReveal() const
{
    return *m_redactionReveal;
}

WindowDragZone &MirvoTextView::windowDragZone() const
{
    return *m_windowDragZone;
}

NoteTitleStrip &MirvoTextView::titleStrip() const
{
    return *m_titleStrip;
}

TitleStripForObjects &MirvoTextView::titleStripForObjects() const
{
    return *m_titleStrip;
}

InlineChecklistHost &MirvoTextView::inlineChecklistHost() const
{
    return *m_inlineChecklistHost;
}

FileAttachmentController &MirvoTextView::fileAttachmentController() const
{
    return *m_fileAttachmentController;
}

TextViewFootnoteSource &MirvoTextView::footnoteSource() const
{
    return *m_footnoteSource;
}

InlineItems &MirvoTextView::inlineItems() const
{
    return *m_inlineItems;
}

PasteChain &MirvoTextView::pasteChain() const
{
    return *m_pasteChain;
}

SmartCalcEdits &MirvoTextView::smartCalcEdits() const
{
    return *m_smartCalcEdits;
}

NoteTextDefaults &MirvoTextView::noteTextDefaults() const
{
    return *m_noteTextDefaults;
}

TextContentHeight &MirvoTextView::textContentHeight() const
{
    return *m_textContentHeight;
}

DeletionKeys &MirvoTextView::deletionKeys() const
{
    return *m_deletionKeys;
}

TextFlow &MirvoTextView::textFlow() const
{
    return *m_textFlow;
}

TextGeometry &MirvoTextView::textGeometry() const
{
    return *m_textGeometry;
}

TextLayers &MirvoTextView::textLayers() const
{
    return *m_textLayers;
}

TextScrollGuard &MirvoTextView::scrollGuard() const
{
    return *m_scrollGuard;
}

TextCaret &MirvoTextView::caret() const
{
    return *m_caret;
}

FontCommands &MirvoTextView::fontCommands() const
{
    return *m_fontCommands;
}

HeadingRules &MirvoTextView::headingRules() const
{
    return *m_headingRules;
}

ListEditing &MirvoTextView::listEditing() const
{
    return *m_listEditing;
}

TextViewCursor &MirvoTextView::pointerCursor() const
{
    return *m_cursor;
}

FloatingQuickLook &MirvoTextView::quickLook() const
{
    return *m_quickLook;
}

FloatingKeyNavigation &MirvoTextView::floatingKeys() const
{
    return *m_floatingKeys;
}

FloatingObjectViews &MirvoTextView::floatingObjectViews() const
{
    return *m_floatingObjectViews;
}

FloatingObjectInserter &MirvoTextView::objectInserter() const
{
    return *m_objectInserter;
}

TextInsertions &MirvoTextView::textInsertions() const
{
    return *m_textInsertions;
}

AttachmentIntake &MirvoTextView::attachmentIntake() const
{
    return *m_attachmentIntake;
}

ContactPhotos &MirvoTextView::contactPhotos() const
{
    return *m_contactPhotos;
}

TextDrops &MirvoTextView::textDrops() const
{
    return *m_textDrops;
}

SmartCalcSwitch &MirvoTextView::smartCalc() const
{
    return *m_smartCalc;
}

void MirvoTextView::setIntakeServices(std::shared_ptr<AttachmentIntakeServices> services)
{
    m_intakeServices = std::move(services);
}

TextClipboard &MirvoTextView::textClipboard() const
{
    return *m_textClipboard;
}

NoteTextColours &MirvoTextView::textColours() const
{
    return *m_textColours;
}

QMimeData *MirvoTextView::createMimeDataFromSelection() const
{
    return m_textClipboard->selectionMimeData();
}

KeywordPills &MirvoTextView::keywordPills()
{
    return *m_keywordPills;
}

const KeywordPills &MirvoTextView::keywordPills() const
{
    return *m_keywordPills;
}

MirvoTextView::StringStamp MirvoTextView::stringStamp() const
{
    // The revision moves with every outermost edit, before any slot hears of it; the count of
    // changes covers what resets the revision (clearing the document).
    const QTextDocument *document = this->document();
    return StringStamp{m_documentChanges, document->revision(), document->characterCount()};
}

QString MirvoTextView::string() const
{
    const StringStamp stamp = stringStamp();
    if (m_cachedStringStamp != stamp) {
        m_cachedString = TextDocumentBridge::plainText(*document());
        m_cachedStringStamp = stamp;
    }
    return m_cachedString;
}

QString MirvoTextView::string(const TextRange &range) const
{
    if (m_cachedStringStamp == stringStamp())
        return m_cachedString.mid(range.location, range.length);
    return TextDocumentBridge::plainText(*document(), range);
}

qsizetype MirvoTextView::textLength() const
{
    return TextDocumentBridge::length(*document());
}

TextRange MirvoTextView::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    return TextRange{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void MirvoTextView::setSelectedRange(const TextRange &range)
{
    setSelectedRangeQuietly(range);
    const TextRange selected = selectedRange();
    setRememberedRanges(selected.length > 0 ? std::optional(selected) : std::nullopt);
    releaseKeywordTypingException(selected);
}

void MirvoTextView::setSelectedRangeQuietly(const TextRange &range)
{
    const qsizetype length = textLength();
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, length);
    const qsizetype end = std::clamp<qsizetype>(range.end(), start, length);
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void MirvoTextView::setRememberedRanges(std::optional<TextRange> range)
{
    m_preservedSelectionRange = range;
    m_externalFormattingRange = range;
}

TextRange MirvoTextView::formattingTargetRange() const
{
    const TextRange selection = selectedRange();
    if (selection.length > 0)
        return selection;
    if (m_externalFormattingRange && m_externalFormattingRange->length > 0)
        return *m_externalFormattingRange;
    if (m_preservedSelectionRange && m_preservedSelectionRange->length > 0)
        return *m_preservedSelectionRange;
    return selection;
}

void MirvoTextView::clearTransientSelectionState()
{
    setRememberedRanges(std::nullopt);
}

void MirvoTextView::documentReplaced()
{
    QTextDocument *document = this->document();
    document->documentLayout()->setPaintDevice(&PointPaintDevice::shared());
    const QSizeF inset = m_textContainerInset;
    m_textContainerInset = {};
    setTextContainerInset(inset);
}

void MirvoTextView::applyAttributeQuietly(const TextRange &range, TextAttribute key,
                                          const AttributeValue &value)
{
    restyleQuietly(
        range, [key, &value](QTextCharFormat &format) { TextFormats::set(format, key, value); });
}

void MirvoTextView::restyleQuietly(const TextRange &range, const Restyle &restyle)
{
    if (!isUsableRange(range))
        return;
    const ProgrammaticChange change(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    restyleRuns(cursor, range, restyle);
    cursor.endEditBlock();
    m_smartCalcEdits->noteEditedBlocks(range);
}

void MirvoTextView::setMutationObserver(std::weak_ptr<MirvoTextViewMutationObserver> observer)
{
    m_mutationObserver = std::move(observer);
}

void MirvoTextView::notifyMutationObserver()
{
    if (const auto observer = m_mutationObserver.lock())
        observer->scheduleEditorPersistence();
}

void MirvoTextView::didChangeText()
{
    ++m_contentChangeStamp;
    Q_EMIT textDidChange();
}

bool MirvoTextView::shouldChangeText(const TextRange &range, qsizetype replacementLength) const
{
    if (!(textInteractionFlags() & Qt::TextEditable))
        return false;
    return replacementLength <= range.length ||
           textLength() - range.length + replacementLength <= characterLimit;
}

NoteUndo *MirvoTextView::mirvoUndoManager()
{
    if (!m_undo) {
        m_undo = std::make_unique<NoteUndo>();
        m_undo->attachDocument(this);
    }
    return m_undo.get();
}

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

void MirvoTextView::setBaseFont(const QFont &font)
{
    QFont points = font;
    points.setPointSizeF(m_baseFontSize);
    document()->setDefaultFont(points);
}

void MirvoTextView::setTextColor(const QColor &color)
{
    m_textColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

QColor MirvoTextView::backgroundColor() const
{
    return palette().color(QPalette::Window);
}

void MirvoTextView::setTextContainerInset(QSizeF inset)
{
    m_textContainerInset = inset;
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == inset.width() && format.topMargin() == inset.height() &&
        format.rightMargin() == inset.width() && format.bottomMargin() == inset.height())
        return;
    format.setLeftMargin(inset.width());
    format.setRightMargin(inset.width());
    format.setTopMargin(inset.height());
    format.setBottomMargin(inset.height());
    const ProgrammaticChange change(*this);
    root->setFrameFormat(format);
}

void MirvoTextView::invalidateWholeTextLayout()
{
    document()->markContentsDirty(0, document()->characterCount());
    // A view still being built is laid out and painted whole when it shows: a later turn would
    // only paint the window a second time.
    if (!isVisible())
        return;
    m_scheduler->post(this, [this] {
        const TextRange range = selectedRange();
        setSelectedRangeQuietly(range);
        setRememberedRanges(range.length > 0 ? std::optional(range) : std::nullopt);
        m_caret->restartCaretBlink();
        viewport()->update();
    });
}

void MirvoTextView::setEmbeddedTitleBand(bool alwaysShown, double height)
{
    m_embeddedTitleAlwaysShown = alwaysShown;
    m_embeddedTitleHeight = height;
    m_caret->adjustInsertionIndicators();
    viewport()->update();
}

std::optional<QRectF> MirvoTextView::titleBand() const
{
    if (!m_embeddedTitleAlwaysShown || !(m_embeddedTitleHeight > 0))
        return std::nullopt;
    return QRectF(0, visibleTop(), width(), m_embeddedTitleHeight);
}

QScrollArea *MirvoTextView::enclosingScrollArea() const
{
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(ancestor))
            return area;
    }
    return nullptr;
}

double MirvoTextView::visibleTop() const
{
    const QScrollArea *area = enclosingScrollArea();
    if (!area)
        return 0;
    return std::max(0, mapFrom(area->viewport(), QPoint(0, 0)).y());
}

void MirvoTextView::documentContentsChanged()
{
    // The height objects were granted holds only until the text changes.
    m_textContentHeight->releaseHeldHeight();
    // Loads and the view's own restyling are not edits; commands report their change once.
    if (m_applyingIncomingContent || m_programmaticDepth > 0 || m_commandDepth > 0)
        return;
    didChangeText();
}

void MirvoTextView::cursorMoved()
{
    m_floatingSelection->endFloatingSelectAllUnlessAllTextSelected();
    const TextRange selection = selectedRange();
    setRememberedRanges(selection.length > 0 ? std::optional(selection) : std::nullopt);
    releaseKeywordTypingException(selection);
    m_typingAttributes.reset();
    if (!textCursor().hasSelection()) {
        // The typing format follows the caret, without what typing never carries.
        QTextCursor cursor = textCursor();
        cursor.setCharFormat(typingAttributes());
        const QSignalBlocker blocker(this);
        setTextCursor(cursor);
    }
    m_caret->restartCaretBlink();
    m_scrollGuard->scrollCaretToVisible();
    viewport()->update();
    Q_EMIT selectionDidChange();
}

void MirvoTextView::resizeEvent(QResizeEvent *event)
{
    {
        // Qt sets the new page width and asks for the size around it: a text still deferred is
        // laid out once, at the new width, after it.
        const NoteDocumentLayout::SizeByEstimate estimating(*noteLayout());
        QTextEdit::resizeEvent(event);
    }
    noteLayout()->endDeferredLayout();
    m_textContentHeight->updateContentHeight();
    titleStrip().performLayoutPass();
}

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
        if (modifiers & Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_B:
            case Qt::Key_I:
            case Qt::Key_U:
            case Qt::Key_X:
            case Qt::Key_Z:
            case Qt::Key_Y:
            case Qt::Key_Equal:
            case Qt::Key_Plus:
            case Qt::Key_Minus:
            case Qt::Key_Underscore:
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
    m_caret->revealInsertionIndicator();
}

void MirvoTextView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    m_caret->adjustInsertionIndicators();
    Q_EMIT textDidEndEditing();
}
