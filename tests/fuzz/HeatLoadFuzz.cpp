// The heat-load readers: the input is a list of texts separated by NUL bytes, given once as the
// arguments of "aircooler-cli heatload" and once typed into the page's entries in turn, with
// each text's first byte picking the entry's unit, then calculated as the user would.
#include "FuzzCheck.h"

#include "app/cli/HeatLoadCommand.h"
#include "core/MessageService.h"
#include "core/RegionalSettings.h"
#include "pages/heatload/HeadlessHeatLoadView.h"
#include "pages/heatload/HeatLoadController.h"
#include "pages/heatload/HeatLoadPageItems.h"
#include "settings/StoredValues.h"

#include <QTextStream>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Each NUL byte ends one text and starts the next, so two NULs in a row give an empty text; bytes
// that are not valid UTF-8 still decode, through QString::fromUtf8.
QStringList Texts(const uint8_t* data, std::size_t size) {
    QStringList texts;
    for (const QByteArray& text :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0'))
        texts.append(QString::fromUtf8(text));
    return texts;
}

// The texts run as the heatload command's arguments, with both streams captured in strings. A
// nonzero exit must leave an error text or a "messages" key in the output, since a --json answer
// carries its messages there instead of the error stream.
void RunArguments(const QStringList& arguments) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int code = RunHeatLoadCommand(arguments, outStream, errStream);
    // QTextStream buffers, so the strings are complete only after flushing.
    outStream.flush();
    errStream.flush();
    Require(code >= 0 && code <= 2, "the exit code is 0, 1 or 2");
    Require(code == 0 || !err.isEmpty() || out.contains(QStringLiteral("\"messages\"")),
            "a run without a result says why", out);
    if (code == 0)
        Require(ShowsOnlyNumbers(out), "the result shows a number", out);
    Require(ShowsNoControlCharacter(err), "messages show no control character", err);
}

// Text i goes to the entry at i modulo the number of heat-load inputs, so longer lists wrap round
// and retype earlier entries.
void TypeIntoThePage(const QStringList& texts) {
    TRecordingMessages messages;
    THeadlessHeatLoadView view;
    TMemoryStoredValues settings;
    THeatLoadController controller(view, settings, messages);
    controller.ResetInputs();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const THeatLoadEntry entry =
            HeatLoadInputs[static_cast<std::size_t>(i) % HeatLoadInputs.size()];
        const QString& text = texts[i];
        if (!text.isEmpty()) {
            // The index is taken modulo the item count plus one, so one index past the last item
            // is tried too; with 3 items, a first character 'A' (65) gives 65 % 4 = 1.
            view.SetListIndex(entry, text[0].unicode() % (UnitListItems(entry).size() + 1));
            controller.OnUnitPicked(entry);
        }
        view.SetEntryText(entry, text);
        controller.OnEntryLeft(entry);
    }
    // The calculation runs once, after every entry is left; an empty result is allowed, but a
    // present one must be finite.
    controller.CalculateHeatLoad();
    const std::optional<float> kW = controller.CalculatedkW();
    Require(!kW || std::isfinite(*kW), "a calculated heat load is a number");
    Require(ShowsOnlyNumbers(view.EntryText(THeatLoadEntry::Result)), "the result shows a number",
            view.EntryText(THeatLoadEntry::Result));
    for (const QString& message : messages.Texts())
        Require(ShowsNoControlCharacter(message), "messages show no control character", message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The scoped settings keep '.' as the separator for this whole run.
    const TScopedRegionalSettings regional(QLatin1Char('.'));
    const QStringList texts = Texts(data, size);
    RunArguments(texts);
    TypeIntoThePage(texts);
    return 0;
}
