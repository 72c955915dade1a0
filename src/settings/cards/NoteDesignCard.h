#pragma once

#include <QtWidgets/QWidget>

class QVBoxLayout;

// A card of the Note Design tab: its title (14 points, semibold, as written) above the rows the
// caller puts in, on the rounded, softly shadowed card surface in the window's light or dark
// look. It fills the width of its column; title and rows keep to its leading edge.
class NoteDesignCard final : public QWidget
{
    Q_OBJECT

public:
    // The shadow is drawn inside the card's own bounds, this far in from each edge.
    static constexpr int shadowRoom = 6;

    explicit NoteDesignCard(const QString &title, QWidget *parent = nullptr);

    // Where the caller puts the rows, 14 points apart.
    QVBoxLayout &content() const { return *m_content; }
    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class QLabel *m_title;
    QVBoxLayout *m_content;
};
