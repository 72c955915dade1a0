#include "library/notecard/LibraryNoteCard.h"

#include "library/notecard/LibraryCardServices.h"

#include <QtWidgets/QMenu>

class LibraryNoteCard::Private
{
public:
    LibraryNoteCardInputs inputs;
    Actions actions;
};

LibraryNoteCard::LibraryNoteCard(const LibraryCardServices &, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Private>())
{
    setFixedHeight(height);
}

LibraryNoteCard::~LibraryNoteCard() = default;

void LibraryNoteCard::setInputs(const LibraryNoteCardInputs &inputs) { d->inputs = inputs; }
const LibraryNoteCardInputs &LibraryNoteCard::inputs() const { return d->inputs; }
void LibraryNoteCard::setActions(Actions actions) { d->actions = std::move(actions); }
QUuid LibraryNoteCard::noteID() const { return d->inputs.item.id; }
void LibraryNoteCard::suppressNextTap() {}
void LibraryNoteCard::beginTitleRename() {}
bool LibraryNoteCard::isRenamingTitle() const { return false; }
