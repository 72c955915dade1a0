#include "library/cards/LibraryCardsView.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/notecard/LibraryCardServices.h"
#include "model/library/LibrarySelection.h"

#include <QtWidgets/QScrollArea>

class LibraryCardsView::Private
{
public:
    Inputs inputs;
    QScrollArea *scrollArea = nullptr;
};

LibraryCardsView::LibraryCardsView(LibrarySelection &, LibraryCardDragController &,
                                   const LibraryCardServices &, Actions, QWidget *parent)
    : QWidget(parent), d(std::make_unique<Private>())
{
    d->scrollArea = new QScrollArea(this);
}

LibraryCardsView::~LibraryCardsView() = default;

void LibraryCardsView::setInputs(Inputs inputs) { d->inputs = std::move(inputs); }
const LibraryCardsView::Inputs &LibraryCardsView::inputs() const { return d->inputs; }
void LibraryCardsView::setLiveResizing(bool) {}
LibraryNoteCard *LibraryCardsView::card(const QUuid &) const { return nullptr; }
QScrollArea &LibraryCardsView::scrollArea() const { return *d->scrollArea; }
