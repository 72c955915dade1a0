#pragma once

#include "library/empty/LibraryEmptyState.h"

// What the Stacks section shows until the library has a pane of its stacks: the section's
// empty state, without a New Note button (a note made here would not be a stack).
class LibraryStacksPlaceholderPane final : public LibraryEmptyState
{
    Q_OBJECT
public:
    explicit LibraryStacksPlaceholderPane(QWidget *parent = nullptr);

    void setAccent(const QColor &accent);
};
