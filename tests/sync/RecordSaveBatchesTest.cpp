/*
 * Checks how records are sized and then split into save requests. Each record gets an estimated
 * size, and batches are filled in order until the next record would exceed either the record count
 * or the byte budget. A record that is too large by itself is still sent, in a batch of its own.
 */
#include "sync/CloudRecord.h"
#include "sync/push/RecordSaveBatches.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace RecordSaveBatches;

// 512 + (1 + 32) + (23 + 32) = 600 bytes, named by its place.
CloudRecord recordOf600(int index)
{
    CloudRecord record;
    record.recordName = QString::number(index);
    record.set(u"k"_qs, QString(23, u'x'));
    return record;
}

QList<int> sizes(const QList<QList<CloudRecord>> &batches)
{
    QList<int> result;
    for (const auto &batch : batches)
        result.append(int(batch.size()));
    return result;
}

TEST(RecordSaveBatches, EstimatesCountKeysTextsBytesAndFilesToUploadAtTheirBase64Length)
{
    // An empty record costs 512. The title adds 5 + 32 for its key and 3 + 32 for its text, which
    // gives 584.
    CloudRecord record;
    EXPECT_EQ(estimatedRecordSize(record), 512);
    record.set(u"title"_qs, u"abc"_qs);
    EXPECT_EQ(estimatedRecordSize(record), 584);
    record.set(u"payload"_qs, CloudAsset{}); // kept by the server: only its key counts
    EXPECT_EQ(estimatedRecordSize(record), 584 + 7 + 32);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"payload"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(10, 'x')) == 10);
    // Closed before it is measured, so that all ten bytes are on disk.
    file.close();
    record.set(u"payload"_qs, CloudAsset{file.fileName()});
    // Ten bytes take 16 characters in base64, as each started group of three becomes four.
    EXPECT_EQ(estimatedRecordSize(record), 584 + 7 + 32 + 16);
    // A file that is not there adds nothing beyond its key, and the estimate does not fail.
    record.set(u"payload"_qs, CloudAsset{u"/no/such/file"_qs});
    EXPECT_EQ(estimatedRecordSize(record), 584 + 7 + 32);
    record.set(u"b"_qs, QByteArray(10, 'x'));
    record.set(u"n"_qs, qint64(7));
    // Plain bytes count at their raw length, 10 + 32, unlike files. A number counts as a flat 128.
    EXPECT_EQ(estimatedRecordSize(record), 584 + 39 + (33 + 42) + (33 + 128));
    EXPECT_EQ(estimatedRecordSize(recordOf600(0)), 600);
}

TEST(RecordSaveBatches, BatchesKeepTheRecordLimitTheBudgetAndTheOrder)
{
    QList<CloudRecord> records;
    for (int i = 0; i < 201; ++i)
        records.append(recordOf600(i));
    // 201 records of 600 bytes come to 120600, so it is the limit of 200 records that splits them
    // here, not the budget.
    EXPECT_EQ(sizes(recordSaveBatches(records)), (QList<int>{200, 1}));
    while (records.size() < 2000)
        records.append(recordOf600(int(records.size())));
    // The parentheses matter: this is ten batches of 200, while braces would make a list of the
    // two numbers.
    EXPECT_EQ(sizes(recordSaveBatches(records)), QList<int>(10, 200));
    EXPECT_TRUE(recordSaveBatches({}).isEmpty());

    // A record above the budget travels alone, between small ones; the order is kept.
    CloudRecord large = recordOf600(99);
    large.set(u"big"_qs, QByteArray(1000001, 'x'));
    const auto batches = recordSaveBatches({recordOf600(0), large, recordOf600(1), recordOf600(2)});
    EXPECT_EQ(sizes(batches), (QList<int>{1, 1, 2}));
    EXPECT_EQ(batches[1].first().recordName, u"99");
    EXPECT_EQ(batches[2].last().recordName, u"2");

    // Limits of zero still let one record into each batch, so splitting always moves forward.
    EXPECT_EQ(sizes(recordSaveBatches({recordOf600(0), recordOf600(1)}, 0, 0)), (QList<int>{1, 1}));
    // Two records of 600 fill the budget of 1200 exactly and stay together; only the third goes
    // over.
    EXPECT_EQ(sizes(recordSaveBatches({recordOf600(0), recordOf600(1), recordOf600(2)}, 200, 1200)),
              (QList<int>{2, 1}));
}

} // namespace
