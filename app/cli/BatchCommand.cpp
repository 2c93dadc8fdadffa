#include "app/cli/BatchCommand.h"

#include "app/cli/BatchProgress.h"
#include "app/cli/BatchRow.h"
#include "app/cli/BatchTable.h"
#include "app/cli/BatchWorkers.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/ExitStatus.h"
#include "core/OutputPath.h"
#include "core/VisibleText.h"
#include "core/WholeFileWriter.h"
#include "pages/case/CaseFile.h"
#include "pages/selection/OperatingPointTable.h"
#include "settings/Edition.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <memory>

namespace {

constexpr int MostJobs = 64;
const QString StandardStream = QStringLiteral("-");

struct TBatchOptions {
    QString Input;
    QString Output = StandardStream;
    QString Case; // the case file to write as well, if any
    // One thread for each core, unless told otherwise.
    int Jobs = std::clamp(QThread::idealThreadCount(), 1, MostJobs);
};

bool ParseBatchArguments(const QStringList& arguments, TBatchOptions& options, QString& error) {
    TCommandOptions given;
    // The operating points are the rows of the table, so select's own options are unknown here.
    if (!CollectOptions(arguments, {"--batch", "--out", "--jobs", "--case"}, {}, given, error))
        return false;
    options.Input = given.Values.value("--batch");
    options.Output = given.Values.value("--out", StandardStream);
    options.Case = given.Values.value("--case");
    if (given.Values.contains("--case") && options.Case.isEmpty()) {
        error = QStringLiteral("--case needs a file to write the case to.");
        return false;
    }
    if (given.Values.contains("--jobs")) {
        const QString jobs = given.Values.value("--jobs");
        bool number = false;
        options.Jobs = jobs.toInt(&number);
        if (!number || options.Jobs < 1 || options.Jobs > MostJobs) {
            error = QStringLiteral("--jobs is a whole number from 1 to %1, not \"%2\".")
                        .arg(MostJobs)
                        .arg(EchoedValue(jobs));
            return false;
        }
    }
    if (options.Input.isEmpty()) {
        error = QStringLiteral("--batch needs a file, or - for standard input.");
        return false;
    }
    return true;
}

// The table as a file that can be opened again by its name and read more than once: to count
// its rows for the progress, and by each thread that sizes them. Standard input, a FIFO or a
// device is first copied to a temporary file, a piece at a time.
std::unique_ptr<QFile> OpenInput(const QString& name, QString& error) {
    auto input = std::make_unique<QFile>();
    const bool opened = name == StandardStream
                            ? input->open(stdin, QIODevice::ReadOnly)
                            : (input->setFileName(name), input->open(QIODevice::ReadOnly));
    if (!opened) {
        error = name != StandardStream && !QFileInfo::exists(name)
                    ? QStringLiteral("file not found: %1").arg(WithVisibleControlCharacters(name))
                    : QStringLiteral("Cannot read %1: %2.")
                          .arg(WithVisibleControlCharacters(name), input->errorString());
        return nullptr;
    }
    if (name != StandardStream && !input->isSequential())
        return input;
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open()) {
        error = QStringLiteral("Cannot keep a copy of %1: %2.")
                    .arg(WithVisibleControlCharacters(name), copy->errorString());
        return nullptr;
    }
    constexpr qint64 PieceBytes = 64 * 1024;
    while (true) {
        const QByteArray piece = input->read(PieceBytes);
        if (piece.isEmpty())
            break;
        if (copy->write(piece) != piece.size()) {
            error = QStringLiteral("Cannot keep a copy of %1: %2.")
                        .arg(WithVisibleControlCharacters(name), copy->errorString());
            return nullptr;
        }
    }
    copy->seek(0);
    return copy;
}

// The rows of the table, and of them those that do not read, which are answered at once.
struct TRowCount {
    qsizetype Rows = 0;
    qsizetype Unread = 0;
};

TRowCount CountRows(QFile& input) {
    input.seek(0);
    TBatchTableReader reader(input);
    TBatchTable table;
    QString error;
    TRowCount count;
    if (reader.ReadHeader(table, error)) {
        TCsvRecord row;
        while (reader.NextRowOutline(row)) {
            ++count.Rows;
            count.Unread += RowReads(table, row, error) ? 0 : 1;
        }
    }
    return count;
}

// Where the results go: the standard output as they come, or a file written whole.
class TBatchOutput {
public:
    bool Open(const QString& name, QString& error) {
        ToStandardOutput = name == StandardStream;
        return ToStandardOutput || File.Open(name, error);
    }
    bool Write(const QString& text, QString& error) { return Write(text.toUtf8(), error); }
    bool Write(const QByteArray& bytes, QString& error) {
        return ToStandardOutput ? WriteStandardOutput(bytes, error) : File.Write(bytes, error);
    }
    bool Finish(QString& error) { return ToStandardOutput || File.Commit(error); }

private:
    bool ToStandardOutput = true;
    TWholeFileStream File;
};

// A file to write that cannot be meant is refused before the rows are sized: a device or a
// folder, or the table being read, which the results would replace.
bool CheckOutput(const TBatchOptions& options, QString& error) {
    if (options.Output == StandardStream)
        return true;
    const QString refusal = OutputPathRefusal(options.Output);
    if (!refusal.isEmpty()) {
        error = QStringLiteral("Cannot write %1: %2.")
                    .arg(WithVisibleControlCharacters(options.Output), refusal);
        return false;
    }
    const bool sameFile = options.Input == StandardStream
                              ? IsStandardInput(options.Output)
                              : IsSameFile(options.Input, options.Output);
    if (sameFile) {
        error = QStringLiteral("Cannot write %1: it is the table being read (%2); the results "
                               "go to another file.")
                    .arg(WithVisibleControlCharacters(options.Output),
                         WithVisibleControlCharacters(options.Input));
        return false;
    }
    return true;
}

// The case file --case names: a file of its own, never one of the tables, and, when it is there
// already, a case, whose header the new case keeps. Anything else there is refused rather than
// replaced.
bool CheckCaseTarget(const TBatchOptions& options, TCase& header, QString& error) {
    const QString shown = WithVisibleControlCharacters(options.Case);
    const QString refusal = OutputPathRefusal(options.Case);
    if (!refusal.isEmpty()) {
        error = QStringLiteral("Cannot write %1: %2.").arg(shown, refusal);
        return false;
    }
    const bool input = options.Input == StandardStream ? IsStandardInput(options.Case)
                                                       : IsSameFile(options.Input, options.Case);
    if (input || (options.Output != StandardStream && IsSameFile(options.Output, options.Case))) {
        error = QStringLiteral("Cannot write %1: it is one of the tables; the case goes to a "
                               "file of its own.")
                    .arg(shown);
        return false;
    }
    if (!QFileInfo::exists(options.Case))
        return true;
    QString unread;
    const std::optional<TCase> existing = ReadCaseFile(options.Case, unread);
    if (!existing) {
        error = QStringLiteral("Cannot write %1 over what is there: %2").arg(shown, unread);
        return false;
    }
    header = *existing;
    header.Positions.clear();
    return true;
}

// The rows of a slice that are sized become positions of the case; the others are named.
void TakeCaseRows(TAnsweredSlice& slice, TCase& kept, QTextStream& err) {
    for (TCaseRow& row : slice.CaseRows) {
        if (row.Position) {
            kept.Positions.append(std::move(*row.Position));
            continue;
        }
        err << QStringLiteral("\"%1\" (line %2) is left out of the case: %3\n")
                   .arg(WithVisibleControlCharacters(row.Name))
                   .arg(row.Line)
                   .arg(row.Messages.isEmpty() ? QStringLiteral("no result.") : row.Messages);
    }
    slice.CaseRows.clear();
}

bool WriteBatchCase(const TBatchOptions& options, const TCase& kept, QString& error) {
    if (kept.Positions.isEmpty()) {
        error = QStringLiteral("No row was sized, so no case is written to %1.")
                    .arg(WithVisibleControlCharacters(options.Case));
        return false;
    }
    TCase written = kept;
    written.Edition = BuildEdition();
    return WriteCaseFile(options.Case, written, error);
}

} // namespace

bool IsBatchRequest(const QStringList& Arguments) {
    for (const QString& argument : Arguments) {
        if (argument == "--batch" || argument.startsWith("--batch="))
            return true;
    }
    return false;
}

int RunBatchCommand(const QStringList& Arguments, const QString& IniFilePath, QTextStream& Err,
                    bool ErrIsTerminal) {
    TBatchOptions options;
    QString error;
    if (!ParseBatchArguments(Arguments, options, error)) {
        Err << error << "\nRun \"aircooler-cli select --help\" for the arguments.\n";
        return 2;
    }
    TCase kept;
    if (!CheckOutput(options, error) ||
        (!options.Case.isEmpty() && !CheckCaseTarget(options, kept, error))) {
        Err << error << '\n';
        return 2;
    }
    // The table is a file like any other: one that cannot be read, or read as a table, ends the
    // run as a data fault would.
    const std::unique_ptr<QFile> input = OpenInput(options.Input, error);
    if (!input) {
        Err << error << '\n';
        return 1;
    }
    TBatchTable table;
    if (!TBatchTableReader(*input).ReadHeader(table, error)) {
        Err << WithVisibleControlCharacters(options.Input) << ": " << error << '\n';
        return 1;
    }
    TBatchOutput output;
    if (!output.Open(options.Output, error) ||
        !output.Write(CsvRecord(table.Header + ResultColumns()), error)) {
        Err << QStringLiteral("Cannot write %1: %2.\n")
                   .arg(WithVisibleControlCharacters(options.Output), error);
        return 1;
    }

    // The rows are read, sized and written a slice at a time, in their order: the memory a
    // table needs does not grow with its length. The rows are counted for the progress while
    // the first are sized.
    TBatchWorkers workers(options.Jobs, input->fileName(), IniFilePath, !options.Case.isEmpty());
    const TRowCount count = CountRows(*input);
    // The rows that do not read count as done from the start; the others as they are sized.
    TBatchProgress progress(Err, ErrIsTerminal, count.Rows);
    qsizetype done = count.Unread;
    progress.SetDone(done);
    bool allSized = true;
    TAnsweredSlice slice;
    while (workers.Next(slice, error)) {
        allSized = allSized && slice.AllSized;
        TakeCaseRows(slice, kept, Err);
        for (qsizetype row = 0; row < slice.Sized; ++row)
            progress.SetDone(++done);
        if (!output.Write(slice.Lines, error)) {
            Err << QStringLiteral("Cannot write %1: %2.\n")
                       .arg(WithVisibleControlCharacters(options.Output), error);
            return 1;
        }
    }
    if (!error.isEmpty()) {
        Err << error << '\n';
        return 1;
    }
    progress.Finish();
    if (!output.Finish(error)) {
        Err << QStringLiteral("Cannot write %1: %2.\n")
                   .arg(WithVisibleControlCharacters(options.Output), error);
        return 1;
    }
    if (!options.Case.isEmpty() && !WriteBatchCase(options, kept, error)) {
        Err << error << '\n';
        return 1;
    }
    return allSized ? 0 : 1;
}

QString BatchUsage() {
    const QString usage = QStringLiteral(
        "\n"
        "Usage: aircooler-cli select --batch FILE.csv [--out FILE.csv] [--jobs N]\n"
        "                                [--case FILE.aircase]\n"
        "\n"
        "Sizes every row of a table of operating points exactly as a single select run sizes\n"
        "it. The first line names the columns after the options above, without dashes:\n"
        "series, oil, flow, flow-unit, max-oil-temp, oil-temp-unit, air-temp, air-temp-unit,\n"
        "altitude, altitude-unit, heat, heat-unit, and optionally model, language and position\n"
        "(a row's name in the case --case writes), in any order. An empty cell is an option\n"
        "not given: a missing unit is the default, and a VCS row leaves its flow empty, since\n"
        "each system runs at its own pump's flow.\n"
        "\n"
        "The output repeats each row and adds: chosen (the model the results belong to),\n"
        "OilTempInStr, OilTempOutStr, AirTempOutStr, HeatLoadStr, PressureDropStr, AirFlowStr,\n"
        "MotorCapacityStr, NoiseLevelStr, ProtectionStr (the texts of select --json),\n"
        "candidates (joined by \"; \"), status (the exit status of a single run) and messages\n"
        "(joined by \" | \"). A row that cannot be sized says why in its own line; the others\n"
        "go on. A table of results (this output, or the results the window exports) can be\n"
        "sized again as it is: its result columns are passed over and found anew. An empty\n"
        "line or a row of blank cells is skipped, and a cell longer than 64 KiB is refused on\n"
        "its own row. Files are comma-separated values in UTF-8 (RFC 4180:\n"
        "quoted fields may hold commas, quotes written twice and line breaks); \"-\" is\n"
        "standard input or output.\n"
        "\n"
        "  --out FILE    where the results go (default: standard output)\n"
        "  --jobs N      size N rows at a time side by side, in threads of this one process\n"
        "                (1 to 64, default: the number of processor cores)\n"
        "  --case FILE   also write a case file (.aircase; see aircooler-cli case --help):\n"
        "                a position for each row sized without fault, named by the row's\n"
        "                cell in an optional column \"position\", else by its line\n"
        "                (\"Line 3\"), with its results. The rows left out are named on the\n"
        "                standard error. A case already there keeps its header and gets\n"
        "                the new positions; a file there that is no case is refused.\n"
        "\n"
        "Rows are read, sized and written a slice at a time, in their order, so a table of any\n"
        "length needs no more memory than a short one. Progress goes to the standard error: a\n"
        "bar on a terminal, a line per tenth otherwise.\n"
        "A file --out names is written whole or not at all: until the results are complete, the\n"
        "file stays as it was. A device, a FIFO, a folder or the table being read is refused.\n"
        "\n"
        "A row without a result, like a table that cannot be read, makes the status 1.\n"
        "\n");
    return usage + ExitStatusHelp();
}
