#pragma once

#include <QtCore/QObject>
#include <functional>

class QWidget;

// Reports the pointer entering and leaving a note window, so the rail reacts at once rather
// than at the next pointer sample. It never takes a click.
class TitleHoverStrip : public QObject
{
    Q_OBJECT

public:
    TitleHoverStrip(QWidget &window, std::function<void(bool)> onHoverChange);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(bool)> m_onHoverChange;
};
