/*
 * Shows the select mode last rendered and reports clicks as requests, so the mode changes on
 * screen only through render().
 */
#include "library/toolbar/LibrarySelectModeToggle.h"

#include "library/toolbar/LibraryToolbarControls.h"
#include "library/toolbar/LibraryToolbarSymbols.h"

LibrarySelectModeToggle::LibrarySelectModeToggle(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("library.select-notes"));
    LibraryToolbarSymbols::styleButton(*this);
    setCheckable(true);
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        // Qt has already flipped the button when clicked() arrives. Clicking while off therefore
        // puts it back to off, then emits toggledTo(true).
        setChecked(m_on);
        Q_EMIT toggledTo(checked);
    });
    // Gives the button an icon, title and tooltip before its owner first renders it.
    render(false, false);
}

void LibrarySelectModeToggle::render(bool on, bool isDark)
{
    m_on = on;
    setChecked(on);
    setIcon(LibraryToolbarSymbols::icon(QStringLiteral("checkmark.circle"),
                                        LibraryToolbarSymbols::ink(isDark)));
    const QString title = LibraryToolbarControls::selectModeTitle(on);
    setText(title);
    setAccessibleName(title);
    setToolTip(LibraryToolbarControls::selectModeHelp(on));
}
