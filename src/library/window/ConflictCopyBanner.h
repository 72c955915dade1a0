#pragma once

#include <QtCore/QList>
#include <QtWidgets/QFrame>
#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVariantAnimation;
struct NoteRecord;

// The band over the library's content that tells of conflict copies sync kept: what was kept
// and the two answers, Show (the copies) and Dismiss (every notice). It fades in when it gets
// copies and out when it has none left; at once with reduce motion.
class ConflictCopyBanner final : public QFrame
{
    Q_OBJECT

public:
    static constexpr double fadeSeconds = 0.2;
    static constexpr int maximumWidthPoints = 720;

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
    QString message() const;
    QPushButton &showButton() const { return *m_show; }
    QPushButton &dismissButton() const { return *m_dismiss; }

    // The message for these copies, a copy's own title when there is one.
    static QString messageFor(const QList<NoteRecord> &copies);

private:
    void applyLook(bool isDark);
    void fadeTo(double opacity);

    QLabel *m_message = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_dismiss = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QVariantAnimation *m_fade = nullptr;
    std::function<void()> m_showAction;
    std::function<void()> m_dismissAction;
    qsizetype m_copyCount = 0;
    bool m_isDark = false;
    bool m_lookApplied = false;
};
