#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <initializer_list>

// One line of a preferences card: an optional symbol in an 18-point box, the title with an
// optional wrapping subtitle under it, and the trailing control at the right edge. The row has
// no background or separator of its own.
class GeneralRow final : public QWidget
{
    Q_OBJECT

public:
    GeneralRow(const QString &title, const QString &subtitle, const QString &icon,
               const QColor &iconColor, QWidget *trailing, QWidget *parent = nullptr);

    void setSubtitle(const QString &subtitle);
    QString subtitle() const;
    QWidget *trailing() const { return m_trailing; }

    // A bare row for a trailing control made of several: the given controls side by side,
    // `spacing` apart; more may be added to its layout later.
    static QWidget *controlGroup(int spacing, std::initializer_list<QWidget *> controls = {});

private:
    class QLabel *m_subtitle;
    QWidget *m_trailing;
};
