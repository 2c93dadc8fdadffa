/*
 * Writes the texts of the language store's current language onto the main window. Each helper
 * loads one text page into the TLanguage, reads captions from it by key, and writes them to tab
 * titles, File menu items, page controls and the window's text variables. A key is read only after
 * its own page has been loaded. ApplyLanguageTexts runs the helpers in a fixed order, which
 * decides which page is loaded last. File menu captions are placed by the positions in
 * TFileMenuItem, so those positions must follow the menu's real layout.
 */
#include "ui/LanguageTexts.h"

#include "pages/dimensions/DimensionsTextKeys.h"
#include "pages/heatload/HeatLoadTextKeys.h"
#include "pages/selection/SelectionTextKeys.h"
#include "settings/ProgramVersion.h"
#include "texts/Language.h"
#include "ui/DimensionsPage.h"
#include "ui/HeatLoadPage.h"
#include "ui/LanguagePage.h"
#include "ui/MainWindow.h"
#include "ui/MenuCaptions.h"
#include "ui/SelectionPage.h"
#include "ui/UnitEntry.h"
#include "units/Units.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace {

// The main menu's top level holds File and About; accelerators are chosen among these two.
constexpr int TopLevelItems = 2;

// Positions of the File menu's items, separators counted: the case's commands, then the pages.
enum TFileMenuItem : int {
    // The gaps at 7, 11, 13 and 16 are separators. CoolerItem is 8 because a separator at 7
    // follows CaseDetailsItem at 6. Adding or removing an entry in the File menu moves every later
    // position, so every later value here must change with it.
    NewCaseItem = 0,
    OpenCaseItem = 1,
    RecentCasesItem = 2,
    SaveCaseItem = 3,
    SaveCaseAsItem = 4,
    CloseCaseItem = 5,
    CaseDetailsItem = 6,
    CoolerItem = 8,
    PowerItem = 9,
    DimensionItem = 10,
    LanguageItem = 12,
    PrintItem = 14,
    ExportItem = 15,
    ExitItem = 17
};

// Main group keys are plain numbers. "1" and "11" are the two top-level captions, at top-level
// positions 0 and 1. Each tab also gets the same caption as its File menu item: "2" for the
// selection page, "3" for heat load, "4" for dimensions and "6" for language.
void ApplyMainGroupTexts(TMainWindow& W, TLanguage& L) {
    L.LoadPage(MainGroup);
    SetMainMenuCaptionWithHotkey(L.GetTxt("1"), W.MenuBar, TopLevelItems, 0);
    W.PageTabs->setTabText(StartPageIndex, L.GetTxt("10"));
    W.PageTabs->setTabText(SelectionPageIndex, L.GetTxt("2"));
    // This page name is kept as well as shown; ExportResults uses it as the base of the proposed
    // export file name.
    W.TextVariables.SelectionPageName = L.GetTxt("2");
    SetMenuCaptionWithHotkey(L.GetTxt("2"), W.FileMenu, CoolerItem);
    W.PageTabs->setTabText(HeatLoadPageIndex, L.GetTxt("3"));
    SetMenuCaptionWithHotkey(L.GetTxt("3"), W.FileMenu, PowerItem);
    W.PageTabs->setTabText(DimensionsPageIndex, L.GetTxt("4"));
    SetMenuCaptionWithHotkey(L.GetTxt("4"), W.FileMenu, DimensionItem);
    W.PageTabs->setTabText(LanguagePageIndex, L.GetTxt("6"));
    SetMenuCaptionWithHotkey(L.GetTxt("6"), W.FileMenu, LanguageItem);
    SetMenuCaptionWithHotkey(L.GetTxt("7"), W.FileMenu, PrintItem);
    SetMenuCaptionWithHotkey(L.GetTxt("8"), W.FileMenu, ExitItem);

    // These selection and dimensions keys are read while the main group is loaded, not while their
    // own page is.
    W.TextVariables.AlterationsNote = L.GetTxt(SelectionTextKey::AlterationsNote);
    // Only the first RpmTextLength characters are kept. A shorter text is kept whole, since left()
    // never pads.
    W.TextVariables.RpmCaption =
        L.GetTxt(SelectionTextKey::RpmText).left(SelectionTextKey::RpmTextLength);
    W.TextVariables.ThousandsReadings = L.GetTxt(SelectionTextKey::ThousandsReadings);
    W.ProgramVersion->SetVersionWord(L.GetTxt(DimensionsTextKey::VersionWord));

    // The mode group's texts are set here, with the main group, and not by the selection page
    // helper.
    const TSelectionPage& s = *W.SelectionPage;
    s.ModeGroup->setTitle(L.GetTxt(SelectionTextKey::Mode));
    s.HoldInletTempButton->setText(L.GetTxt(SelectionTextKey::FixedTemp));
    s.HoldCoolingButton->setText(L.GetTxt(SelectionTextKey::FixedPower));
    // The second top-level caption is set last. Both top-level captions choose their accelerators
    // among the TopLevelItems entries.
    SetMainMenuCaptionWithHotkey(L.GetTxt("11"), W.MenuBar, TopLevelItems, 1);
}

void ApplySelectionPageTexts(TMainWindow& W, TLanguage& L) {
    using namespace SelectionTextKey;
    L.LoadPage(Page_1);
    TWindowTextVariables& texts = W.TextVariables;
    const TSelectionPage& s = *W.SelectionPage;
    // Sets a group box title from the caption key that GroupCaptionKey gives for that group.
    const auto title = [&](QGroupBox* group, TSelectionGroup caption) {
        group->setTitle(L.GetTxt(GroupCaptionKey(caption)));
    };
    title(s.SeriesGroup, TSelectionGroup::CoolerData);
    s.SeriesButton(AcMotorSeries)->setText(L.GetTxt(SeriesAC));
    s.SeriesButton(DcMotorSeries)->setText(L.GetTxt(SeriesDC));
    s.SeriesButton(HydraulicMotorSeries)->setText(L.GetTxt(SeriesHydraulic));
    s.SeriesButton(CoolingSystemSeries)->setText(L.GetTxt(SeriesSystem));
    title(s.OilGroup, TSelectionGroup::OilType);
    // Kept for later messages; no control shows it here.
    texts.OutOfRangeWords = L.GetTxt(OutOfRange);
    using E = TSelectionEntry;
    title(s.Input(E::OilFlow), TSelectionGroup::OilFlow);
    title(s.Input(E::MaxTemp), TSelectionGroup::MaxTemp);
    title(s.Input(E::AirTemp), TSelectionGroup::AirTemp);
    title(s.Input(E::Altitude), TSelectionGroup::Altitude);
    title(s.Input(E::HeatDiss), TSelectionGroup::HeatDiss);
    title(s.ResultsGroup, TSelectionGroup::Output);
    s.ResultCaption(TResultLine::OilInletTemp)->setText(L.GetTxt(OilInletTemp));
    s.ResultCaption(TResultLine::OilOutletTemp)->setText(L.GetTxt(OilOutletTemp));
    s.ResultCaption(TResultLine::AirOutletTemp)->setText(L.GetTxt(AirOutletTemp));
    // The caption key follows the calculation mode shown now, so this line is right only until the
    // mode changes.
    s.ResultCaption(TResultLine::HeatLoad)
        ->setText(L.GetTxt(HeatLoadCaptionKey(s.HoldInletTempButton->isChecked())));
    s.ResultCaption(TResultLine::OilPressure)->setText(L.GetTxt(OilPressure));
    s.ResultCaption(TResultLine::AirFlow)->setText(L.GetTxt(AirFlow));
    // Both capacity captions are kept in the text variables, and the result line below shows one
    // of them.
    texts.MotorCapacityCaption = L.GetTxt(MotorCapacity);
    texts.PowerCapacityCaption = L.GetTxt(PowerCapacity);
    // The page's own series: the dimensions page may show another.
    s.ResultCaption(TResultLine::MotorCapacity)
        ->setText(s.SeriesButton(HydraulicMotorSeries)->isChecked()
                      ? texts.PowerCapacityCaption.str()
                      : texts.MotorCapacityCaption.str());
    // The key depends only on whether the altitude entry's unit is anything other than metres.
    s.ResultCaption(TResultLine::NoiseLevel)
        ->setText(L.GetTxt(NoiseCaptionKey(s.Input(E::Altitude)->UnitIndex() != Ord(TLength::m))));
    texts.ProtectionStandardCaption = L.GetTxt(ProtectionStd);
    s.CalculateSelectedButton->setText(L.GetTxt(CalcSelected));
    s.CalculateNewButton->setText(L.GetTxt(CalcNew));
    // Both copy actions get the same caption.
    s.CopyCandidatesAction->setText(L.GetTxt(Copy));
    s.CopyResultsAction->setText(L.GetTxt(Copy));
    SetMenuCaptionWithHotkey(L.GetTxt(ExportResults), W.FileMenu, ExportItem);
    texts.CsvFileType = L.GetTxt(CsvFileType);
    texts.ExportNotSaved = L.GetTxt(ExportNotSaved);
    // The case commands take their positions from TFileMenuItem, like the page items.
    SetMenuCaptionWithHotkey(L.GetTxt(NewCase), W.FileMenu, NewCaseItem);
    SetMenuCaptionWithHotkey(L.GetTxt(OpenCase), W.FileMenu, OpenCaseItem);
    SetMenuCaptionWithHotkey(L.GetTxt(RecentCases), W.FileMenu, RecentCasesItem);
    SetMenuCaptionWithHotkey(L.GetTxt(SaveCase), W.FileMenu, SaveCaseItem);
    SetMenuCaptionWithHotkey(L.GetTxt(SaveCaseAs), W.FileMenu, SaveCaseAsItem);
    SetMenuCaptionWithHotkey(L.GetTxt(CloseCase), W.FileMenu, CloseCaseItem);
    texts.UnsavedCaseQuestion = L.GetTxt(UnsavedCaseQuestion);
    texts.CaseFileType = L.GetTxt(CaseFileType);
    texts.UntitledCase = L.GetTxt(UntitledCase);
    texts.NumberedPosition = L.GetTxt(NumberedPosition);
    SetMenuCaptionWithHotkey(L.GetTxt(CaseDetails), W.FileMenu, CaseDetailsItem);
    // The same text serves as the File menu caption and as a text variable.
    texts.CaseDetails = L.GetTxt(CaseDetails);
    texts.CustomerCaption = L.GetTxt(Customer);
    texts.ProjectCaption = L.GetTxt(Project);
    texts.YourReferenceCaption = L.GetTxt(YourReference);
    texts.OurReferenceCaption = L.GetTxt(OurReference);
    texts.RevisionCaption = L.GetTxt(Revision);
    texts.NotesCaption = L.GetTxt(CaseNotes);
    s.PositionsGroup->setTitle(L.GetTxt(Positions));
    s.AddPositionAction->setText(L.GetTxt(AddPosition));
    s.DuplicatePositionAction->setText(L.GetTxt(DuplicatePosition));
    s.RenamePositionAction->setText(L.GetTxt(RenamePosition));
    s.DeletePositionAction->setText(L.GetTxt(DeletePosition));
    s.MovePositionUpAction->setText(L.GetTxt(MovePositionUp));
    s.MovePositionDownAction->setText(L.GetTxt(MovePositionDown));
}

// Sets the heat-load page's explanation lines and input group titles from page 2's texts.
void ApplyHeatLoadPageTexts(TMainWindow& W, TLanguage& L) {
    using namespace HeatLoadTextKey;
    L.LoadPage(Page_2);
    const THeatLoadPage& h = *W.HeatLoadPage;
    h.ExplanationGroup->setTitle(L.GetTxt(Description));
    // DescriptionLines must hold exactly six keys. With fewer, this initialisation fails to
    // compile. With more, the extra elements stay null and setText on them crashes.
    const std::array<QLabel*, DescriptionLines.size()> lines{h.Explanation1, h.Explanation2,
                                                             h.Explanation3, h.Explanation4,
                                                             h.Explanation5, h.Explanation6};
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->setText(L.GetTxt(DescriptionLines[i]));
    const auto title = [&](QGroupBox* group, THeatLoadEntry entry) {
        group->setTitle(L.GetTxt(HeatLoadGroupKey(entry)));
    };
    // Each entry in HeatLoadEntries gets the title that HeatLoadGroupKey names for it.
    for (THeatLoadEntry entry : HeatLoadEntries)
        title(h.Input(entry), entry);
    h.CalculateHeatLoadButton->setText(L.GetTxt(Calculate));
}

// Sets the dimensions page's series buttons, notes and captions, and the text variables used
// later, from page 3's texts.
void ApplyDimensionPageTexts(TMainWindow& W, TLanguage& L) {
    using namespace DimensionsTextKey;
    L.LoadPage(Page_3);
    TWindowTextVariables& texts = W.TextVariables;
    const TDimensionsPage& d = *W.DimensionsPage;
    d.DimensionSeriesGroup->setTitle(L.GetTxt(DimensionChoice));
    d.SeriesButton(AcMotorSeries)->setText(L.GetTxt(SeriesAC));
    d.SeriesButton(DcMotorSeries)->setText(L.GetTxt(SeriesDC));
    d.SeriesButton(HydraulicMotorSeries)->setText(L.GetTxt(SeriesHydraulic));
    d.SeriesButton(CoolingSystemSeries)->setText(L.GetTxt(SeriesSystem));
    d.OrderingKeyButton->setText(L.GetTxt(CodeKey));
    d.DataSheetButton->setText(L.GetTxt(Drawing));
    d.DimensionDataGroup->setTitle(L.GetTxt(DimensionData));

    texts.MotorCapacityLabel = L.GetTxt(FixMotorCapacity);
    texts.WeightCaption = L.GetTxt(FixWeight);
    texts.CoolingAreaCaption = L.GetTxt(FixCoolArea);
    texts.OilVolumeCaption = L.GetTxt(FixOilVolume);
    // The thread note belongs to the European catalogue only.
    d.DimensionNote1->setText(W.Edition() == TEdition::US ? QString() : L.GetTxt(ThreadNote));
    d.DimensionNote2->setText(L.GetTxt(FreeSpaceText1));
    d.DimensionNote3->setText(L.GetTxt(FreeSpaceText2));
    // The two free-space texts both fill the labels above and are kept as text variables.
    texts.FreeSpaceNote1 = L.GetTxt(FreeSpaceText1);
    texts.FreeSpaceNote2 = L.GetTxt(FreeSpaceText2);
    texts.FanPowerCaption = L.GetTxt(FanPowerText);
    // The hydraulic series' notes are only kept here; no label gets them in this function.
    texts.HydraulicFreeSpaceNote1 = L.GetTxt(VhmFreeSpaceText1);
    texts.HydraulicFreeSpaceNote2 = L.GetTxt(VhmFreeSpaceText2);
    d.HydraulicMotorDataButton->setText(L.GetTxt(VhmMotorData));
}

// Key "1" is the group title. The buttons get keys "2" upward in the order Buttons() returns, so
// the third button gets "4" and the twelfth gets "13".
void ApplyLanguagePageTexts(TMainWindow& W, TLanguage& L) {
    L.LoadPage(Page_5);
    TLanguagePage& page = *W.LanguagePage;
    page.LanguageGroup->setTitle(L.GetTxt("1"));
    // Incremented once per button, so the keys keep the same order as Buttons().
    int key = 2;
    for (const TLanguageButton& entry : page.Buttons())
        entry.Button->setText(L.GetTxt(QString::number(key++)));
}

} // namespace

// TheLanguage exists only once StartUp has passed every check. Until then no control is touched.
void ApplyLanguageTexts(TMainWindow& Window) {
    if (!Window.TheLanguage)
        return;
    TLanguage& store = *Window.TheLanguage;
    // The order is fixed: main group, then pages 1, 2, 3 and 5. Page 5 is the text page left
    // loaded at the end.
    ApplyMainGroupTexts(Window, store);
    ApplySelectionPageTexts(Window, store);
    ApplyHeatLoadPageTexts(Window, store);
    ApplyDimensionPageTexts(Window, store);
    ApplyLanguagePageTexts(Window, store);
}
