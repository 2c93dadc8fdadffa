#pragma once

#include "core/CoolerTypes.h"

#include <QString>

// Language texts the window keeps for its own pages; they are set whenever the texts of a
// language are applied and read when a caption has to change later (a series change, a
// refresh of the dimension lines).
struct TWindowTextVariables {
    TShortText MotorCapacityCaption;
    TShortText PowerCapacityCaption; // replaces the motor caption for hydraulic motors
    QString ProtectionStandardCaption;
    QString AlterationsNote; // the selection page's disclaimer
    QString RpmCaption;      // ends the hydraulic-motor model names
    // Read by the entries of every page: offers the two readings of a number typed with a
    // thousands-like separator ("Write %1 or %2").
    QString ThousandsReadings;
    QString OutOfRangeWords; // words the heat-load page's range messages
    TShortText MotorCapacityLabel;
    TShortText WeightCaption;
    TShortText CoolingAreaCaption;
    TShortText OilVolumeCaption;
    // The dimensions page's free-space notes, for the series with electric motors and for the
    // hydraulic-motor ones, and its power caption for hydraulic motors.
    QString FreeSpaceNote1;
    QString FreeSpaceNote2;
    QString HydraulicFreeSpaceNote1;
    QString HydraulicFreeSpaceNote2;
    TShortText FanPowerCaption;
    // The export of the selection page's results: its file's name begins with the page's name,
    // the save dialog names the file type, and a file that cannot be written is worded with
    // ExportNotSaved ("%1": the file, "%2": the reason).
    QString SelectionPageName;
    QString CsvFileType;
    QString ExportNotSaved;
    // The case file's type in the file dialogs, the question before unsaved changes are left
    // ("%1": the case's file name, or UntitledCase for a case in no file yet).
    QString CaseFileType;
    QString UnsavedCaseQuestion;
    QString UntitledCase;
    QString NumberedPosition; // "Position %1"
    // The case details dialog: its menu item's caption (its title) and the fields' captions.
    QString CaseDetails;
    QString CustomerCaption;
    QString ProjectCaption;
    QString YourReferenceCaption;
    QString OurReferenceCaption;
    QString RevisionCaption;
    QString NotesCaption;
};
