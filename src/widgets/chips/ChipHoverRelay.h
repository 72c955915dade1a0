#pragma once

#include <QtCore/QObject>
#include <functional>

class QWidget;

// Reports the pointer entering and leaving a widget (children included) to a closure: the hover
// area of a chip container or a note's content.
class ChipHoverRelay final : public QObject
{
    Q_OBJECT

public:
    explicit ChipHoverRelay(QObject *parent = nullptr);

    std::function<void(bool)> onChange;

    void track(QWidget *widget);
    void untrack(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
