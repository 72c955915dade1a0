#pragma once

#include <QtWidgets/QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class ShrinkProgress;

// The "Compressing Video" panel of one video shrink, floating over its note window: a bar, a
// detail line and Cancel. It closes when the shrink ends or the window goes.
class ShrinkProgressPanel final : public QWidget
{
    Q_OBJECT

public:
    // Shows the panel for `progress` over `hostWindow`, without taking the focus.
    static ShrinkProgressPanel *showPanel(QWidget *hostWindow,
                                          const std::shared_ptr<ShrinkProgress> &progress);

    QPushButton *cancelButton() const { return m_cancel; }
    QString detailText() const;
    int progressPercent() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShrinkProgressPanel(QWidget *hostWindow, const std::shared_ptr<ShrinkProgress> &progress);
    void showProgress(double fraction, const QString &detail);
    void placeOverHost();

    QLabel *m_detail;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
};
