#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <optional>

// Thanks for what the program is built with: a heading per section, its entries (a title, a
// selectable detail) or a paragraph. Return or "Done" closes it.
class AcknowledgementsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString title;
        QString detail;
    };
    struct Section
    {
        QString heading;
        QList<Entry> entries;
        std::optional<QString> paragraph;
    };

    // The libraries the program links, each with its licence and address.
    static QList<Section> defaultSections();

    explicit AcknowledgementsDialog(const QList<Section> &sections, QWidget *parent = nullptr);

private:
    QWidget *makeContent(const QList<Section> &sections);
    static QWidget *makeEmptyState();
    static QWidget *makeSection(const Section &section);
};
