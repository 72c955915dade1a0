/*
 * Lets the user choose the default font of new notes, from four preset styles or from the
 * installed fonts in a popover. Either way two preferences are written, the style and the font
 * choice, and they have to agree. Nothing here listens to the store: the owner must call refresh
 * after construction and after each preference change, or the selected segment, the button's text
 * and the warning stay out of date.
 */
#include "settings/notedesign/NoteDesignFontControl.h"

#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "store/NoteStore.h"
#include "widgets/pickers/InstalledFontDropdown.h"
#include "widgets/popovers/SafePopover.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The order must match the labels given to the segmented control in the constructor, because
// chooseStyle and refresh translate between segment and style by index alone: segment 2 is "Serif"
// and NoteFontStyle::Serif.
constexpr NoteFontStyle fontControlStyles[] = {NoteFontStyle::System, NoteFontStyle::Rounded,
                                               NoteFontStyle::Serif, NoteFontStyle::Monospaced};
constexpr int fontControlButtonWidth = 124;

// The button's text, shrunk to 78 % before it is cut at the end.
void setButtonText(QPushButton &button, const QString &text)
{
    QFont font = Fonts::system(12, QFont::Medium);
    // Leaves 108 of the button's 124 pixels for text. A name 120 wide at 12 points shrinks to
    // about 94 at 9.36 points and fits; one of 140 still needs about 109 and is cut.
    const int room = fontControlButtonWidth - 16;
    if (QFontMetricsF(font).horizontalAdvance(text) > room)
        Fonts::setPoints(font, 12 * 0.78);
    button.setFont(font);
    button.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    // The full name stays readable here when the button shows it cut.
    button.setToolTip(text);
}

} // namespace

NoteDesignFontControl::NoteDesignFontControl(NoteStore &store, Scheduler &scheduler,
                                             QWidget *parent)
    : QWidget(parent), m_store(store), m_styles(new AdaptiveSegmentedControl(
                                           {tr("System"), tr("Rounded"), tr("Serif"), tr("Mono")})),
      m_moreFonts(new QPushButton), m_warning(new QLabel),
      m_picker(new SafePopover(
          *m_moreFonts, m_showingPicker, [this](bool shown) { showPicker(shown); }, scheduler))
{
    m_picker->setParent(this);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    m_styles->setLabelFont(12, QFont::Medium);
    m_styles->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_styles, 1);
    m_moreFonts->setFixedWidth(fontControlButtonWidth);
    m_moreFonts->setAccessibleName(tr("More installed fonts"));
    row->addWidget(m_moreFonts);
    stack->addLayout(row);
    m_warning->setFont(Fonts::system(11));
    m_warning->setForegroundRole(QPalette::PlaceholderText);
    m_warning->setWordWrap(true);
    // Stays hidden until refresh finds a notice to show.
    m_warning->hide();
    stack->addWidget(m_warning);

    connect(m_styles, &AdaptiveSegmentedControl::chosen, this, &NoteDesignFontControl::chooseStyle);
    connect(m_moreFonts, &QPushButton::clicked, this, [this] { showPicker(true); });
}

void NoteDesignFontControl::chooseStyle(int index)
{
    // Valid segments are 0 to 3; any other index changes nothing.
    if (index < 0 || index >= int(std::size(fontControlStyles)))
        return;
    const NoteFontStyle style = fontControlStyles[index];
    PreferenceBinding<NoteFontStyle>(m_store, &AppPreferences::defaultFontStyle).write(style);
    // refresh reads only the choice, so this second write is the one that moves the selected
    // segment. It also replaces an installed font chosen before.
    PreferenceBinding<NoteFontChoice>(m_store, &AppPreferences::defaultFontChoice)
        .write(NoteFontChoice::forPreset(style));
}

void NoteDesignFontControl::pick(const NoteFontChoice &choice)
{
    PreferenceBinding<NoteFontChoice>(m_store, &AppPreferences::defaultFontChoice).write(choice);
    // A choice without a preset is stored with its fallback style, so the style preference gets a
    // value for any font.
    PreferenceBinding<NoteFontStyle>(m_store, &AppPreferences::defaultFontStyle)
        .write(choice.preset.value_or(choice.fallback));
    // Goes through showPicker so that the flag and the popover change together; with no picker
    // open it does nothing.
    showPicker(false);
}

void NoteDesignFontControl::showPicker(bool shown)
{
    // Handles both the requests from this class and the popover's own reports; a state that is
    // already set ends here.
    if (!assignIfChanged(m_showingPicker, shown))
        return;
    m_picker->update(shown, Qt::BottomEdge, [this]() -> QWidget * {
        // The dropdown gets the choice as it is when it is built; refresh does not update it
        // later.
        auto *dropdown = new InstalledFontDropdown(m_store.preferences().defaultFontChoice);
        connect(dropdown, &InstalledFontDropdown::picked, this, &NoteDesignFontControl::pick);
        return dropdown;
    });
}

void NoteDesignFontControl::refresh(const QColor &tint)
{
    const NoteFontChoice &choice = m_store.preferences().defaultFontChoice;
    m_styles->setTint(tint);
    // Stays empty for an installed font, so that no preset looks selected while the button beside
    // the segments carries the font's name.
    std::optional<int> selected;
    if (choice.source != NoteFontSource::Installed) {
        // Falls back as pick does. A choice with the Rounded preset, for example, selects segment
        // 1.
        const NoteFontStyle shown = choice.preset.value_or(choice.fallback);
        for (int index = 0; index < int(std::size(fontControlStyles)); ++index) {
            if (fontControlStyles[index] == shown)
                selected = index;
        }
    }
    m_styles->setSelectedIndex(selected);
    setButtonText(*m_moreFonts,
                  choice.source == NoteFontSource::Installed ? choice.label() : tr("More Fonts…"));
    // No notice means nothing to warn about, and the label is emptied and hidden.
    const std::optional<QString> notice =
        NoteFontRegistry::shared().missingFonts(choice, {}).notice();
    m_warning->setText(notice.value_or(QString()));
    m_warning->setVisible(notice.has_value());
}
