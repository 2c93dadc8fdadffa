/*
 * Runs the heat-load calculation from the command line by driving the heat-load page's controller
 * through a headless view, as a user would in the window. The arguments become a request, and the
 * view gets the requested language's texts. Each input's unit is then picked and its typed value
 * entered and left, in list order, before the result unit is picked and the calculation run.
 * Messages are recorded rather than shown. The result is printed as one text line or as a JSON
 * object. The exit status is 2 for unusable arguments or a refused entry, 1 when there is no
 * result, and 0 otherwise.
 */
#include "app/cli/HeatLoadCommand.h"

#include "app/cli/CommandOptions.h"
#include "app/cli/HeatLoadArguments.h"
#include "core/MessageService.h"
#include "pages/heatload/HeadlessHeatLoadView.h"
#include "pages/heatload/HeatLoadController.h"
#include "pages/heatload/HeatLoadPageItems.h"
#include "pages/heatload/HeatLoadTexts.h"
#include "pages/selection/SelectionTextKeys.h"
#include "settings/StoredValues.h"
#include "texts/Language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {

// The number as single precision holds it, in its shortest decimal form ("6.1706667").
double AsJsonNumber(float value) {
    // std::to_chars on a float writes the shortest text that reads back as the same float, so the
    // double parsed from it carries no widening digits: "6.1706667" rather than 6.170666694641113.
    // On a conversion error, the widened value is returned instead.
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return error == std::errc() ? QByteArray(digits, end - digits).toDouble() : value;
}

} // namespace

int RunHeatLoadCommand(const QStringList& Arguments, QTextStream& Out, QTextStream& Err) {
    THeatLoadRequest request;
    QString error;
    // Unusable arguments stop the run with status 2 before any page is built.
    if (!ParseHeatLoadArguments(Arguments, request, error)) {
        Err << error << "\nRun \"aircooler-cli heatload --help\" for the arguments.\n";
        return 2;
    }

    // A freshly entered page whose messages are kept, not shown. Its range messages use the
    // selection page's out-of-range text, and its entries the window's wording of a number's
    // two readings, as in the window.
    TRecordingMessages messages;
    TLanguage language;
    language.SetLanguageType(request.Language);
    THeadlessHeatLoadView view;
    // LoadPage switches the page whose texts GetTxt reads, so each text must be fetched while its
    // own page is loaded. The language type must be set before the first load.
    language.LoadPage(MainGroup);
    view.ThousandsReadingsText = language.GetTxt(SelectionTextKey::ThousandsReadings);
    language.LoadPage(Page_1);
    view.OutOfRangeText = language.GetTxt(SelectionTextKey::OutOfRange);
    ApplyHeatLoadTexts(view, language);
    TMemoryStoredValues settings;
    THeatLoadController controller(view, settings, messages);
    // Starts from the page's entered state, so entries the request leaves out keep the page's
    // reset values.
    controller.ResetInputs();

    // The user's steps: each input's unit, then its value; the result's unit; "Calculate".
    for (THeatLoadEntry entry : HeatLoadInputs) {
        view.SetListIndex(entry, request.UnitIndex.value(entry));
        // The unit is picked before the value is typed, so the typed text is entered under its
        // chosen unit and is not touched by a later unit change.
        controller.OnUnitPicked(entry);
        if (!request.Typed.contains(entry))
            continue;
        const QString typed = request.Typed.value(entry);
        // Text that cannot be read as a number, or that has an ambiguous thousands comma, is
        // refused here with the window's wording, before the view ever holds it.
        if (const QString unread =
                UnreadValueMessage(typed, HeatLoadValueOption(entry), view.ThousandsReadingsText);
            !unread.isEmpty()) {
            Err << unread << '\n';
            return 2;
        }
        view.SetEntryText(entry, typed);
        // A false return means the controller refused the value and recorded why. The last
        // recorded message is the one printed, and the run ends with status 2.
        if (!controller.OnEntryLeft(entry)) {
            Err << messages.Shown.last().Text << '\n';
            return 2;
        }
    }
    // The result unit is picked only after every input is in, then the calculation runs once.
    view.SetListIndex(THeatLoadEntry::Result, request.UnitIndex.value(THeatLoadEntry::Result));
    controller.OnResultUnitPicked();
    controller.CalculateHeatLoad();

    // Empty when the calculation gave no result. This decides both the printed fields and the exit
    // status.
    const std::optional<float> kW = controller.CalculatedkW();
    const QString result = view.EntryText(THeatLoadEntry::Result);
    const QString unit =
        UnitListItems(THeatLoadEntry::Result).value(view.ListIndex(THeatLoadEntry::Result));
    if (request.Json) {
        // "messages" is always present, possibly as an empty array. The result fields are added
        // only when there is a result.
        QJsonObject document{{"messages", QJsonArray::fromStringList(messages.Texts())}};
        if (kW) {
            document.insert("result", result);
            document.insert("unit", unit);
            document.insert("kW", AsJsonNumber(*kW));
        }
        Out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
        // In text mode, messages go to the error stream, so standard output carries only the
        // result line.
        for (const QString& message : messages.Texts())
            Err << message << '\n';
        if (kW)
            Out << view.GroupCaption(THeatLoadEntry::Result) << ": " << result << ' ' << unit
                << '\n';
    }
    return kW ? 0 : 1;
}
