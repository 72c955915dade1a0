/*
 * Shows a row of checkable buttons, one per offered mode, and reports a click on a mode other than
 * the current one. render() compares the wanted segments with those in place and rebuilds the
 * buttons only when the modes or the appearance changed, then sets the checks. A click changes
 * neither m_current nor the lasting checks; those follow the next render.
 */
#include "library/toolbar/LibraryViewModeSwitch.h"

#include "library/toolbar/LibraryToolbarControls.h"
#include "library/toolbar/LibraryToolbarSymbols.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

LibraryViewModeSwitch::LibraryViewModeSwitch(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("library.view-mode"));
    setAccessibleName(LibraryToolbarControls::viewModeSwitchTitle());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LibraryViewModeSwitch::render(const QList<LibraryViewMode> &segments, LibraryViewMode current,
                                   const QString &help, bool isDark)
{
    QList<LibraryViewMode> shown;
    for (const auto &[mode, button] : m_segments)
        shown.append(mode);
    // The appearance counts too, because the ink is drawn into the icons when the buttons are
    // made. m_isDark must be set before the rebuild, which reads it.
    if (shown != segments || isDark != m_isDark) {
        m_isDark = isDark;
        rebuildSegments(segments);
    }
    m_current = current;
    applyChecks();
    setToolTip(help);
}

QToolButton *LibraryViewModeSwitch::segment(LibraryViewMode mode) const
{
    for (const auto &[shownMode, button] : m_segments) {
        if (shownMode == mode)
            return button;
    }
    return nullptr;
}

void LibraryViewModeSwitch::rebuildSegments(const QList<LibraryViewMode> &segments)
{
    // Deleting a button also takes it out of the layout, so new ones start from an empty row. The
    // list is cleared next, as its pointers are now dangling.
    for (const auto &[mode, button] : m_segments)
        delete button;
    m_segments.clear();
    for (const LibraryViewMode mode : segments) {
        auto *button = new QToolButton(this);
        LibraryToolbarSymbols::styleButton(*button);
        button->setCheckable(true);
        button->setObjectName(
            QStringLiteral("library.view-mode.%1").arg(LibraryViewModes::rawValue(mode)));
        button->setIcon(LibraryToolbarSymbols::icon(LibraryToolbarControls::viewModeSymbol(mode),
                                                    LibraryToolbarSymbols::ink(m_isDark)));
        const QString label = LibraryToolbarControls::viewModeLabel(mode);
        button->setText(label);
        button->setAccessibleName(label);
        // A checkable button has already toggled itself when clicked arrives. applyChecks() undoes
        // that first, so pressing the current segment cannot leave it unchecked.
        connect(button, &QAbstractButton::clicked, this, [this, mode] {
            applyChecks();
            if (mode != m_current)
                Q_EMIT modeChosen(mode);
        });
        layout()->addWidget(button);
        m_segments.append({mode, button});
    }
}

void LibraryViewModeSwitch::applyChecks()
{
    // The buttons form no exclusive group, so each one is set explicitly; a current mode outside
    // the segments leaves them all unchecked. setChecked() does not emit clicked, so this cannot
    // call the handler again.
    for (const auto &[mode, button] : m_segments)
        button->setChecked(mode == m_current);
}
