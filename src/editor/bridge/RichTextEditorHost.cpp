#include "editor/bridge/RichTextEditorHost.h"

#include "editor/WritingTools.h"
#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/footnotes/TextViewFootnoteSource.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QScopeGuard>

RichTextEditorHost::RichTextEditorHost(const RichTextEditor &value, QObject *parent)
    : RichTextEditorHost(value, Scheduler::main(), EditorPersistenceSafety::shared(), parent)
{}

RichTextEditorHost::RichTextEditorHost(const RichTextEditor &value, Scheduler &scheduler,
                                       EditorPersistenceSafety &safety, QObject *parent)
    : QObject(parent), m_scheduler(scheduler),
      m_coordinator(RichTextEditor::Coordinator::make(value, scheduler, safety))
{
    m_scrollView = new MirvoScrollView(scheduler);
    m_scrollView->setScrollerPresentationSuppressed(value.suppressScrollerPresentation);

    m_textView = new MirvoTextView;
    m_textView->setScheduler(scheduler);
    m_textView->setObjectName(QStringLiteral("note-body"));
    m_textView->setAccessibleName(tr("Note Body"));
    m_textView->setAccessibleDescription(tr("Edit the note content"));
    WritingTools::disable(*m_textView);
    m_textView->onTeardown = [this] {
        dismantle();
    };
    m_coordinator->attach(*m_textView);
    // What wants the whole text (inline markers, the note's look over every run) follows a
    // sliced load's last slice.
    m_coordinator->onTextLoaded = [this] {
        if (m_textView && !m_dismantled)
            apply(m_coordinator->parent());
    };
    m_scrollView->setWidget(m_textView);
    // setWidget turns the background fill on; the note's paper shows through the text.
    m_textView->setAutoFillBackground(false);

    m_scrollView->setScrollerInsets(QMargins(0, 0, 0, scrollerBottomInset));
    m_textView->textLinks().automaticLinkDetection = true;
    apply(value);

    // Focus moves into the text on the next turn, and only in the key window.
    m_scheduler.post(this, [this] {
        if (m_textView && m_textView->window() && m_textView->window()->isActiveWindow())
            m_textView->setFocus(Qt::OtherFocusReason);
    });
}

MirvoTextView *RichTextEditorHost::textView() const
{
    return m_textView;
}

RichTextEditorHost::~RichTextEditorHost()
{
    dismantle();
}

void RichTextEditorHost::update(const RichTextEditor &value)
{
    m_coordinator->setParent(value);
    if (m_scrollView)
        m_scrollView->setScrollerPresentationSuppressed(value.suppressScrollerPresentation);
    if (!m_textView || m_dismantled)
        return;
    // The next value after the drag is applied in full.
    if (value.isStackBeingDragged && value.isStackBeingDragged())
        return;
    apply(value);
}

void RichTextEditorHost::apply(const RichTextEditor &value)
{
    MirvoTextView &view = *m_textView;
    // The caret's place after the load, the font, the colour and the typing attributes each
    // set the caret's format: it takes the last once.
    view.typingAttributes().holdCaret();
    const auto releaseCaret = qScopeGuard([&view] { view.typingAttributes().releaseCaret(); });
    // The objects' wrap and the content height are worked out once, for the whole value.
    view.beginFloatingLayoutBatch();
    m_coordinator->applyIncomingContent(view, value);
    m_coordinator->applyInlineChecklists(view, value);
    m_coordinator->applyRatingsAndTallies(view, value);
    m_coordinator->applyCodeBlocks(view, value);
    EditorBridgeHooks::run(EditorBridgeHooks::shared().applyInlineItems, view, value);
    m_coordinator->applyFloatingObjects(view, value);
    m_coordinator->applyAppearance(view, value);
    m_coordinator->applySwitches(view, value);
    EditorBridgeHooks::run(EditorBridgeHooks::shared().ensureReminderSuggestions, view, value);
    m_coordinator->recoverInlineMarkers(view, value);
    m_coordinator->applyScrollingTitle(view, value);
    m_coordinator->applyTitleAccessory(view, value);
    view.endFloatingLayoutBatch();
    m_coordinator->publishFormattingState();
}

void RichTextEditorHost::dismantle()
{
    if (m_dismantled)
        return;
    m_dismantled = true;
    m_coordinator->onTextLoaded = nullptr;
    if (m_textView) {
        m_textView->onTeardown = nullptr;
        m_textView->flushPendingEditorPersistence = nullptr;
        // An open balloon's typing is part of what the note keeps.
        m_textView->footnoteSource().closeBalloon();
        m_textView->footnoteController().deliverPendingChanges();
        m_textView->fileAttachmentController().deliverPendingChanges();
    }
    m_coordinator->flushOnDismantle();
}
