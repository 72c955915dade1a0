/*
 * Keeps the current title and the section being waited for, and forwards titles to the label while
 * it lives.
 */
#include "library/window/LibraryChromeBridge.h"

void LibraryChromeBridge::prepareTitlebar(const LibraryTitlebarInfo &info,
                                          const LibrarySection &section)
{
    m_prepared = section;
    m_current = info;
    showOnLabel(info);
}

void LibraryChromeBridge::commitTitlebar(const LibraryTitlebarInfo &info,
                                         const LibrarySection &section)
{
    // With one section prepared, a commit for another changes neither the title nor the label.
    if (m_prepared && *m_prepared != section)
        return;
    m_current = info;
    m_prepared.reset();
    showOnLabel(info);
}

void LibraryChromeBridge::adoptTitlebarInfo(const LibraryTitlebarInfo &info)
{
    // A title already prepared or committed wins over the setup one.
    if (!m_current)
        m_current = info;
    showOnLabel(*m_current);
}

void LibraryChromeBridge::attachLabel(QObject *object, LibraryTitlebarDisplay *display)
{
    m_labelObject = object;
    m_labelDisplay = display;
}

void LibraryChromeBridge::showOnLabel(const LibraryTitlebarInfo &info) const
{
    // The object is checked first, since the display pointer dangles once it dies.
    if (!m_labelObject.isNull() && m_labelDisplay)
        m_labelDisplay->showTitlebarInfo(info);
}
