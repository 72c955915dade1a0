#pragma once

#include <QtCore/QObject>

class QMimeData;

// Lets only images be dropped on the Note Design sample: image data, or local files that all
// are images by their content type. Anything else dragged there (text, a document, a file
// whose type cannot be read) is refused as it enters, so the pointer shows no drop.
class DefaultNoteDropFilter final : public QObject
{
public:
    // Filters the drags that reach `target`.
    explicit DefaultNoteDropFilter(QObject &target);

    static bool carriesOnlyImages(const QMimeData &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
