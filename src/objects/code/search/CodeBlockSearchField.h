#pragma once

#include <QtWidgets/QLineEdit>

// The "Find in Code" panel's search field. Screen readers hear the match count as its value
// ("3 matches"), not the query they typed.
class CodeBlockSearchField final : public QLineEdit
{
    Q_OBJECT

public:
    explicit CodeBlockSearchField(QWidget *parent = nullptr);

    const QString &accessibleValue() const { return m_accessibleValue; }
    void setAccessibleValue(const QString &value);

private:
    QString m_accessibleValue;
};
