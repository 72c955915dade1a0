/*
 * Plans requests greedily in one pass: records gather in the current batch until the next one
 * would break a limit, then a new batch begins. Sizes are estimates, so the byte budget is
 * approximate.
 */
#include "sync/push/RecordSaveBatches.h"

#include "sync/CloudRecord.h"

#include <QtCore/QFileInfo>
#include <algorithm>

namespace RecordSaveBatches {

qint64 estimatedRecordSize(const CloudRecord &record)
{
    qint64 size = 512;
    for (auto field = record.fields.begin(); field != record.fields.end(); ++field) {
        size += field.key().toUtf8().size() + 32;
        const CloudValue &value = *field;
        if (const auto *text = std::get_if<QString>(&value))
            size += text->toUtf8().size() + 32;
        else if (const auto *bytes = std::get_if<QByteArray>(&value))
            size += bytes->size() + 32;
        else if (const auto *asset = std::get_if<CloudAsset>(&value)) {
            // Base64 turns each started group of 3 bytes into 4 characters: 10 bytes give 12 / 3 *
            // 4 = 16.
            if (!asset->localFile.isEmpty())
                size += (QFileInfo(asset->localFile).size() + 2) / 3 * 4;
        } else {
            size += 128;
        }
    }
    return size;
}

QList<QList<CloudRecord>> recordSaveBatches(const QList<CloudRecord> &records, int recordLimit,
                                            qint64 byteBudget)
{
    // With both limits at least 1, a zero or negative argument still gives usable batches.
    recordLimit = std::max(recordLimit, 1);
    byteBudget = std::max<qint64>(byteBudget, 1);
    QList<QList<CloudRecord>> batches;
    QList<CloudRecord> current;
    qint64 running = 0;
    for (const CloudRecord &record : records) {
        const qint64 estimate = estimatedRecordSize(record);
        // With a budget of 1000 and 700 used, an estimate of 300 still fits, while 400 closes the
        // batch (700 > 600). Capping the estimate keeps the difference from going negative, and
        // the empty check prevents empty batches.
        if (!current.isEmpty() && (current.size() >= recordLimit ||
                                   running > byteBudget - std::min(byteBudget, estimate))) {
            batches.append(std::move(current));
            current = {};
            running = 0;
        }
        current.append(record);
        running += estimate;
    }
    if (!current.isEmpty())
        batches.append(std::move(current));
    return batches;
}

} // namespace RecordSaveBatches
