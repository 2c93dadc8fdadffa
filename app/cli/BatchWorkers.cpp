/*
 * Sizes a table in slices of rows on several threads and hands the slices back in the table's
 * order. Each thread opens the table again by its path, with its own reader and sizer; under Guard
 * it takes the next slice number, skips to that slice's first row, answers it and files the result
 * in Answered by number. Next waits for NextToHandBack, and a thread takes on a slice only while
 * fewer than SlicesAhead lie between it and the one handed back, so memory stays bounded. The
 * first short slice found sets SlicesInTable, which ends both the threads and Next.
 */
#include "app/cli/BatchWorkers.h"

#include "app/cli/BatchRow.h"
#include "core/VisibleText.h"
#include "pages/selection/OperatingPointTable.h"

namespace {

constexpr qsizetype SliceRows = 128;
// Slices answered ahead of the one the caller takes, per thread: enough that no thread waits
// for a slow neighbour's slice, few enough that the memory stays small.
constexpr qsizetype SlicesAheadPerThread = 4;

// Reads past `Rows` rows; false at the end of the table.
bool SkipRows(TBatchTableReader& Reader, qsizetype Rows) {
    // Passing over in outline is enough here; it skips blank lines just as NextRow does, so a
    // row's number counts the same rows in both.
    TCsvRecord row;
    for (qsizetype skipped = 0; skipped < Rows; ++skipped) {
        if (!Reader.NextRowOutline(row))
            return false;
    }
    return true;
}

// Answers up to a slice of rows as they follow: a row that does not read gets its message, the
// others are sized, and each is written out as its line. `Rows` is how many there were.
TAnsweredSlice AnswerRows(TBatchTableReader& Reader, const TBatchTable& Table,
                          const TBatchSizer& Sizer, bool caseRows, qsizetype& Rows) {
    TAnsweredSlice answered;
    QString lines;
    QMap<QString, QString> options;
    QString error;
    TCsvRecord row;
    for (Rows = 0; Rows < SliceRows && Reader.NextRow(row); ++Rows) {
        const bool reads = RowOptions(Table, row, options, error);
        TCaseRow caseRow{RowPositionName(Table, row), row.Line, std::nullopt, QString()};
        const QStringList added =
            reads ? Sizer.SizeRow(options, caseRow.Name, caseRows ? &caseRow.Position : nullptr)
                  : UnsizedBatchRow(2, error);
        if (caseRows) {
            caseRow.Messages = added.value(ResultColumns().indexOf(QStringLiteral("messages")));
            answered.CaseRows.append(std::move(caseRow));
        }
        lines += CsvRecord(BatchOutputRow(Table, row, added));
        // Only rows that read count as sized: the others were counted done before sizing began.
        answered.Sized += reads ? 1 : 0;
        answered.AllSized = answered.AllSized && SizedWithoutFault(added);
    }
    answered.Lines = lines.toUtf8();
    return answered;
}

} // namespace

TBatchWorkers::TBatchWorkers(int Jobs, const QString& TablePath, const QString& IniFilePath,
                             bool CaseRows)
    : TablePath(TablePath), IniFilePath(IniFilePath), CaseRows(CaseRows),
      SlicesAhead(SlicesAheadPerThread * Jobs) {
    for (int job = 0; job < Jobs; ++job)
        Threads.emplace_back(&TBatchWorkers::Work, this);
}

TBatchWorkers::~TBatchWorkers() {
    {
        const std::lock_guard lock(Guard);
        Closing = true;
    }
    SliceTaken.notify_all();
    for (std::thread& thread : Threads)
        thread.join();
}

// False with an empty Error at the end of the table, and with Error when any thread could not read
// it; an error wins over slices still waiting.
bool TBatchWorkers::Next(TAnsweredSlice& Slice, QString& Error) {
    std::unique_lock lock(Guard);
    SliceAnswered.wait(lock, [this] {
        return !ReadError.isEmpty() || Answered.count(NextToHandBack) > 0 ||
               AllTakenOn(NextToHandBack);
    });
    if (!ReadError.isEmpty()) {
        Error = ReadError;
        return false;
    }
    const auto answered = Answered.find(NextToHandBack);
    if (answered == Answered.end())
        return false;
    Slice = std::move(answered->second);
    Answered.erase(answered);
    ++NextToHandBack;
    lock.unlock();
    // A slice handed back makes room ahead, which threads waiting to take one on are told of.
    SliceTaken.notify_all();
    return true;
}

void TBatchWorkers::Work() {
    QFile input(TablePath);
    std::optional<TBatchTableReader> reader;
    TBatchTable table;
    const QString error = ReadTableAgain(input, reader, table);
    if (!error.isEmpty()) {
        const std::lock_guard lock(Guard);
        ReadError = error;
        SliceAnswered.notify_all();
        return;
    }
    const TBatchSizer sizer(IniFilePath);
    // How far this thread's reader is. A thread takes slices in rising order, so it only skips
    // forward: after slice 0 it has read 128 rows, and for slice 3 it skips 256.
    qsizetype rowsRead = 0;
    std::unique_lock lock(Guard);
    while (true) {
        SliceTaken.wait(lock, [this] {
            return Closing || AllTakenOn(NextToTakeOn) ||
                   NextToTakeOn - NextToHandBack < SlicesAhead;
        });
        if (Closing || AllTakenOn(NextToTakeOn))
            return;
        const qsizetype slice = NextToTakeOn++;
        lock.unlock();

        TAnsweredSlice answered;
        qsizetype rows = 0;
        if (SkipRows(*reader, slice * SliceRows - rowsRead))
            answered = AnswerRows(*reader, table, sizer, CaseRows, rows);
        rowsRead = slice * SliceRows + rows;

        lock.lock();
        if (rows < SliceRows) {
            // The table ends in this slice, or before it: threads waiting to take on more stop.
            const qsizetype slices = rows > 0 ? slice + 1 : slice;
            // Threads can find the end in different slices; the least wins. One thread's slice 5
            // with 40 rows gives 6, another's empty slice 7 gives 7, so the table has 6.
            SlicesInTable = SlicesInTable < 0 ? slices : std::min(SlicesInTable, slices);
            SliceTaken.notify_all();
        }
        // An empty slice is not filed, so Next finds nothing for it.
        if (rows > 0)
            Answered.emplace(slice, std::move(answered));
        SliceAnswered.notify_all();
    }
}

QString TBatchWorkers::ReadTableAgain(QFile& Input, std::optional<TBatchTableReader>& Reader,
                                      TBatchTable& Table) const {
    // Each thread reads the header anew to place its reader at the first row; a header that no
    // longer reads means the file changed.
    if (!Input.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2.")
            .arg(WithVisibleControlCharacters(TablePath), Input.errorString());
    Reader.emplace(Input);
    QString error;
    if (!Reader->ReadHeader(Table, error))
        return QStringLiteral("%1 changed while it was read: %2")
            .arg(WithVisibleControlCharacters(TablePath), error);
    return {};
}
