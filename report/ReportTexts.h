#pragma once

#include "core/CoolerTypes.h"

#include <QString>

class TLanguage;

// The report's labels and notes in one language. The report borrows the labels of the pages
// whose values it prints; where a page words a line by the calculation mode or the series,
// both wordings are kept and the report picks the one of its data.
struct TReportTexts {
    // The language the texts are in, which also writes the report's date.
    TLanguageType Language = ENGLISH;

    // The main group's report texts.
    TShortText Date;
    TShortText YourRef;
    TShortText OurRef;
    TShortText Information;
    QString CatalogueNote;
    QString AlterationsNote;
    TShortText InputData;
    TShortText HydraulicOil;
    // The note on a shortfall names what the user can change: the cooling when the inlet
    // temperature is held, the inlet temperature when the cooling is.
    QString HeatLoadTooLowNote;
    QString InletTempTooHighNote;

    // The selection page's captions.
    TShortText OilFlow;
    TShortText MaxInletTemp;
    TShortText AirTemp;
    TShortText Altitude;
    TShortText CoolingRequired;
    TShortText CalculatedData; // ends in a colon
    TShortText InletOilTemp;
    TShortText OutletOilTemp;
    TShortText OutletAirTemp;
    TShortText HeatDissiAtFixedTemp; // the inlet temperature held
    TShortText SpecificHeatDissi;    // the cooling held
    TShortText OilPressure;
    TShortText AirFlow;
    TShortText MotorCapacity;
    TShortText FanPower; // the hydraulic-motor series
    // The noise is stated at 1 m, or at 3 ft when the page gives the altitude in feet.
    TShortText NoiseLevel;
    TShortText NoiseLevelAt3ft;
    TShortText Protection;

    // The dimensions page's.
    TShortText Weight;

    bool operator==(const TReportTexts&) const = default;
};

// The report's texts in the store's current language. Leaves Page_3 loaded.
TReportTexts ReadReportTexts(TLanguage& Store);
