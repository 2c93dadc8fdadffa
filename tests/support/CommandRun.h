#pragma once

#include <QString>
#include <QTextStream>

// A command of the command-line tool run in the test's own process: its status and what it
// wrote on each stream.
struct TCommandRun {
    int Code = -1;
    QString Out;
    QString Err;
};

// Runs Command(out, err), a call of one of the tool's Run...Command functions, on streams the
// test reads afterwards.
template <typename TCommand> TCommandRun RunCommand(TCommand&& Command) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = Command(outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {code, out, err};
}
