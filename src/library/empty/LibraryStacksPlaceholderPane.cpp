/*
 * Fills the shared empty state with the Stacks section's inputs, rebuilding them whole on each
 * accent call.
 */
#include "library/empty/LibraryStacksPlaceholderPane.h"

LibraryStacksPlaceholderPane::LibraryStacksPlaceholderPane(QWidget *parent)
    : LibraryEmptyState(parent)
{
    setObjectName(QStringLiteral("libraryStacksPlaceholder"));
    setAccent({});
}

void LibraryStacksPlaceholderPane::setAccent(const QColor &accent)
{
    Inputs inputs;
    inputs.section = LibrarySection(LibrarySection::Kind::stacks);
    // An invalid colour leaves the accent unset.
    if (accent.isValid())
        inputs.accent = accent;
    setInputs(std::move(inputs));
}
