#include "model/values/SearchNormalization.h"

#include "model/values/TextFolding.h"

#include <QtCore/QLocale>

namespace SearchNormalization {

QString normalized(QStringView text)
{
    QString folded = QLocale().toLower(TextFolding::foldedCaseDiacriticsAndWidth(text));
    folded.replace(u'-', u' ');
    return words(folded).join(u' ');
}

QStringList words(QStringView text)
{
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype index = 0; index <= text.size(); ++index) {
        const bool atBreak = index == text.size() || text[index].isSpace();
        if (atBreak && start >= 0) {
            pieces.append(text.sliced(start, index - start).toString());
            start = -1;
        } else if (!atBreak && start < 0) {
            start = index;
        }
    }
    return pieces;
}

} // namespace SearchNormalization
