#pragma once

#include "library/window/LibraryTitlebarDisplay.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/library/LibrarySection.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <concepts>
#include <optional>

// Carries the library's title from the library view to the title bar label without the view
// drawing itself again. The view prepares a section's title when the user picks it, before its
// own section changes; the window then commits the title of the section it shows on every
// update, and commits for another section leave a prepared title alone until the prepared
// section arrives. The label is held weakly: it dies with the window, the bridge with the view.
// Every operation keeps the bridge's fields up to date whether or not a label is attached.
class LibraryChromeBridge
{
public:
    LibraryChromeBridge() = default;
    LibraryChromeBridge(const LibraryChromeBridge &) = delete;
    LibraryChromeBridge &operator=(const LibraryChromeBridge &) = delete;

    // The user picked `section`: show its title now and wait for the window to confirm it.
    void prepareTitlebar(const LibraryTitlebarInfo &info, const LibrarySection &section);
    // The window shows `section` with `info`. Ignored while another section is prepared; the
    // prepared section's own commit takes its info and ends the wait.
    void commitTitlebar(const LibraryTitlebarInfo &info, const LibrarySection &section);
    // The window was set up: `info` becomes the title only when there is none yet, and the
    // label shows the title held.
    void adoptTitlebarInfo(const LibraryTitlebarInfo &info);

    // Attaches the title bar label (a QObject that is a LibraryTitlebarDisplay). Attaching shows
    // nothing by itself: the window shows the current title on it after attaching.
    template<typename Label>
    requires std::derived_from<Label, QObject> && std::derived_from<Label, LibraryTitlebarDisplay>
    void setTitlebarLabel(Label *label) { attachLabel(label, label); }
    void detachTitlebarLabel() { attachLabel(nullptr, nullptr); }
    bool hasTitlebarLabel() const { return !m_labelObject.isNull(); }

    // The window's width in points as last reported; 1260 before the first report.
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width) { m_windowWidth = width; }

    const std::optional<LibraryTitlebarInfo> &currentTitlebarInfo() const { return m_current; }
    const std::optional<LibrarySection> &preparedSection() const { return m_prepared; }

private:
    void attachLabel(QObject *object, LibraryTitlebarDisplay *display);
    void showOnLabel(const LibraryTitlebarInfo &info) const;

    QPointer<QObject> m_labelObject;
    LibraryTitlebarDisplay *m_labelDisplay = nullptr; // valid while m_labelObject lives
    std::optional<LibraryTitlebarInfo> m_current;
    std::optional<LibrarySection> m_prepared;
    double m_windowWidth = 1260;
};
