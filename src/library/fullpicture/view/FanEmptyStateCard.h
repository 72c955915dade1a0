#pragma once

#include <QtWidgets/QWidget>

class Scheduler;

// What the fan shows when no note is left to show: a symbol and a line saying why, with Clear
// Search after a search found nothing, or New Note in an empty folder. It rises into place with
// the cards.
class FanEmptyStateCard final : public QWidget
{
    Q_OBJECT

public:
    explicit FanEmptyStateCard(Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanEmptyStateCard() override;

private:
    Scheduler &m_scheduler;
};
