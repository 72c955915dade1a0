#pragma once

#include "store/notearchive/ArchiveStats.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class GeneralSectionCard;
class PreferencesServices;
class PrefsSwitch;
class QLabel;
class QPushButton;

// The archives card: the switch that archives deleted notes, how many archives there are and
// their size (measured on a worker each time the card shows; the old figures stay until the
// new ones come), the folder, and clearing archives older than 30 days after asking.
class ArchivesCard final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int pruneAgeDays = 30;
    static constexpr double messageSeconds = 4;

    explicit ArchivesCard(PreferencesServices &services, QWidget *parent = nullptr);

    void setTint(const QColor &tint);
    void refreshStats();
    // The confirmed clearing, on a worker.
    void clearOldArchives();

    std::optional<ArchiveStats> stats() const { return m_stats; }
    QString statusText() const;
    QString message() const;
    QPushButton &clearButton() const { return *m_clear; }

Q_SIGNALS:
    void statsChanged();
    void pruneFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmClear();
    void refresh();

    PreferencesServices &m_services;
    std::optional<ArchiveStats> m_stats;
    bool m_pruneInFlight = false;
    std::optional<QString> m_message;
    int m_messageGeneration = 0;
    PrefsSwitch *m_switch;
    QLabel *m_status;
    QLabel *m_messageLine;
    QPushButton *m_clear;
};
