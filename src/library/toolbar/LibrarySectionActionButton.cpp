/*
 * Shows the section action it is handed as a tool button. render() replaces the whole look on each
 * call and records whether the title shows, which sizeHint() then uses to widen the button.
 */
#include "library/toolbar/LibrarySectionActionButton.h"

#include "library/toolbar/LibraryToolbarSymbols.h"
#include "model/appearance/SystemColors.h"

#include <QtGui/QPalette>

namespace {

// Leading and trailing room around the symbol and title when the title shows.
constexpr int sectionActionTitleInset = 6;

} // namespace

LibrarySectionActionButton::LibrarySectionActionButton(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("library.section-action"));
    LibraryToolbarSymbols::styleButton(*this);
}

void LibrarySectionActionButton::render(const LibraryToolbarControls::SectionAction &action,
                                        bool showsTitle, bool isDark)
{
    const QColor color = action.destructive ? SystemColors::systemRed.toQColor()
                                            : LibraryToolbarSymbols::ink(isDark);
    setIcon(LibraryToolbarSymbols::icon(action.symbol, color));
    setText(action.title);
    QPalette tinted = palette();
    // The icon is already drawn in this colour; the palette entry makes the title match it.
    tinted.setColor(QPalette::ButtonText, color);
    setPalette(tinted);
    m_showsTitle = showsTitle;
    setToolButtonStyle(showsTitle ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    setToolTip(action.help);
    setAccessibleName(action.title);
    setEnabled(action.enabled);
    // Has the layout ask for the size again, since m_showsTitle changes the hint without the base
    // class knowing.
    updateGeometry();
}

QSize LibrarySectionActionButton::sizeHint() const
{
    QSize size = QToolButton::sizeHint();
    // Adds 2 * 6 = 12 to the width; an icon-only button keeps its base size.
    if (m_showsTitle)
        size.rwidth() += 2 * sectionActionTitleInset;
    return size;
}
