#include "library/notecard/LibraryCardBadges.h"

#include "library/notecard/LibraryCardSlotHost.h"
#include "model/library/LibraryItem.h"

LibraryCardBadges::LibraryCardBadges(LibraryCardSlotHost &host, QWidget *parent) : QWidget(parent), m_host(host) {}

LibraryCardBadges::~LibraryCardBadges() = default;

void LibraryCardBadges::render() {}

bool LibraryCardBadges::appliesTo(const LibraryItem &item)
{
    return item.isLocked || item.isPinned || item.hasReminders;
}
