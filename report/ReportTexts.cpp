/*
 * Reads every report label from the language store, page by page. The key numbers repeat across
 * pages (the date and the outlet air temperature are both "13"), so each group of reads must
 * follow the LoadPage of its own page.
 */
#include "report/ReportTexts.h"

#include "report/ReportTextKeys.h"
#include "texts/Language.h"

TReportTexts ReadReportTexts(TLanguage& Store) {
    using namespace ReportTextKey;
    TReportTexts texts;
    // The language is taken before any page is loaded and is later used to write the date.
    texts.Language = Store.GetLanguageType();
    Store.LoadPage(MainGroup);
    texts.Date = Store.GetTxt(Date);
    texts.YourRef = Store.GetTxt(YourRef);
    texts.OurRef = Store.GetTxt(OurRef);
    texts.Information = Store.GetTxt(Information);
    texts.CatalogueNote = Store.GetTxt(CatalogueNote);
    texts.AlterationsNote = Store.GetTxt(AlterationsNote);
    texts.InputData = Store.GetTxt(InputData);
    texts.HydraulicOil = Store.GetTxt(HydraulicOil);
    texts.HeatLoadTooLowNote = Store.GetTxt(HeatLoadTooLowNote);
    texts.InletTempTooHighNote = Store.GetTxt(InletTempTooHighNote);

    Store.LoadPage(Page_1);
    texts.OilFlow = Store.GetTxt(OilFlow);
    texts.MaxInletTemp = Store.GetTxt(MaxInletTemp);
    texts.AirTemp = Store.GetTxt(AirTemp);
    texts.Altitude = Store.GetTxt(Altitude);
    texts.CoolingRequired = Store.GetTxt(CoolingRequired);
    // Only this caption gets a colon, because it heads the list of calculated values.
    texts.CalculatedData = Store.GetTxt(CalculatedData) + QLatin1Char(':');
    texts.InletOilTemp = Store.GetTxt(InletOilTemp);
    texts.OutletOilTemp = Store.GetTxt(OutletOilTemp);
    texts.OutletAirTemp = Store.GetTxt(OutletAirTemp);
    texts.HeatDissiAtFixedTemp = Store.GetTxt(HeatDissiAtFixedTemp);
    texts.SpecificHeatDissi = Store.GetTxt(SpecificHeatDissi);
    texts.OilPressure = Store.GetTxt(OilPressure);
    texts.AirFlow = Store.GetTxt(AirFlow);
    texts.MotorCapacity = Store.GetTxt(MotorCapacity);
    texts.FanPower = Store.GetTxt(FanPower);
    texts.NoiseLevel = Store.GetTxt(NoiseLevel);
    texts.NoiseLevelAt3ft = Store.GetTxt(NoiseLevelAt3ft);
    texts.Protection = Store.GetTxt(Protection);

    // The weight is read last, which is why Page_3 stays loaded when this returns.
    Store.LoadPage(Page_3);
    texts.Weight = Store.GetTxt(Weight);
    return texts;
}
