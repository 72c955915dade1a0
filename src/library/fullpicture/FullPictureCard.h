#pragma once

#include "library/fullpicture/FullPictureCardServices.h"
#include "widgets/fan/cards/FanCardFace.h"

#include <QtGui/QFont>

class FullPictureBodyLayers;
class FullPictureDictationIndicator;
class FullPicturePinStar;
class FullPictureReminderBadge;
class FullPictureStackBadge;
class FullPictureStackBubble;
class MarqueeText;
class ScheduledTween;
struct FullPictureCardGeometry;

// One note drawn as a paper card of the Full Picture: the paper in the note's colours with its
// border, inner highlight and shadow, a title row with the note's badges, an optional divider,
// the body (the preview, or on the selected card the whole body scrolling; a lock for a locked
// note) and a footer with the date and the stack badge, which fades out while the quick-jot box
// covers it. It draws everything from its inputs and keeps no note data; what the user does in
// it goes out through the owner's FullPictureCardActions, and only the centred card wires its
// body's actions. Every length is scaled by the inputs' scale except the body text. The painted
// words ("Locked", the date while the footer shows) are its accessible description.
//
// Composition and inputs here; the paper (FullPictureCardSurface), badges
// (FullPictureCardBadges), stack badge (FullPictureStackBadge) and body (FullPictureBodyLayers)
// in their own files.
class FullPictureCard final : public FanCardFace
{
    Q_OBJECT

public:
    static constexpr double footerFadeSeconds = 0.2;

    explicit FullPictureCard(FullPictureCardServices services, QWidget *parent = nullptr);
    ~FullPictureCard() override;

    void setFaceInputs(const FanCardFaceInputs &inputs) override;
    const FanCardFaceInputs &faceInputs() const { return m_inputs; }
    // The paper's size; the widget is larger by the shadow's reach on every side. The fan
    // card's size until set.
    void setPaperSize(const QSizeF &size);
    QRectF cardRect() const override;

    // The parts, for the owner's tests.
    MarqueeText &title() const { return *m_title; }
    FullPictureReminderBadge &reminderBadge() const { return *m_reminderBadge; }
    FullPicturePinStar &pinStar() const { return *m_pinStar; }
    FullPictureStackBadge &stackBadge() const { return *m_stackBadge; }
    FullPictureStackBubble &stackBubble() const { return *m_stackBubble; }
    // None for a locked note that is not unlocked.
    FullPictureBodyLayers *bodyLayers() const { return m_body; }
    QString footerText() const { return m_dateText; }
    double footerOpacity() const { return m_footerOpacity; }
    FullPictureCardGeometry geometryNow() const;
    // None without the owner's actions.
    FullPictureDictationIndicator *dictationIndicator() const { return m_dictation; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyInputs(const FanCardFaceInputs &old);
    void describePaintedTexts(bool lockedOut, bool footerHidden);
    void placeParts();
    void setFooterOpacity(double opacity);
    double footerHeight() const;

    FullPictureCardServices m_services;
    FanCardFaceInputs m_inputs;
    QSizeF m_paperSize;
    QFont m_dateFont;
    QString m_dateText;
    double m_footerOpacity = 1;
    ScheduledTween *m_footerFade = nullptr;
    MarqueeText *m_title = nullptr;
    FullPictureDictationIndicator *m_dictation = nullptr;
    FullPictureReminderBadge *m_reminderBadge = nullptr;
    FullPicturePinStar *m_pinStar = nullptr;
    FullPictureStackBubble *m_stackBubble = nullptr;
    FullPictureStackBadge *m_stackBadge = nullptr;
    FullPictureBodyLayers *m_body = nullptr;
};
