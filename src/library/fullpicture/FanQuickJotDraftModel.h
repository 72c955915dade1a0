#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// The draft of the fan's quick jot, apart from the overview's state so that typing notifies
// only the views that show the draft.
class FanQuickJotDraftModel final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const QString &text() const { return m_text; }
    void setText(const QString &text);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};
