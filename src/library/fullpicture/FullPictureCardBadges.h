#pragma once

#include <QtWidgets/QAbstractButton>
#include <functional>

struct NotePreview;

// The reminder badge at the end of a Full Picture card's title row: the alarm, or "zzz" while
// every reminder is silenced, drawn without button chrome, its tooltip the reminders' summary.
// A click in the 28-point square at its centre opens the note's reminders, whatever the card's
// scale: a small card's badge reaches past its icon, a large one's icon past the square.
class FullPictureReminderBadge final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit FullPictureReminderBadge(QWidget *parent = nullptr);

    void showNote(const NotePreview &note, double scale);
    const QString &symbol() const { return m_symbol; }
    QColor iconColor() const { return m_color; }

protected:
    bool hitButton(const QPoint &position) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    double m_iconSide = 10;
    QColor m_color;
};

// The pin star beside it: a sign, not a control; clicks go through to the card.
class FullPicturePinStar final : public QWidget
{
    Q_OBJECT

public:
    explicit FullPicturePinStar(QWidget *parent = nullptr);

    void showNote(const NotePreview &note, double scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_iconSide = 10;
    QColor m_color;
};
