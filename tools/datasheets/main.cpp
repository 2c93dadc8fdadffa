// Generates the data sheets installed beside the catalogue: the dimensioned drawing of every
// model and the ordering key of every series, as PDF files, from the catalogue the program
// reads. They are the edition's, as the program it is linked with (settings/Edition.h): the
// build that makes the program makes its sheets.
//
// Usage: aircooler-datasheets CATALOGUE_DIR OUTPUT_DIR
//
// Writes OUTPUT_DIR/datasheets.stamp last, so a build knows that every sheet is there.

#include "settings/Edition.h"
#include "tools/datasheets/DataSheets.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: aircooler-datasheets CATALOGUE_DIR OUTPUT_DIR\n");
        return 2;
    }
    const QString catalogue = QDir(arguments[1]).absolutePath() + QLatin1Char('/');
    const QDir output(arguments[2]);
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments[2]));
        return 1;
    }
    QString error;
    if (!WriteDataSheets(BuildEdition(), catalogue, output, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QFile stamp(output.filePath(QStringLiteral("datasheets.stamp")));
    if (!stamp.open(QIODevice::WriteOnly))
        return 1;
    stamp.write("written by aircooler-datasheets\n");
    return 0;
}
