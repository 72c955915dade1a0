#pragma once

#include <QtWidgets/QWidget>

class QPushButton;
class QSpacerItem;
class Scheduler;
class ScheduledTween;

// What the fan shows when no note is left to show: a symbol and a line saying why, with Clear
// Search after a search found nothing, or New Note in an empty folder. It rises into place with
// the cards: fading in from 60 points lower on a spring (in place under Reduce Motion), and it
// drops back at once. It covers the card area it is given, its 252 × 342 face centred there;
// presses beside the face, or on it but on no button, go on to the parent.
class FanEmptyStateCard final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double faceWidth = 252;
    static constexpr double faceHeight = 342;
    static constexpr double cornerRadius = 22;
    static constexpr double riseDistance = 60;

    explicit FanEmptyStateCard(Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanEmptyStateCard() override;

    // `searching`: a search found nothing; `offersNewNote`: a folder without notes.
    void setContent(bool searching, bool offersNewNote);
    const QString &symbolName() const { return m_symbolName; }
    QString message() const;
    // Shown only for their case.
    QPushButton &clearSearchButton() const { return *m_clearSearch; }
    QPushButton &newNoteButton() const { return *m_newNote; }

    void setRisen(bool risen);
    bool isRisen() const { return m_risen; }
    // How far the face has risen: 0 down and clear, 1 in place; a spring may overshoot.
    double riseProgress() const { return m_riseProgress; }
    QWidget &face() const { return *m_face; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Face;
    class Caption;

    void setRiseProgress(double progress);
    void placeFace();

    QWidget *m_face;
    Caption *m_caption;
    QPushButton *m_clearSearch;
    QPushButton *m_newNote;
    // The gaps above the buttons, closed while their button is hidden.
    QSpacerItem *m_clearSearchGap;
    QSpacerItem *m_newNoteGap;
    ScheduledTween *m_rise;
    QString m_symbolName;
    bool m_risen = false;
    double m_riseProgress = 0;
};
