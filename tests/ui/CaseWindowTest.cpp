/*
 * Drives the main window through its case menu and positions list, and checks what the window
 * shows and what ReadCaseFile reads back from the files it writes. CaseWindow starts the window on
 * the selection page and replaces the save and open path dialogs with lambdas that answer from
 * SaveAs and OpenPath. SavedCase types an operating point, sizes a cooler and saves it.
 * CasePositions builds a three-position case on top of that. Messages land in Recorded, and its
 * UnsavedAnswer answers the save-discard-cancel question.
 */
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "pages/case/CaseFile.h"
#include "pages/case/CaseSession.h"
#include "pages/case/RecentCases.h"
#include "settings/StoredValues.h"
#include "ui/CaseDetailsDialog.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

using E = TSelectionEntry;

// The window as the program starts it on the selection page, with the case's files in the
// test's directory: Save as answers `SaveAs`, Open answers `OpenPath`.
class CaseWindow : public WindowTest {
protected:
    void SetUp() override {
        // The hooks are set once the window exists. Every later save or open in the test goes
        // through them.
        Window = StartOnSelectionPage(Logic);
        Page = Window->SelectionPage;
        // Records every proposed path, for example the ".../Untitled case.aircase" of a case
        // without a file, and returns SaveAs whatever was proposed.
        Window->AskSaveCasePath = [this](const QString& Proposed) {
            Proposals.append(Proposed);
            return SaveAs;
        };
        // OpenPath is read when the menu item runs, so a test sets it just before triggering Open.
        Window->AskOpenCasePath = [this] { return OpenPath; };
    }

    QLineEdit* EntryEdit(E Entry) const { return Page->Input(Entry)->Edit(); }

    // Fills five entries with heat dissipation last. Flow defaults to "26.4"; the second position
    // uses "10". The first case saves "68240" with unit Btu/hr, the unit this window shows.
    void TypeOperatingPoint(const QString& Heat, const QString& Flow = "26.4") {
        Type(EntryEdit(E::OilFlow), Flow);
        Type(EntryEdit(E::MaxTemp), "140");
        Type(EntryEdit(E::AirTemp), "86");
        Type(EntryEdit(E::Altitude), "0");
        Type(EntryEdit(E::HeatDiss), Heat);
    }

    // Reads the result lines in enum order from 0 to ResultLineCount - 1. An empty first text
    // means no result is shown.
    QStringList PanelTexts() const {
        QStringList texts;
        for (int line = 0; line < ResultLineCount; ++line)
            texts.append(Page->ResultValue(static_cast<TResultLine>(line))->text());
        return texts;
    }

    QStringList EntryTexts() const {
        QStringList texts;
        // Follows the order of SelectionEntries, so two lists compare entry by entry.
        for (E entry : SelectionEntries)
            texts.append(EntryEdit(entry)->text());
        return texts;
    }

    // A case saved as `Name` in the test's directory, showing a sized cooler.
    QString SavedCase(const QString& Name) {
        TypeOperatingPoint("68240");
        Page->CalculateNewButton->click();
        // Saving a case without a file asks for a path through the hook, which answers with this
        // name.
        SaveAs = Dir.filePath(Name);
        Window->SaveCaseMenuItem->trigger();
        return SaveAs;
    }

    // Holds '.' as the regional setting for the fixture's lifetime; the typed entries such as
    // "26.4" use that sign.
    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    TSelectionPage* Page = nullptr;
    TSelectionPageLogic* Logic = nullptr; // owned by the window
    QString SaveAs;
    QString OpenPath;
    // Every path the save hook was offered, oldest first.
    QStringList Proposals;
};

TEST_F(CaseWindow, ASavedCaseComesBackWithItsEntriesAndResults) {
    const QString path = SavedCase("Press shop.aircase");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(Window->Session().Path(), path);
    EXPECT_FALSE(Window->isWindowModified());
    // "[*]" is where Qt puts the modified mark; it is absent while the case is unmodified.
    EXPECT_EQ(Window->windowTitle(), "Press shop.aircase[*] \u2013 Air Oil Cooler Software");
    ASSERT_EQ(Proposals.size(), 1);
    // One proposal only: the save asked once, for a case that had no file yet.
    EXPECT_TRUE(Proposals[0].endsWith("/Untitled case.aircase"));
    const QStringList entries = EntryTexts();
    const QStringList results = PanelTexts();
    ASSERT_FALSE(results[0].isEmpty());

    Window->CloseCaseMenuItem->trigger();
    EXPECT_TRUE(Window->Session().Path().isEmpty());
    // With no case open, the title is the program's own again.
    EXPECT_EQ(Window->windowTitle(), "  U.S. Version  2.03");
    // Closing the case also clears the results it showed.
    EXPECT_NE(PanelTexts(), results);

    OpenPath = path;
    Window->OpenCaseMenuItem->trigger();
    EXPECT_EQ(Window->Session().Path(), path);
    EXPECT_EQ(EntryTexts(), entries);
    EXPECT_EQ(PanelTexts(), results);
    EXPECT_FALSE(Window->isWindowModified());
    // The whole round trip, save, close and open, showed no message.
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();

    QString error;
    const std::optional<TCase> saved = ReadCaseFile(path, error);
    ASSERT_TRUE(saved) << error.toStdString();
    ASSERT_EQ(saved->Positions.size(), 1);
    EXPECT_EQ(saved->Edition, TEdition::US);
    EXPECT_EQ(saved->Positions[0].ModelChoice, TModelChoice::New);
    // The file keeps the entry as shown together with its unit, not a number converted to another
    // unit.
    EXPECT_EQ(saved->Positions[0].CoolingRequired.Shown, "68240");
    EXPECT_EQ(saved->Positions[0].CoolingRequired.Unit, "Btu/hr");
}

TEST_F(CaseWindow, AnEditMarksTheCaseAndASaveClearsTheMark) {
    // Starts from a saved case holding "68240", so the later save goes to SaveAs.
    SavedCase("marked.aircase");
    Type(EntryEdit(E::HeatDiss), "50000");
    EXPECT_TRUE(Window->isWindowModified());
    Window->SaveCaseMenuItem->trigger();
    EXPECT_FALSE(Window->isWindowModified());
    EXPECT_EQ(Proposals.size(), 1); // saved in its file without asking again
    QString error;
    // The file now holds the edited value.
    EXPECT_EQ(ReadCaseFile(SaveAs, error)->Positions[0].CoolingRequired.Shown, "50000");
}

TEST_F(CaseWindow, UnsavedChangesAreSavedDiscardedOrKeptAsAnswered) {
    const struct {
        const char* Name;
        TUnsavedChoice Answer;
        bool NewCase;       // the new case replaced the edited one
        const char* InFile; // the cooling required the file holds afterwards
    } cases[] = {
        {"Save", TUnsavedChoice::Save, true, "50000"},
        {"Discard", TUnsavedChoice::Discard, true, "68240"},
        {"Cancel", TUnsavedChoice::Cancel, false, "68240"},
    };
    // Each answer starts from a saved "68240" edited to "50000". Then New case asks about the
    // change, and the answer decides which value stays in the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts each answer from a new case, so the file and edits of the previous answer are not
        // the ones asked about.
        Window->NewCaseMenuItem->trigger();
        const QString path = SavedCase(QString::fromUtf8(c.Name) + ".aircase");
        Type(EntryEdit(E::HeatDiss), "50000");
        // Clears messages from the steps before, so only the question New case asks is compared.
        Recorded.Shown.clear();
        Recorded.UnsavedAnswer = c.Answer;

        Window->NewCaseMenuItem->trigger();

        EXPECT_EQ(Recorded.Shown,
                  (QList<TShownMessage>{
                      {TMessageKind::SaveDiscardCancel,
                       "Save the changes to \"" + QString::fromUtf8(c.Name) + ".aircase\"?"}}));
        // Save and Discard both end in a new case without a file. Cancel keeps the edited case
        // open.
        EXPECT_EQ(Window->Session().Path().isEmpty(), c.NewCase);
        // A new case shows "0" for heat; a kept one still shows the edit.
        EXPECT_EQ(EntryEdit(E::HeatDiss)->text(), c.NewCase ? "0" : "50000");
        QString error;
        EXPECT_EQ(ReadCaseFile(path, error)->Positions[0].CoolingRequired.Shown, c.InFile);
    }
}

TEST_F(CaseWindow, ClosingTheWindowAsksAboutUnsavedChanges) {
    SavedCase("closing.aircase");
    Type(EntryEdit(E::HeatDiss), "50000");
    Recorded.UnsavedAnswer = TUnsavedChoice::Cancel;
    // close() returns false when the answer is Cancel, and the window stays up; with Discard it
    // closes.
    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    Recorded.UnsavedAnswer = TUnsavedChoice::Discard;
    EXPECT_TRUE(Window->close());
}

TEST_F(CaseWindow, ANewCaseThatHoldsOnlyWhatThePageKeepsAsksNothing) {
    // Calculated but never saved or edited afterwards, this case has nothing to ask about.
    TypeOperatingPoint("68240");
    Page->CalculateNewButton->click();
    Window->NewCaseMenuItem->trigger();
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();
    EXPECT_EQ(Window->windowTitle(), "  U.S. Version  2.03");
}

TEST_F(CaseWindow, TheCaseDetailsAreEditedAndSaved) {
    const QString path = SavedCase("details.aircase");
    // Returning true accepts the dialog, and the details it filled in become the case's own.
    Window->AskCaseDetails = [](TCase& Details) {
        Details.Customer = "Nordhavn Hydraulik A/S";
        Details.YourReference = "RFQ 2026-117";
        Details.Notes = "Quote by Friday\nsecond line";
        return true;
    };
    Window->CaseDetailsMenuItem->trigger();
    EXPECT_TRUE(Window->isWindowModified());
    Window->SaveCaseMenuItem->trigger();
    QString error;
    const std::optional<TCase> saved = ReadCaseFile(path, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Customer, "Nordhavn Hydraulik A/S");
    EXPECT_EQ(saved->YourReference, "RFQ 2026-117");
    EXPECT_EQ(saved->Notes, "Quote by Friday\nsecond line");

    // Cancelled, the details stay as they were.
    Window->AskCaseDetails = [](TCase& Details) {
        Details.Customer = "someone else";
        return false;
    };
    Window->CaseDetailsMenuItem->trigger();
    EXPECT_EQ(Window->Session().Case().Customer, "Nordhavn Hydraulik A/S");
    // The save just before cleared the mark, and a cancelled dialog does not set it again.
    EXPECT_FALSE(Window->isWindowModified());
}

TEST_F(CaseWindow, TheDetailsDialogShowsAndGivesTheHeader) {
    TCase header;
    header.Customer = "Nordhavn";
    header.Project = "Press shop";
    header.YourReference = "RFQ 1";
    header.OurReference = "AOC 2";
    header.Revision = "B";
    header.Notes = "two\nlines";
    // Built directly, without the window's menu, so only the dialog's own way from header to
    // entries and back is tested.
    TCaseDetailsDialog dialog(Window->TextVariables, Window.get());
    dialog.ShowDetails(header);
    EXPECT_EQ(dialog.OurReferenceEntry->text(), "AOC 2");
    // Details() reads the entries back, so it equals the header shown.
    EXPECT_EQ(dialog.Details(), header);
    dialog.RevisionEntry->setText("C");
    header.Revision = "C";
    EXPECT_EQ(dialog.Details(), header);
    EXPECT_EQ(dialog.windowTitle(), "Case details");
}

TEST_F(CaseWindow, ADamagedFileIsToldAndTheCaseStays) {
    const QString kept = SavedCase("kept.aircase");
    const QStringList entries = EntryTexts();
    const QStringList results = PanelTexts();
    const QString damaged = Dir.filePath("damaged.aircase");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A truncated document, so the reader must fail.
    file.write("{\"format\": 1, \"positions\": [");
    file.close();
    QString error;
    // Gets the reader's own error text, which the window is expected to show word for word.
    ASSERT_FALSE(ReadCaseFile(damaged, error));
    Recorded.Shown.clear();

    OpenPath = damaged;
    Window->OpenCaseMenuItem->trigger();

    EXPECT_EQ(Recorded.Shown, (QList<TShownMessage>{{TMessageKind::Error, error}}));
    // A failed open leaves the case that was open, its entries and its results as they were.
    EXPECT_EQ(Window->Session().Path(), kept);
    EXPECT_EQ(EntryTexts(), entries);
    EXPECT_EQ(PanelTexts(), results);
    // The damaged file is not added to the recent cases.
    EXPECT_FALSE(RecentCases(TStoreStoredValues(Window->StoreRoots())).contains(damaged));
}

TEST_F(CaseWindow, OpenRecentListsTheLastTenCasesNewestFirst) {
    QStringList saved;
    for (int i = 0; i < 12; ++i) {
        Window->NewCaseMenuItem->trigger();
        // Prepending keeps saved newest first, the order the menu should list.
        saved.prepend(SavedCase(QStringLiteral("case %1.aircase").arg(i)));
    }
    QStringList listed;
    // The menu fills its items on aboutToShow, so the signal is sent here as opening the menu
    // would.
    emit Window->RecentCasesMenu->aboutToShow();
    for (const QAction* item : Window->RecentCasesMenu->actions())
        listed.append(item->text());
    // Twelve saved and ten listed: the two oldest drop off.
    EXPECT_EQ(listed, saved.first(10));

    // Opening the fourth item moves that case to the top of the list.
    Window->RecentCasesMenu->actions().at(3)->trigger();
    EXPECT_EQ(Window->Session().Path(), saved[3]);
    emit Window->RecentCasesMenu->aboutToShow();
    EXPECT_EQ(Window->RecentCasesMenu->actions().at(0)->text(), saved[3]);

    // A case gone since leaves the list with the reader's message.
    ASSERT_TRUE(QFile::remove(saved[5]));
    Recorded.Shown.clear();
    // After reopening, the list reads saved[3], saved[0], saved[1], saved[2], saved[4], saved[5],
    // so item 5 is the removed saved[5].
    Window->RecentCasesMenu->actions().at(5)->trigger();
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_EQ(Recorded.Shown[0].Kind, TMessageKind::Error);
    // The failed open keeps saved[3] as the open case.
    EXPECT_EQ(Window->Session().Path(), saved[3]);
    EXPECT_FALSE(RecentCases(TStoreStoredValues(Window->StoreRoots())).contains(saved[5]));
}

// Three positions: a sized VAM cooler, a VDM cooler picked and rated, and one not calculated.
class CasePositions : public CaseWindow {
protected:
    void BuildThreePositions() {
        // Position 1 sizes a cooler of the default series from "68240". Position 2 switches to the
        // DC series, picks model row 2 and rates it with Calculate selected. Position 3 gets only
        // a heat of "30000" and no calculation.
        TypeOperatingPoint("68240");
        Page->CalculateNewButton->click();
        Page->AddPositionAction->trigger();
        Page->SeriesButton(DcMotorSeries)->click();
        TypeOperatingPoint("20000", "10");
        Pick(Page->ModelList, 2);
        Page->CalculateSelectedButton->click();
        Page->AddPositionAction->trigger();
        Type(EntryEdit(E::HeatDiss), "30000");
        ASSERT_EQ(List()->count(), 3);
    }

    QListWidget* List() const { return Page->PositionsList; }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < List()->count(); ++row)
            names.append(List()->item(row)->text());
        return names;
    }
    // As the user clicks a position in the list.
    void PickPosition(int Row) { List()->setCurrentRow(Row); }

    // What the page shows for the current position: all entries, all result lines, and the chosen
    // model.
    struct TShown {
        QStringList Entries;
        QStringList Results;
        QString Model;
        bool operator==(const TShown&) const = default;
    };
    TShown ShownNow() const { return {EntryTexts(), PanelTexts(), Page->ModelList->currentText()}; }
};

TEST_F(CasePositions, AThreePositionCaseComesBackFromItsFile) {
    // Reads each position as the page shows it, to compare after the file is reopened.
    BuildThreePositions();
    QList<TShown> shown;
    for (int row = 0; row < 3; ++row) {
        PickPosition(row);
        shown.append(ShownNow());
    }
    EXPECT_FALSE(shown[0].Results[0].isEmpty());
    EXPECT_FALSE(shown[1].Results[0].isEmpty());
    EXPECT_TRUE(shown[2].Results[0].isEmpty());
    EXPECT_EQ(Names(), (QStringList{"Position 1", "Position 2", "Position 3"}));
    SaveAs = Dir.filePath("three.aircase");
    Window->SaveCaseMenuItem->trigger();
    Window->CloseCaseMenuItem->trigger();
    // Closing leaves one empty position in the list.
    EXPECT_EQ(List()->count(), 1);

    OpenPath = SaveAs;
    Window->OpenCaseMenuItem->trigger();
    ASSERT_EQ(List()->count(), 3);
    // An opened case selects its first position.
    EXPECT_EQ(List()->currentRow(), 0);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        PickPosition(row);
        EXPECT_EQ(ShownNow(), shown[row]);
    }
    EXPECT_TRUE(Page->SeriesButton(DcMotorSeries)->isChecked()); // the third kept VDM
    EXPECT_FALSE(Window->isWindowModified());
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('\n').toStdString();

    QString error;
    const std::optional<TCase> saved = ReadCaseFile(SaveAs, error);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Positions[0].ModelChoice, TModelChoice::New);
    EXPECT_EQ(saved->Positions[1].ModelChoice, TModelChoice::Selected);
    EXPECT_EQ(saved->Positions[1].Series, DcMotorSeries);
    // The uncalculated position is saved without results.
    EXPECT_FALSE(saved->Positions[2].Results);
}

TEST_F(CasePositions, PickingAPositionShowsItCalculatedAgain) {
    BuildThreePositions();
    PickPosition(0);
    const TShown first = ShownNow();
    PickPosition(1);
    EXPECT_TRUE(Page->SeriesButton(DcMotorSeries)->isChecked());
    // Picking position 2 restores its series and its model row 2, and shows its results again.
    EXPECT_EQ(Page->ModelList->currentIndex(), 2);
    EXPECT_FALSE(PanelTexts()[0].isEmpty());
    EXPECT_NE(ShownNow(), first);
    PickPosition(0);
    // Going back to position 1 switches the series back and shows exactly what it showed before.
    EXPECT_TRUE(Page->SeriesButton(AcMotorSeries)->isChecked());
    EXPECT_EQ(ShownNow(), first);
}

TEST_F(CasePositions, EditingAnEntryClearsThePositionsResultsUntilItIsCalculated) {
    BuildThreePositions();
    PickPosition(0);
    ASSERT_TRUE(Window->Session().CurrentPosition().Results);
    Type(EntryEdit(E::HeatDiss), "50000");
    // One edit drops the current position's results and stores the new shown text at once.
    EXPECT_FALSE(Window->Session().CurrentPosition().Results);
    EXPECT_EQ(Window->Session().CurrentPosition().CoolingRequired.Shown, "50000");
    EXPECT_TRUE(Window->Session().Case().Positions[1].Results); // the others keep theirs
    Page->CalculateNewButton->click();
    ASSERT_TRUE(Window->Session().CurrentPosition().Results);
    // The stored result texts hold what the panel shows, here the heat load line under
    // "HeatLoadStr".
    EXPECT_EQ(Window->Session().CurrentPosition().Results->Texts.value("HeatLoadStr"),
              Page->ResultValue(TResultLine::HeatLoad)->text());
}

TEST_F(CasePositions, PositionsAreDuplicatedRenamedMovedAndDeleted) {
    BuildThreePositions();
    PickPosition(0);
    // The duplicate goes in right after the position it copies, takes the next number, "Position
    // 4", is selected, and carries the same results.
    Page->DuplicatePositionAction->trigger();
    EXPECT_EQ(Names(), (QStringList{"Position 1", "Position 4", "Position 2", "Position 3"}));
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Window->Session().Case().Positions[1].Results,
              Window->Session().Case().Positions[0].Results);

    List()->item(1)->setText("Press line 4"); // as the name edited in place
    // Editing the list item's text renames the position.
    EXPECT_EQ(Window->Session().Case().Positions[1].Name, "Press line 4");
    List()->item(1)->setText("  "); // a name cannot be emptied
    EXPECT_EQ(List()->item(1)->text(), "Press line 4");
    EXPECT_EQ(Window->Session().Case().Positions[1].Name, "Press line 4");

    // Moving down swaps the selected position with the next one, and the selection follows it.
    Page->MovePositionDownAction->trigger();
    EXPECT_EQ(Names(), (QStringList{"Position 1", "Position 2", "Press line 4", "Position 3"}));
    EXPECT_EQ(List()->currentRow(), 2);
    Page->MovePositionUpAction->trigger();
    Page->MovePositionUpAction->trigger();
    EXPECT_EQ(Names(), (QStringList{"Press line 4", "Position 1", "Position 2", "Position 3"}));
    // Move up is disabled once the selection is in the top row.
    EXPECT_FALSE(Page->MovePositionUpAction->isEnabled());

    Page->DeletePositionAction->trigger();
    EXPECT_EQ(Names(), (QStringList{"Position 1", "Position 2", "Position 3"}));
    EXPECT_EQ(List()->currentRow(), 0);
    Page->DeletePositionAction->trigger();
    Page->DeletePositionAction->trigger();
    EXPECT_EQ(Names(), (QStringList{"Position 3"}));
    // Delete is disabled when one position is left.
    EXPECT_FALSE(Page->DeletePositionAction->isEnabled());
    // The position left is the uncalculated one, showing its "30000".
    EXPECT_EQ(EntryEdit(E::HeatDiss)->text(), "30000");
}

} // namespace
