#pragma once

#include <QtWidgets/QWidget>
#include <optional>

class PreferencesServices;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The attachment storage card: what the attachments folder takes, how much of it no note
// uses, the folder, and moving the unused files to the Trash after asking. Unused are exactly
// the files the clean-up would move: what else lies there (files whose names are not
// attachments, folders) counts in the total alone and never brings up the clean-up.
class AttachmentStorageCard final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double messageSeconds = 4;

    struct Figures
    {
        qint64 liveBytes = 0;
        qint64 unusedBytes = 0;
        qint64 unusedCount = 0;
        // What the clean-up leaves that no note uses, in the total only.
        qint64 otherBytes = 0;
        qint64 totalBytes() const { return liveBytes + unusedBytes + otherBytes; }
    };

    explicit AttachmentStorageCard(PreferencesServices &services, QWidget *parent = nullptr);

    void refreshFigures();
    // After the confirmation.
    void cleanUp();

    std::optional<Figures> figures() const { return m_figures; }
    QString message() const;
    QPushButton &cleanUpButton() const { return *m_cleanUp; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmCleanUp();
    void refresh();

    PreferencesServices &m_services;
    std::optional<Figures> m_figures;
    std::optional<QString> m_message;
    int m_messageGeneration = 0;
    QVBoxLayout *m_lines;
    QLabel *m_messageLine;
    QPushButton *m_cleanUp;
};
