/*
 * Loads a long text into the view in slices, one per turn of the event loop. startSlicedLoad makes
 * the view read-only, holds SmartCalc and appends the first slice; continueSlicedLoad then appends
 * and reposts itself until appendSlice returns false, and hands over to finishLoad. m_slicedLoad
 * is the state they share: while it is set, a load counts as under way. endSlicedLoad abandons a
 * load and gives the view back as it was.
 */
#include "editor/bridge/RichTextEditorSlicedLoad.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QScopeGuard>

void RichTextEditor::Coordinator::startSlicedLoad(MirvoTextView &view, const RichTextEditor &value,
                                                  AttributedText text, TextRange remembered,
                                                  bool keepsOwnFonts)
{
    // A load replaced by another keeps what the view was before the first.
    const bool viewWasReadOnly = m_slicedLoad ? m_slicedLoad->viewWasReadOnly : view.isReadOnly();
    // The reset further down would build the new load before destroying the old one; clearing the
    // member first keeps two loads from existing at once.
    m_slicedLoad.reset();
    // Read now, because the text is moved into the load on the next line.
    const qsizetype length = text.length();
    m_slicedLoad.reset(new SlicedLoad{TextDocumentLoad(*view.document(), std::move(text)),
                                      value.text, value.richTextData, value.richTextDataV2,
                                      remembered, keepsOwnFonts,
                                      !m_hasLoadedInitialContent, viewWasReadOnly, {}, {}});
    m_slicedLoad->started.start();
    qCInfo(lcEditor).nospace() << "loading a text of " << length << " characters in slices";
    view.setReadOnly(true);
    holdSmartCalc(view, true);
    m_slicedLoad->load.appendSlice(firstSliceLength);
    postNextSlice();
}

void RichTextEditor::Coordinator::postNextSlice()
{
    // The handle is kept so that stopLoadingSlices can cancel the turn, and the weak reference
    // lets the coordinator go while one is posted.
    m_slicedLoad->next = m_scheduler.post(&m_context, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->continueSlicedLoad();
    });
}

void RichTextEditor::Coordinator::continueSlicedLoad()
{
    MirvoTextView *view = m_textView;
    if (!m_slicedLoad)
        return;
    if (!view) {
        m_slicedLoad.reset();
        return;
    }
    view->setApplyingIncomingContent(true);
    // The guard clears the flag on both ways out, between slices as well as after the last one.
    const auto applying = qScopeGuard([view] { view->setApplyingIncomingContent(false); });
    // With 600,000 characters and slices filled to their limit, 50,000 went in at the start and
    // the other 550,000 take three turns here.
    if (!m_slicedLoad->load.appendSlice(sliceLength)) {
        postNextSlice();
        return;
    }
    // Moving the load out makes isLoadingText() false before finishLoad and onTextLoaded run,
    // while the local keeps its values alive to the end of the method.
    const std::unique_ptr<SlicedLoad> done = std::move(m_slicedLoad);
    view->setReadOnly(done->viewWasReadOnly);
    holdSmartCalc(*view, false);
    if (done->initial)
        forgetAppliedAppearance();
    // m_parent is used because the note's value may have been replaced since the load began.
    finishLoad(*view, m_parent, done->load.text().text(), done->remembered, done->keepsOwnFonts);
    qCInfo(lcEditor).nospace() << "text of " << done->load.text().length()
                               << " characters loaded in " << done->started.elapsed() << " ms";
    if (onTextLoaded)
        onTextLoaded();
}

void RichTextEditor::Coordinator::stopLoadingSlices()
{
    if (m_slicedLoad)
        m_slicedLoad->next.cancel();
}

bool RichTextEditor::Coordinator::isLoadingSlices(const RichTextEditor &value) const
{
    // Compares the content the load was started from, since the view itself holds only part of the
    // text so far.
    return m_slicedLoad && m_slicedLoad->sourceText == value.text &&
           m_slicedLoad->richTextData == value.richTextData &&
           m_slicedLoad->richTextDataV2 == value.richTextDataV2;
}

void RichTextEditor::Coordinator::endSlicedLoad(MirvoTextView &view)
{
    if (const std::unique_ptr<SlicedLoad> ended = std::move(m_slicedLoad)) {
        view.setReadOnly(ended->viewWasReadOnly);
        holdSmartCalc(view, false);
    }
}

void RichTextEditor::Coordinator::holdSmartCalc(MirvoTextView &view, bool loading)
{
    // A parse of each slice would copy and read the whole text loaded so far, again and again.
    if (SmartCalcController *smartCalc = view.smartCalc().smartCalcController())
        smartCalc->holdParsesWhileLoading(loading);
}

void RichTextEditor::Coordinator::forgetAppliedAppearance()
{
    // "?" matches no hex colour, so the next colour to be compared counts as changed.
    m_lastAppliedTextColorHex = QStringLiteral("?");
    m_lastAppliedPaperHex = QStringLiteral("?");
    m_lastAppliedFontStyle.reset();
    m_lastAppliedFontChoice.reset();
    m_lastAppliedRainbow.reset();
    m_hasSetInitialTypingAttributes = false;
}
