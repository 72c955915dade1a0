/*
 * Builds a fixed-size dialog once, in its constructor: a header row with the closing button, a
 * divider and a scroll area. makeContent decides what scrolls, either one makeSection block per
 * section or the makeEmptyState placeholder. Text labels come from label, which keeps size,
 * weight, wrapping and selectability in one place. Widgets start without a parent and are owned by
 * the layout or scroll area that takes them in.
 */
#include "app/AcknowledgementsDialog.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace {

// The label has no parent yet, so the caller must put it into a layout. Its font starts as a copy
// of the default one, and just size and weight change.
QLabel *label(const QString &text, int pointSize, QFont::Weight weight, bool selectable = false)
{
    auto *made = new QLabel(text);
    QFont font = made->font();
    font.setPointSize(pointSize);
    font.setWeight(weight);
    made->setFont(font);
    made->setWordWrap(true);
    if (selectable)
        made->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return made;
}

void useSecondaryColor(QLabel *text)
{
    // A palette role instead of a fixed colour lets the text follow the palette in use.
    text->setForegroundRole(QPalette::PlaceholderText);
}

} // namespace

QList<AcknowledgementsDialog::Section> AcknowledgementsDialog::defaultSections()
{
    // Name and address are decoded as Latin-1, so they should stay plain ASCII; the licence comes
    // from tr() and may hold characters such as ©. The detail becomes two lines, licence first.
    const auto entry = [](const char *name, const QString &licence, const char *address) {
        return Entry{QString::fromLatin1(name), licence + u'\n' + QLatin1String(address)};
    };
    return {
        {tr("Open Source"),
         {
             entry("Qt 6", tr("GNU LGPL version 3, © The Qt Company Ltd."), "https://www.qt.io"),
             entry("QtKeychain", tr("BSD 3-Clause License, © Frank Osterfeld"),
                   "https://github.com/frankosterfeld/qtkeychain"),
             entry("OpenSSL", tr("Apache License 2.0, © The OpenSSL Project Authors"),
                   "https://www.openssl.org"),
             entry("ICU", tr("Unicode License, © Unicode, Inc. and others"),
                   "https://icu.unicode.org"),
             entry("libxcb", tr("MIT License, © Bart Massey, Jamey Sharp and Josh Triplett"),
                   "https://xcb.freedesktop.org"),
             entry("Fontconfig", tr("MIT-style License, © Keith Packard and others"),
                   "https://www.freedesktop.org/wiki/Software/fontconfig/"),
         },
         std::nullopt}};
}

AcknowledgementsDialog::AcknowledgementsDialog(const QList<Section> &sections, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Acknowledgements"));
    setFixedSize(440, 460);
    auto *layout = new QVBoxLayout(this);
    // No outer margins, so that the divider runs the full width; header and content bring their
    // own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 14, 20, 14);
    header->addWidget(label(tr("Acknowledgements"), 15, QFont::DemiBold));
    header->addStretch();
    auto *done = new QPushButton(tr("Done"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(done);
    layout->addLayout(header);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, so long labels wrap instead of needing the sideways
    // scroll bar that is turned off below.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(makeContent(sections));
    layout->addWidget(scroll);
}

QWidget *AcknowledgementsDialog::makeContent(const QList<Section> &sections)
{
    // A section with a heading alone counts as empty here, yet it is still shown when another
    // section has content.
    const bool anyContent = std::ranges::any_of(sections, [](const Section &section) {
        return !section.entries.isEmpty() || section.paragraph;
    });
    if (!anyContent)
        return makeEmptyState();
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(22);
    for (const Section &section : sections)
        stack->addWidget(makeSection(section));
    // Takes up the spare height, so short content stays at the top instead of spreading out.
    stack->addStretch();
    return content;
}

QWidget *AcknowledgementsDialog::makeEmptyState()
{
    auto *empty = new QWidget;
    auto *stack = new QVBoxLayout(empty);
    stack->setContentsMargins(0, 60, 0, 60);
    stack->setSpacing(8);
    auto *symbol = new QLabel;
    symbol->setPixmap(empty->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(30));
    symbol->setAlignment(Qt::AlignCenter);
    stack->addWidget(symbol);
    QLabel *soon = label(tr("Coming soon."), 13, QFont::Normal);
    soon->setAlignment(Qt::AlignCenter);
    useSecondaryColor(soon);
    stack->addWidget(soon);
    stack->addStretch();
    return empty;
}

QWidget *AcknowledgementsDialog::makeSection(const Section &section)
{
    auto *box = new QWidget;
    auto *stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    QLabel *heading = label(section.heading.toUpper(), 11, QFont::DemiBold);
    // The font is copied and set back, so the extra half pixel between letters adds to the size
    // and weight already chosen.
    QFont spaced = heading->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    heading->setFont(spaced);
    useSecondaryColor(heading);
    stack->addWidget(heading);
    // A section may have both a paragraph and entries; the paragraph then comes first.
    if (section.paragraph) {
        QLabel *paragraph = label(*section.paragraph, 12, QFont::Normal, true);
        useSecondaryColor(paragraph);
        stack->addWidget(paragraph);
    }
    for (const Entry &entry : section.entries) {
        auto *item = new QVBoxLayout;
        // Title and detail sit 4 pixels apart, the items 12, which keeps each pair together.
        item->setSpacing(4);
        item->addWidget(label(entry.title, 13, QFont::DemiBold));
        QLabel *detail = label(entry.detail, 12, QFont::Normal, true);
        useSecondaryColor(detail);
        item->addWidget(detail);
        stack->addLayout(item);
    }
    return box;
}
