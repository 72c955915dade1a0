#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class NoteContentCoverState;

// Plain paper painted over a note's content below its title band while its stack animates, so
// moving windows show no live text. Shown exactly while the note's cover state is visible.
class StackFadeContentCover : public QWidget
{
    Q_OBJECT

public:
    struct Colors
    {
        QString headerHex;
        QString bottomHex;
        QString resolvedBorderHex;
        QString properBorderHex;
        bool isRenderingDark = false;
        bool flatBorder = false;

        bool operator==(const Colors &) const = default;
    };
    // The title band left uncovered, with the default title font.
    static constexpr double standardTitleBandHeight = 46.75;

    StackFadeContentCover(NoteContentCoverState *state, QWidget *parent);

    void setColors(const Colors &colors);
    const Colors &colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followState();

    QPointer<NoteContentCoverState> m_state;
    Colors m_colors;
};
