#pragma once

#include "pages/selection/SelectionView.h"

// The text keys of the selection page: its own page of texts (Page_1) and the few MainGroup
// texts it shows. The window's text application and the command-line tool both word the page
// with these.
namespace SelectionTextKey {

// Page_1
inline constexpr const char* CoolerData = "1";
inline constexpr const char* SeriesAC = "2";
inline constexpr const char* SeriesDC = "3";
inline constexpr const char* SeriesHydraulic = "4";
inline constexpr const char* SeriesSystem = "26";
inline constexpr const char* OilType = "24";
inline constexpr const char* OutOfRange = "25";
inline constexpr const char* OilFlow = "5";
inline constexpr const char* MaxTemp = "6";
inline constexpr const char* AirTemp = "7";
inline constexpr const char* Altitude = "8";
inline constexpr const char* HeatDiss = "9";
inline constexpr const char* Output = "10";
inline constexpr const char* OilInletTemp = "11";
inline constexpr const char* OilOutletTemp = "12";
inline constexpr const char* AirOutletTemp = "13";
inline constexpr const char* HeatLoadAtFixedTemp = "14";
inline constexpr const char* SpecificHeatLoad = "29";
inline constexpr const char* OilPressure = "15";
inline constexpr const char* AirFlow = "16";
inline constexpr const char* MotorCapacity = "17";
inline constexpr const char* PowerCapacity = "27";
inline constexpr const char* NoiseAt1m = "18";
inline constexpr const char* NoiseAt3ft = "28";
inline constexpr const char* ProtectionStd = "19";
inline constexpr const char* CalcSelected = "20";
inline constexpr const char* CalcNew = "21";
inline constexpr const char* NoCooler = "22";
inline constexpr const char* NotRecommended = "23";
inline constexpr const char* AirTooClose = "31";
// Copying and exporting the results: "Copy" on the grid and the calculated data, the File menu's
// "Export results...", the message of an export that could not be written ("%1": the file, %2:
// the system's reason) and the name of the file type in the save dialog.
inline constexpr const char* Copy = "32";
inline constexpr const char* ExportResults = "33";
inline constexpr const char* ExportNotSaved = "34";
inline constexpr const char* CsvFileType = "35";
// The case kept as a file: the File menu's case commands, the question before unsaved changes
// are left ("%1": the case's file name), the file type in the file dialogs and the name of a
// case in no file yet.
inline constexpr const char* NewCase = "36";
inline constexpr const char* OpenCase = "37";
inline constexpr const char* RecentCases = "38";
inline constexpr const char* SaveCase = "39";
inline constexpr const char* SaveCaseAs = "40";
inline constexpr const char* CloseCase = "41";
inline constexpr const char* UnsavedCaseQuestion = "42";
inline constexpr const char* CaseFileType = "43";
inline constexpr const char* UntitledCase = "44";
// The case's positions beside the inputs: the group's caption, the list's commands and the name
// of a new position ("%1": its number).
inline constexpr const char* Positions = "45";
inline constexpr const char* AddPosition = "46";
inline constexpr const char* DuplicatePosition = "47";
inline constexpr const char* RenamePosition = "48";
inline constexpr const char* DeletePosition = "49";
inline constexpr const char* MovePositionUp = "50";
inline constexpr const char* MovePositionDown = "51";
inline constexpr const char* NumberedPosition = "52";
// The case details: the File menu's item and the captions of the dialog's fields.
inline constexpr const char* CaseDetails = "53";
inline constexpr const char* Customer = "54";
inline constexpr const char* Project = "55";
inline constexpr const char* YourReference = "56";
inline constexpr const char* OurReference = "57";
inline constexpr const char* Revision = "58";
inline constexpr const char* CaseNotes = "59";

// MainGroup
inline constexpr const char* AlterationsNote = "18";
inline constexpr const char* RpmText = "25";
// How much of the rpm word the model names take.
constexpr qsizetype RpmTextLength = 10;
inline constexpr const char* Mode = "31";
inline constexpr const char* FixedTemp = "32";
inline constexpr const char* FixedPower = "33";
// Read by the entries of every page: the two readings of a number ("Write %1 or %2").
inline constexpr const char* ThousandsReadings = "35";

} // namespace SelectionTextKey

// The caption key of a group whose caption names its quantity.
const char* GroupCaptionKey(TSelectionGroup Group);

// The heat line shows the dissipation at the fixed inlet temperature in that mode, the
// specific dissipation otherwise.
const char* HeatLoadCaptionKey(bool FixedInletTemp);

// The noise is given at 3 ft when the altitude is entered in feet, at 1 m otherwise.
const char* NoiseCaptionKey(bool AltitudeInFeet);
