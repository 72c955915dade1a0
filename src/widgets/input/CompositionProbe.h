#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QList>

class QWidget;

// Which widgets of the program hold text an input method is still composing. An application
// event filter: a widget joins when an input method event leaves it a non-empty preedit and
// leaves when one clears it or the widget goes. Qt widgets keep that state to themselves, so
// this is the one place that knows it for any widget. Main thread only.
class CompositionProbe : public QObject
{
    Q_OBJECT

public:
    // The program's probe, installed on the application when first asked for.
    static CompositionProbe &shared();

    bool isComposing(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CompositionProbe();

    QList<QPointer<QWidget>> m_composing;
};
