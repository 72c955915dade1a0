/*
 * Ties the block kind to a host: install fills the slot's callbacks, and the slot then calls back
 * to make, update and place views. The controller's theme is the gate: makeView gives no view
 * without one, and a theme change makes the slot reconcile, which asks again. Changed records and
 * themes are also passed on to the open viewers as snippets. The free functions at the end reach
 * the hosting through a host and return null, false or an empty list when there is none.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/CodeBlockHostingReach.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/SnippetFields.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/views/FloatingViewFrames.h"

// Instantiates the slot here, where FloatingKindSlotImpl.h is included, so that sources which
// include only FloatingKindSlot.h can link to its members.
template class FloatingKindSlot<FloatingCodeBlock, FloatingCodeBlockView>;

CodeBlockHosting &CodeBlockHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<CodeBlockHosting>::start(host);
    // The callbacks outlive this call, so they hold a copy of the hosting pointer.
    adapter.updateView = [hosting](FloatingCodeBlockView &view, const FloatingCodeBlock &record) {
        hosting->updateView(view, record);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(host);
    adapter.applyFrame = [hosting](FloatingCodeBlockView &view, const FloatingCodeBlock &record) {
        FloatingViewFrames::follow(view, hosting->frameFor(record));
    };
    // Closing the viewer here ties it to the removal of the view, not just to the delete command.
    adapter.willRemove = [](FloatingCodeBlockView &view) {
        CodeBlockViewers::closeViewer(view.blockID());
    };
    // The adapter is moved away here, so its callbacks must be set before this line.
    installed.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    // A caption being typed is kept when the note's edits are ended or flushed.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        for (const QUuid &id : installed.recordIDs())
            if (FloatingCodeBlockView *view = installed.view(id))
                view->endCaptionEditing(true);
    };
    // The drawn face is made again on the next paint.
    installed.dropRenderCaches = [](FloatingObjectView &view) {
        // The cast relies on this slot handing over its own kind of view.
        static_cast<FloatingCodeBlockView &>(view).emptyFaceCache();
    };
    installed.resumeAfterBackground = [](FloatingObjectView &view) {
        view.update();
    };
    // The signal carries the text view, so a listener can tell which note changed.
    installed.afterApply = [&host] {
        Q_EMIT CodeBlocksHub::shared().codeBlocksChanged(&host.textView());
    };
    // The host keeps this rule and may outlive the hosting. The weak pointer then reads as null
    // and the rule reports that nothing was deleted.
    host.setDeleteSelectedRule(FloatingKind::codeBlock, [weak = QPointer(hosting)] {
        return weak && weak->deleteSelected();
    });
    return *hosting;
}

CodeBlockHosting *CodeBlockHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<CodeBlockHosting>(host, FloatingKind::codeBlock);
}

CodeBlockHosting *CodeBlockHosting::installedOn(const FloatingObjectHost &host)
{
    return KindHostings::installedOn<CodeBlockHosting>(host, FloatingKind::codeBlock);
}

CodeBlockHosting::CodeBlockHosting(FloatingObjectHost &host, Slot &slot)
    : KindSlotHosting(host, slot), m_controller(CodeBlockController::of(host))
{
    // The pointer is copied once, so a later change of the host's own pointer does not reach this
    // hosting.
    userDefaults = host.userDefaults;
    // Views come once the note's block colours are known, and follow them.
    connect(&m_controller, &CodeBlockController::themeChanged, this,
            [this] { m_slot.reconcile(); });
}

double CodeBlockHosting::layoutWidth() const
{
    return floatingLayoutWidth(m_host.textView());
}

// The frame depends on the current layout width and content band as well as on the record, so the
// same block can get another frame after the text view changes size.
Rect CodeBlockHosting::frameFor(const FloatingCodeBlock &block) const
{
    return CodeBlockGeometry::frame(block, layoutWidth(),
                                    FloatingObjectsShared::contentBand(m_host.textView()));
}

FloatingCodeBlockView *CodeBlockHosting::makeView(const FloatingCodeBlock &record)
{
    const auto &theme = m_controller.theme();
    if (!theme)
        return nullptr;
    auto *view = new FloatingCodeBlockView(record, *theme, this);
    view->setFrame(frameFor(record));
    return view;
}

void CodeBlockHosting::updateView(FloatingCodeBlockView &view, const FloatingCodeBlock &record)
{
    // Both comparisons must come before setBlock and setTheme, which replace the values compared.
    const bool recordChanged = !(view.block() == record);
    const auto &theme = m_controller.theme();
    const bool themeChanged = theme && !(*theme == view.theme());
    if (recordChanged)
        view.setBlock(record);
    if (theme) {
        view.setTheme(*theme);
        // A new theme takes precedence: the refresh sends the snippet along with the theme, so it
        // covers a changed record too. A changed record alone needs just the sync.
        if (themeChanged)
            CodeBlockViewers::refreshSnippet(snippetOf(record), *theme);
        else if (recordChanged)
            CodeBlockViewers::syncSnippet(snippetOf(record));
    }
}

CodeSnippet CodeBlockHosting::snippetOf(const FloatingCodeBlock &block)
{
    CodeSnippet snippet;
    snippet.id = block.id;
    snippet.language = block.language;
    copySnippetFields(snippet, block);
    // Set after the copied fields, so the clamped value is the one that stands: a tab size of 0
    // becomes 1 and 40 becomes 16.
    snippet.tabSize =
        std::clamp(block.tabSize, CodeSnippet::minimumTabSize, CodeSnippet::maximumTabSize);
    return snippet;
}

UserDefaults *codeBlockUserDefaults(const FloatingObjectHost &host)
{
    const CodeBlockHosting *hosting = CodeBlockHosting::of(host);
    // Null can also mean that the hosting exists but has no user defaults.
    return hosting ? hosting->userDefaults : nullptr;
}

bool applyThemeToAllBlocks(FloatingObjectHost &host, bool textBlocks, CodeThemePreset preset)
{
    CodeBlockHosting *hosting = CodeBlockHosting::of(host);
    if (!hosting)
        return false;
    textBlocks ? hosting->applyTextThemeToAllBlocks(preset)
               : hosting->applyCodeThemeToAllBlocks(preset);
    // True says that a hosting was there to take the request, not that a block changed.
    return true;
}

bool openCodeBlockEditor(FloatingObjectHost &host, const QUuid &id)
{
    CodeBlockHosting *hosting = CodeBlockHosting::of(host);
    if (!hosting)
        return false;
    // The controller's blocks take precedence; an id it does not hold is taken for a floating
    // block.
    if (hosting->controller().find(id))
        hosting->controller().openEditor(id);
    else
        hosting->openEditorWindow(id);
    return true;
}

QList<CodeSnippet> installedCodeBlockSnippets(const FloatingObjectHost &host)
{
    QList<CodeSnippet> snippets;
    // Going through installedOn keeps a plain read from installing the kind on a note that lacks
    // it.
    if (const CodeBlockHosting *hosting = CodeBlockHosting::installedOn(host))
        for (const FloatingCodeBlock &block : hosting->records())
            snippets.append(CodeBlockHosting::snippetOf(block));
    return snippets;
}
