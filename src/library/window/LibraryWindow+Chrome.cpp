#include "library/window/LibraryWindow.h"

#include "library/window/DraggedCardOverlay.h"
#include "library/window/LibraryChromeBackdrop.h"
#include "library/window/LibrarySidebarDivider.h"
#include "library/window/LibraryToolbarBackdrop.h"
#include "library/window/LibraryTopBar.h"

#include <cmath>

void LibraryWindow::buildChrome()
{
    m_backdrop = new LibraryToolbarBackdrop(this);
    m_divider = new LibrarySidebarDivider(this);
    placeChrome();
}

void LibraryWindow::placeChrome()
{
    // The top bar stands at the window's top: its bottom is the toolbar band's height.
    const int band = m_topBar->geometry().bottom() + 1;
    m_backdrop->setInset(band);
    m_backdrop->setGeometry(0, 0, width(),
                            int(std::ceil(LibraryChromeBackdrop::contentBandHeight(band))));
    m_divider->setGeometry(int(LibraryChromeBackdrop::sidebarWidth), 0,
                           int(LibraryChromeBackdrop::dividerWidth), height());
    m_dragOverlay->setToolbarBand(band);
    // Above the content, under the top bar's title and controls; the divider over both, and
    // the floating card over everything.
    m_backdrop->raise();
    m_topBar->raise();
    m_divider->raise();
    m_dragOverlay->raise();
}

void LibraryWindow::renderChrome(bool isDark)
{
    m_backdrop->setDark(isDark);
    m_divider->setDark(isDark);
}
