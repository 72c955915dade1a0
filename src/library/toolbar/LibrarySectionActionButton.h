#pragma once

#include "library/toolbar/LibraryToolbarControls.h"

#include <QtWidgets/QToolButton>

// The toolbar's button for the section's one action on all its notes ("library.section-action"):
// the symbol, with the title beside it when the layout has room and as the accessible name
// always; tooltip and accessible description the help text. The destructive ones are drawn in
// the system red and are disabled while there is nothing to act on. A click only reports itself
// (clicked()): the library view acts or asks first.
class LibrarySectionActionButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit LibrarySectionActionButton(QWidget *parent = nullptr);

    void render(const LibraryToolbarControls::SectionAction &action, bool showsTitle, bool isDark);

    QSize sizeHint() const override;

private:
    bool m_showsTitle = false;
};
