/*
 * Shows the banner about conflict copies centred over the window's body, below the top chrome, and
 * makes room for it above the cards. Rendering sets the contents before placing, because the
 * height depends on them. Placement also runs alone when the drag controller reports a new top
 * inset, and it passes the banner's own space back to that controller as a separate inset.
 */
#include "library/window/LibraryWindow.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/view/LibraryView.h"
#include "library/window/ConflictCopyBanner.h"
#include "library/window/DraggedCardOverlay.h"
#include "model/appearance/AppDarkMode.h"
#include "model/note/record/NoteRecord.h"

#include <QtWidgets/QStackedWidget>
#include <algorithm>

namespace {

constexpr int conflictBannerTopGap = 12;
constexpr int conflictBannerSideInset = 24;

} // namespace

void LibraryWindow::buildConflictBanner()
{
    // Over the content rather than in its column: the pane below keeps its place.
    m_conflictBanner = new ConflictCopyBanner(this);
    // The drag controller must have been built by now. Its signal keeps the banner below the top
    // bar when the bar's reach into the grid changes.
    connect(m_dragController, &LibraryCardDragController::topChromeInsetChanged, this,
            &LibraryWindow::placeConflictBanner);
}

void LibraryWindow::renderConflictBanner()
{
    ConflictCopyBanner::Inputs inputs;
    inputs.copies = m_view->conflictBannerCopies();
    inputs.isDark = appIsInDarkMode();
    LibraryView *view = m_view.get();
    // The button holds its own copy of the list, so it opens the copies this banner was rendered
    // with even if the view's list has changed since.
    inputs.show = [view, copies = inputs.copies] {
        view->showConflictCopies(copies);
    };
    inputs.dismiss = [view] {
        view->dismissConflictCopies();
    };
    m_conflictBanner->setInputs(std::move(inputs));
    placeConflictBanner();
}

void LibraryWindow::placeConflictBanner()
{
    // Either may still be missing while the window is being built.
    if (!m_conflictBanner || !m_body)
        return;
    const QRect body = m_body->geometry();
    // A body narrower than both side insets would give a negative width: 40 - 48 = -8 becomes 0.
    // The height is asked for only after this, as wrapped text grows taller in a narrow banner.
    const int width = std::clamp(body.width() - 2 * conflictBannerSideInset, 0,
                                 ConflictCopyBanner::maximumWidthPoints);
    const int height = m_conflictBanner->hasHeightForWidth()
                           ? m_conflictBanner->heightForWidth(width)
                           : m_conflictBanner->sizeHint().height();
    // With the body at 0 and a top inset of 52, the banner starts at 64. The banner inset set
    // below leaves the 52 out: a banner 60 high adds 12 + 60 = 72.
    const int top = body.top() + int(m_dragController->topChromeInset()) + conflictBannerTopGap;
    m_conflictBanner->setGeometry(body.left() + (body.width() - width) / 2, top, width, height);
    // The cards start below the banner while it shows, so it covers no title.
    m_dragController->setBannerInset(
        m_view->conflictBannerCopies().isEmpty() ? 0 : conflictBannerTopGap + height);
    // Under the floating image of a dragged card.
    m_conflictBanner->raise();
    if (m_dragOverlay)
        m_dragOverlay->raise();
}
