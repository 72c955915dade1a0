#include "settings/notedesign/NoteDesignTitleBarRows.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/NoteDesignToggleRow.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "store/NoteStore.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/pickers/CloseButtonStylePicker.h"
#include "widgets/popovers/SafePopover.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int titleBarControlWidth = 280;
constexpr TitleAlignment titleBarAlignments[] = {TitleAlignment::Left, TitleAlignment::Center,
                                                 TitleAlignment::Right};

QString closeInfoText()
{
    return QCoreApplication::translate("NoteDesignTitleBarRows",
                                       "Applies to all notes, not just new ones.");
}

// A hairline in the card's divider colour: across the card, or 18 points tall between the
// title switches.
class TitleBarHairline final : public QWidget
{
public:
    explicit TitleBarHairline(Qt::Orientation orientation)
    {
        if (orientation == Qt::Horizontal) {
            setFixedHeight(1);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            setFixedSize(1, 18);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(),
                         PrefsPalette::inlineDivider.resolved(PrefsAppearance::isDark(*this)));
    }
};

class TitleBarInfoButton final : public QAbstractButton
{
public:
    TitleBarInfoButton()
    {
        setFixedSize(14, 14);
        setToolTip(closeInfoText());
        setAccessibleName(closeInfoText());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        SymbolRegistry::draw(painter, u"info.circle", QRectF(1.5, 1.5, 11, 11),
                             palette().color(QPalette::PlaceholderText));
    }
};

QLabel *rowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(Fonts::system(12, QFont::Medium));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QHBoxLayout *controlRow(QWidget *leading, QWidget *control)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(leading, 0, Qt::AlignVCenter);
    row->addStretch(1);
    control->setFixedWidth(titleBarControlWidth);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

AdaptiveSegmentedControl *segments(const QStringList &labels)
{
    auto *control = new AdaptiveSegmentedControl(labels);
    control->setLabelFont(12, QFont::Medium);
    return control;
}

} // namespace

NoteDesignTitleBarRows::NoteDesignTitleBarRows(NoteStore &store, Scheduler &scheduler,
                                               QVBoxLayout &card, QObject *parent)
    : QObject(parent), m_store(store), m_hideTitle(new NoteDesignToggleRow(tr("Hide title"))),
      m_hideDivider(new NoteDesignToggleRow(tr("Hide divider"))),
      m_alwaysShow(new NoteDesignToggleRow(tr("Always show title"))),
      m_alignment(segments({tr("Left"), tr("Center"), tr("Right")})),
      m_alignmentDimming(new QGraphicsOpacityEffect(m_alignment)),
      m_closePosition(segments({tr("Left"), tr("Right")})), m_info(new TitleBarInfoButton),
      m_infoPopover(new SafePopover(
          *m_info, m_showingInfo, [this](bool shown) { showInfo(shown); }, scheduler)),
      m_closeStyle(new CloseButtonStylePicker)
{
    m_infoPopover->setParent(this);
    auto *switches = new QHBoxLayout;
    switches->setSpacing(0);
    for (NoteDesignToggleRow *toggle : {m_hideTitle, m_hideDivider, m_alwaysShow}) {
        if (toggle != m_hideTitle) {
            switches->addSpacing(4);
            switches->addWidget(new TitleBarHairline(Qt::Vertical), 0, Qt::AlignVCenter);
            switches->addSpacing(4);
        }
        switches->addWidget(toggle, 1);
    }
    card.addLayout(switches);
    card.addWidget(new TitleBarHairline(Qt::Horizontal));

    m_alignmentLabel = rowLabel(tr("Alignment"));
    m_alignment->setGraphicsEffect(m_alignmentDimming);
    card.addLayout(controlRow(m_alignmentLabel, m_alignment));

    auto *positionLabel = new QWidget;
    auto *positionRow = new QHBoxLayout(positionLabel);
    positionRow->setContentsMargins(0, 0, 0, 0);
    positionRow->setSpacing(4);
    positionRow->addWidget(rowLabel(tr("Close X position")));
    positionRow->addWidget(m_info);
    card.addLayout(controlRow(positionLabel, m_closePosition));
    card.addLayout(controlRow(rowLabel(tr("Close X style")), m_closeStyle));

    // "Hide title" shows and writes the negation of showing it.
    connect(m_hideTitle, &NoteDesignToggleRow::toggledByUser, this, [this](bool hide) {
        PreferenceBinding<bool>(m_store, &AppPreferences::defaultShowTitle).write(!hide);
    });
    connect(m_hideDivider, &NoteDesignToggleRow::toggledByUser, this, [this](bool hide) {
        PreferenceBinding<bool>(m_store, &AppPreferences::defaultHideTitleDivider).write(hide);
    });
    connect(m_alwaysShow, &NoteDesignToggleRow::toggledByUser, this, [this](bool always) {
        PreferenceBinding<bool>(m_store, &AppPreferences::defaultAlwaysShowTitle).write(always);
    });
    connect(m_alignment, &AdaptiveSegmentedControl::chosen, this, [this](int index) {
        PreferenceBinding<TitleAlignment>(m_store, &AppPreferences::defaultTitleAlignment)
            .write(titleBarAlignments[index]);
    });
    // The badges and the close X sit on opposite sides: "Right" puts the badges on the left.
    connect(m_closePosition, &AdaptiveSegmentedControl::chosen, this, [this](int index) {
        PreferenceBinding<bool>(m_store, &AppPreferences::chromeBadgesOnLeft).write(index == 1);
    });
    connect(m_closeStyle, &CloseButtonStylePicker::styleChosen, this,
            [this](CloseButtonXStyle style) {
                PreferenceBinding<CloseButtonXStyle>(m_store, &AppPreferences::closeButtonXStyle)
                    .write(style);
            });
    connect(m_info, &QAbstractButton::clicked, this, [this] { showInfo(!m_showingInfo); });
}

double NoteDesignTitleBarRows::alignmentOpacity() const
{
    return m_alignmentDimming->opacity();
}

void NoteDesignTitleBarRows::showInfo(bool shown)
{
    if (!assignIfChanged(m_showingInfo, shown))
        return;
    m_infoPopover->update(shown, Qt::BottomEdge, [] {
        auto *text = new QLabel(closeInfoText());
        text->setFont(Fonts::system(12));
        text->setContentsMargins(12, 12, 12, 12);
        return text;
    });
}

void NoteDesignTitleBarRows::refresh(const QColor &tint)
{
    const AppPreferences &preferences = m_store.preferences();
    const bool titleShown = preferences.defaultShowTitle;
    for (NoteDesignToggleRow *toggle : {m_hideTitle, m_hideDivider, m_alwaysShow})
        toggle->setTint(tint);
    m_hideTitle->setState(!titleShown, false);
    m_hideDivider->setState(preferences.defaultHideTitleDivider, !titleShown);
    m_alwaysShow->setState(preferences.defaultAlwaysShowTitle, !titleShown);
    for (AdaptiveSegmentedControl *control : {m_alignment, m_closePosition})
        control->setTint(tint);
    for (int index = 0; index < 3; ++index) {
        if (titleBarAlignments[index] == preferences.defaultTitleAlignment)
            m_alignment->setSelectedIndex(index);
    }
    m_alignment->setEnabled(titleShown);
    m_alignmentLabel->setEnabled(titleShown);
    m_alignmentDimming->setOpacity(titleShown ? 1.0 : 0.5);
    m_closePosition->setSelectedIndex(preferences.chromeBadgesOnLeft ? 1 : 0);
    m_closeStyle->setSelection(preferences.closeButtonXStyle);
    m_closeStyle->setGlyphColor(m_closeStyle->palette().color(QPalette::WindowText));
}
