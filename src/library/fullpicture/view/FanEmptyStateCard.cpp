#include "library/fullpicture/view/FanEmptyStateCard.h"

FanEmptyStateCard::FanEmptyStateCard(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler)
{}

FanEmptyStateCard::~FanEmptyStateCard() = default;
