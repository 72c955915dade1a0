#pragma once

#include <QtWidgets/QToolButton>

// The strip's button that shows or hides the keyword column: its symbol in the accent while
// the column shows, its tooltip saying what a click does, and for assistive tools the label
// "Keywords list" with the value "Shown" or "Hidden".
class KeywordGraphListToggle final : public QToolButton
{
    Q_OBJECT

public:
    explicit KeywordGraphListToggle(QWidget *parent = nullptr);

    void setShown(bool shown);
    bool shown() const { return m_shown; }
    QString accessibleValue() const;

private:
    bool m_shown = false;
};
