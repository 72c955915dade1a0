/*
 * Carries the window's size and the view's mode and sort choices over between runs through the
 * user defaults. Without a defaults store the choices are neither read nor written, and the window
 * opens at its default size. The restoring methods read each choice on its own, but the size only
 * as a pair.
 */
#include "library/window/LibraryWindow.h"

#include "library/view/LibraryView.h"
#include "model/library/LibrarySortKey.h"
#include "model/library/LibraryViewMode.h"
#include "platform/defaults/UserDefaults.h"

void LibraryWindow::restoreSize()
{
    int width = defaultWidth;
    int height = defaultHeight;
    if (m_defaults) {
        const std::optional<int> keptWidth = m_defaults->value<int>(widthDefaultsKey);
        const std::optional<int> keptHeight = m_defaults->value<int>(heightDefaultsKey);
        // Both must be stored; a single kept side would otherwise be combined with the other
        // side's default into a shape nobody chose.
        if (keptWidth && keptHeight) {
            width = *keptWidth;
            height = *keptHeight;
        }
    }
    // The minimum applies to a stored size too, so a smaller one is raised, each side by itself.
    resize(std::max(width, minimumWidth), std::max(height, minimumHeight));
}

void LibraryWindow::keepSize()
{
    if (!m_defaults)
        return;
    m_defaults->setValue<int>(widthDefaultsKey, width());
    m_defaults->setValue<int>(heightDefaultsKey, height());
}

void LibraryWindow::restoreViewChoices()
{
    if (!m_defaults)
        return;
    // The choices are kept as stored, so a newer version's value survives this one: the view
    // falls back where it knows no such mode, or the section offers no such key.
    if (const auto raw = m_defaults->value<QString>(LibraryViewModes::defaultsKey))
        m_view->setViewModeRaw(*raw);
    // A key that was never stored leaves the view's present choice as it is.
    if (const auto raw = m_defaults->value<QString>(LibrarySortKeys::defaultsKey))
        m_view->setSortKeyRaw(*raw);
    if (const auto stored = m_defaults->value<QString>(stacksSortDefaultsKey))
        m_view->setStackSort(*stored);
}

void LibraryWindow::keepViewChoices()
{
    if (!m_defaults)
        return;
    const LibraryViewState &state = m_view->state();
    // Writes only what differs from the stored value, sparing the store needless writes. A key not
    // stored yet compares unequal to any string and so is written the first time.
    const auto keep = [this](const char *key, const QString &value) {
        if (m_defaults->value<QString>(key) != value)
            m_defaults->setValue(key, value);
    };
    keep(LibraryViewModes::defaultsKey, state.viewModeRaw);
    keep(LibrarySortKeys::defaultsKey, state.sortKeyRaw);
    keep(stacksSortDefaultsKey, state.stackSort);
}
