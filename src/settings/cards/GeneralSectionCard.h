#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

// A rounded, softly shadowed card of a preferences tab: an optional header (title, subtitle and
// a view at its trailing end, a hairline under it when asked) above the content, which the
// caller fills with rows and hairlines. It follows the window's light or dark look.
class GeneralSectionCard final : public QWidget
{
    Q_OBJECT

public:
    GeneralSectionCard(const QString &title, const QString &subtitle = {},
                       bool showsHeaderDivider = false, QWidget *headerTrailing = nullptr,
                       QWidget *parent = nullptr);

    // The card draws its shadow inside its own bounds, this far in from each edge: two cards
    // stacked without spacing stand 12 points apart.
    static constexpr int shadowRoom = 6;

    // Where the caller puts the rows, 12 points apart.
    QVBoxLayout &content() const { return *m_content; }
    // A full-width hairline, 0.5 points tall, in the separator colour.
    static QWidget *hairline(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_content;
};
