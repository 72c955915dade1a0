#include "library/notecard/LibraryReminderCaptionButton.h"

#include "library/notecard/LibraryCardSlotHost.h"

LibraryReminderCaptionButton::LibraryReminderCaptionButton(LibraryCardSlotHost &host, QWidget *parent) : QWidget(parent), m_host(host) {}

LibraryReminderCaptionButton::~LibraryReminderCaptionButton() = default;

void LibraryReminderCaptionButton::render() {}
