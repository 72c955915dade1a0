#pragma once

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>
#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVariantAnimation;
struct NoteRecord;

// The card over the library's content that tells of conflict copies sync kept: the copies'
// symbol, what was kept (two lines at most) and the two answers, Show (the copies) and Dismiss
// (every notice). It draws its own card, a translucent fill of the window's shade with a
// hairline, and keeps the card's soft shadow in a sibling just below it that the mouse passes
// through, all inside the window, so nothing needs a compositor. It fades in when it gets
// copies and out when it has none left; at once with reduce motion.
class ConflictCopyBanner final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double fadeSeconds = 0.2;
    static constexpr int maximumWidthPoints = 720;
    static constexpr double cornerRadius = 10;

    struct Inputs
    {
        QList<NoteRecord> copies;
        bool isDark = false;
        std::function<void()> show;
        std::function<void()> dismiss;
    };

    explicit ConflictCopyBanner(QWidget *parent = nullptr);
    ~ConflictCopyBanner() override;

    // No copies fades the banner out.
    void setInputs(Inputs inputs);
    // Copies to tell of, whatever the fade.
    bool hasCopies() const { return m_copyCount > 0; }
    bool isDark() const { return m_isDark; }
    QString message() const { return m_text; }
    QPushButton &showButton() const { return *m_show; }
    QPushButton &dismissButton() const { return *m_dismiss; }

    // Where the shadow reaches around the card; none without a parent to draw it on.
    QWidget *shadow() const { return m_shadow; }
    static QMargins shadowMargins();

    // The message for these copies, a copy's own title when there is one.
    static QString messageFor(const QList<NoteRecord> &copies);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLook(bool isDark);
    void fadeTo(double opacity);
    void setOpacity(double opacity);
    void followWithShadow();
    // Where the card stands in its window, for scripts: once for each new place while shown.
    void logPlace();

    QLabel *m_message = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_dismiss = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPointer<QWidget> m_shadow;
    QGraphicsOpacityEffect *m_shadowOpacity = nullptr;
    QVariantAnimation *m_fade = nullptr;
    std::function<void()> m_showAction;
    std::function<void()> m_dismissAction;
    QString m_text;
    QRect m_loggedPlace;
    qsizetype m_copyCount = 0;
    bool m_isDark = false;
};
