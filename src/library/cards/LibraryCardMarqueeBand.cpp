#include "library/cards/LibraryCardMarqueeBand.h"

#include "library/cards/LibraryCardMarquee.h"

LibraryCardMarqueeBand::LibraryCardMarqueeBand(LibraryCardMarquee &marquee, QWidget *viewport)
    : QWidget(viewport), m_marquee(marquee)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LibraryCardMarqueeBand::~LibraryCardMarqueeBand() = default;
