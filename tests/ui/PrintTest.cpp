#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/WindowTestSupport.h"

#include "core/RegionalSettings.h"
#include "report/SelectionReport.h"
#include "settings/SettingsStore.h"
#include "texts/Language.h"
#include "ui/PrintSetupDialog.h"
#include "ui/ReportDocument.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The window of the US edition with a sized cooler on the selection page, and a home folder of
// its own, whose documents folder receives the reports.
class Printing : public WindowTest {
protected:
    void SetUp() override {
        Window = StartOnSelectionPage(Logic);
        TSelectionPage* page = Window->SelectionPage;
        for (const auto& [entry, text] :
             {std::pair{page->Input(TSelectionEntry::OilFlow)->Edit(), "26,4"},
              {page->Input(TSelectionEntry::MaxTemp)->Edit(), "140"},
              {page->Input(TSelectionEntry::AirTemp)->Edit(), "86"},
              {page->Input(TSelectionEntry::Altitude)->Edit(), "0"},
              {page->Input(TSelectionEntry::HeatDiss)->Edit(), "68240"}}) {
            entry->setText(text);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(entry, &out);
        }
        page->CalculateNewButton->click();
        ASSERT_TRUE(Window->PrintMenuItem->isEnabled()) << Recorded.Texts().join('|').toStdString();
        // The offscreen desktop has no application for the report.
        Window->OpenDocument = [this](const QString& Path) {
            Opened.append(Path);
            return false;
        };
    }

    // Plays the user in the print setup once it shows.
    void WhenTheDialogShows(const std::function<void(TPrintSetupDialog&)>& Act) {
        QTimer::singleShot(0, Window.get(), [this, Act] {
            auto* dialog = Window->findChild<TPrintSetupDialog*>(QStringLiteral("fPrePrint"));
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->isVisible());
            Act(*dialog);
        });
    }

    QStringList Reports() const {
        return QDir(Dir.filePath("home/Documents")).entryList(QDir::Files);
    }

    static QString ReportName(const QString& Extension = ".odt") {
        return "KVAM 350-B " + QDate::currentDate().toString(Qt::ISODate) + Extension;
    }

    // The text of a written report: its content as the word processor reads it.
    QString ReportContent(const QString& Name) const {
        return ContentOf(Dir.filePath("home/Documents/" + Name));
    }

    static QString ContentOf(const QString& Odt) {
        const TProgramRun unzip = RunProgram("unzip", {"-p", Odt, "content.xml"});
        EXPECT_EQ(unzip.Code, 0);
        return unzip.Out;
    }

    QStringList Opened;

    // The page's report as the window makes it, with texts and references left empty.
    TSelectionReport ShownReport() const {
        return {
            Logic->ReportData(), {}, {}, Window->Edition() == TEdition::US, Window->IniFilePath};
    }

    TScopedEnvironment Home{"HOME", Dir.filePath("home").toUtf8()};
    TScopedEnvironment Config{"XDG_CONFIG_HOME", Dir.filePath("home/.config").toUtf8()};
    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    TSelectionPageLogic* Logic = nullptr;
};

TEST_F(Printing, ThePrintButtonWritesTheReportInTheChosenLanguageIntoTheDocumentsFolder) {
    const TLanguagePageType loaded = Window->TheLanguage->GetLastLanguagePage();
    QGuiApplication::clipboard()->setText("what the user copied");
    WhenTheDialogShows([](TPrintSetupDialog& dialog) {
        dialog.YourReferenceEntry->setText("Press 4");
        dialog.LanguageButtons[*PrintLanguageButtonOf(SPANISH)]->click();
        dialog.OkButton->click();
    });
    Window->SelectionPage->PrintButton->click();

    EXPECT_EQ(Reports(), QStringList{ReportName()});
    // The offscreen desktop opens nothing: the user is told where the report is.
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_EQ(Recorded.Shown[0].Kind, TMessageKind::Information);
    EXPECT_TRUE(Recorded.Shown[0].Text.startsWith(
        "The report was saved as \"" + Dir.filePath("home/Documents/" + ReportName()) + "\""))
        << Recorded.Shown[0].Text.toStdString();
    EXPECT_EQ(Window->TheLanguage->GetLanguageType(), ENGLISH);
    EXPECT_EQ(Window->TheLanguage->GetLastLanguagePage(), loaded);
    // The labels in the report's language, the references as typed in the dialog.
    const QString content = ReportContent(ReportName());
    EXPECT_TRUE(content.contains("Datos de entrada:")) << content.toStdString();
    EXPECT_TRUE(content.contains("Su referencia: Press 4"));
    EXPECT_FALSE(content.contains("Input data:"));
    // The logo goes straight into the document; the user's clipboard is left alone.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "what the user copied");

    const TSettingsStore store(Window->StoreRoots());
    int32_t language = -1;
    EXPECT_TRUE(store.ReadInteger(language, "\\PrintPage", "LocalLaguage"));
    EXPECT_EQ(language, SPANISH);
    EXPECT_EQ(store.ReadText("\\PrintPage", "YourRef"), "Press 4");

    // A second report never overwrites the first.
    WhenTheDialogShows([](TPrintSetupDialog& dialog) { dialog.OkButton->click(); });
    Window->PrintMenuItem->trigger();
    EXPECT_EQ(Reports().size(), 2);
}

// The user fills the dialog in from the keyboard, top to bottom: Return in a reference moves
// on instead of writing the report, and Tab runs references, language, format, OK, Save as,
// Cancel.
TEST_F(Printing, TheKeyboardRunsThroughTheDialogTopToBottomAndReturnInAReferenceMovesOn) {
    QList<QWidget*> focusChain;
    WhenTheDialogShows([&focusChain](TPrintSetupDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.focusWidget(), dialog.YourReferenceEntry);
        QTest::keyClicks(dialog.YourReferenceEntry, "Press 4");
        QTest::keyClick(dialog.YourReferenceEntry, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Return in a reference wrote the report";
        EXPECT_EQ(dialog.focusWidget(), dialog.OurReferenceEntry);
        QTest::keyClicks(dialog.OurReferenceEntry, "Q-118");
        focusChain.append(dialog.focusWidget());
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            focusChain.append(dialog.focusWidget());
        }
        EXPECT_EQ(focusChain,
                  (QList<QWidget*>{dialog.OurReferenceEntry,
                                   dialog.LanguageButtons[*PrintLanguageButtonOf(ENGLISH)],
                                   dialog.OdfButton, dialog.OkButton, dialog.SaveAsButton,
                                   dialog.CancelButton}));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(dialog.focusWidget(), dialog.OkButton);
        QTest::keyClick(dialog.OkButton, Qt::Key_Space);
    });
    Window->SelectionPage->PrintButton->click();

    ASSERT_EQ(Reports(), QStringList{ReportName()});
    const QString content = ReportContent(ReportName());
    EXPECT_TRUE(content.contains("Your reference: Press 4")) << content.toStdString();
    EXPECT_TRUE(content.contains("Our reference: Q-118"));
}

TEST_F(Printing, CancelWritesNothingAndTheNextShowingOffersTheTypedReferences) {
    WhenTheDialogShows([](TPrintSetupDialog& dialog) {
        EXPECT_EQ(dialog.YourReferenceEntry->text(), "");
        dialog.YourReferenceEntry->setText("Press 4");
        dialog.OurReferenceEntry->setText("Q-118");
        dialog.CancelButton->click();
    });
    Window->PrintMenuItem->trigger();
    EXPECT_TRUE(Reports().isEmpty());
    EXPECT_TRUE(Recorded.Shown.isEmpty());
    EXPECT_EQ(Window->TheLanguage->GetLanguageType(), ENGLISH);

    QString shownYourRef;
    QString shownOurRef;
    WhenTheDialogShows([&](TPrintSetupDialog& dialog) {
        shownYourRef = dialog.YourReferenceEntry->text();
        shownOurRef = dialog.OurReferenceEntry->text();
        dialog.reject(); // the close box
    });
    Window->PrintMenuItem->trigger();
    EXPECT_EQ(shownYourRef, "Press 4");
    EXPECT_EQ(shownOurRef, "Q-118");
    EXPECT_TRUE(Reports().isEmpty());
}

TEST_F(Printing, AReportInAnotherLanguageChangesNothingOnTheScreen) {
    TSelectionPage& page = *Window->SelectionPage;
    const QString disclaimer = page.Disclaimer->toPlainText();
    const QString inlet = page.ResultValue(TResultLine::OilInletTemp)->text();
    for (bool write : {false, true}) {
        WhenTheDialogShows([write](TPrintSetupDialog& dialog) {
            dialog.LanguageButtons[*PrintLanguageButtonOf(SPANISH)]->click();
            (write ? dialog.OkButton : dialog.CancelButton)->click();
        });
        Window->PrintMenuItem->trigger();
        Window->PageTabs->setCurrentIndex(HeatLoadPageIndex);
        Window->PageTabs->setCurrentIndex(SelectionPageIndex);
        EXPECT_EQ(page.Disclaimer->toPlainText(), disclaimer) << write;
        EXPECT_EQ(page.ResultValue(TResultLine::OilInletTemp)->text(), inlet) << write;
        EXPECT_TRUE(Window->PrintMenuItem->isEnabled()) << write;
    }
}

// The edition's languages under captions without colons: English and Spanish in the US
// edition, every language of the window in the European one.
TEST_F(Printing, TheDialogOffersTheWindowsLanguagesUnderCaptionsWithoutColons) {
    WhenTheDialogShows([this](TPrintSetupDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Page Setup");
        EXPECT_EQ(dialog.YourReferenceGroup->title(), "Your reference");
        EXPECT_EQ(dialog.OurReferenceGroup->title(), "Our reference");
        EXPECT_EQ(dialog.LanguageGroup->title(), "Language");
        EXPECT_EQ(dialog.FormatGroup->title(), "Report format");
        EXPECT_EQ(dialog.OdfButton->text(), "OpenDocument text (.odt)");
        EXPECT_EQ(dialog.PdfButton->text(), "PDF document (.pdf)");
        EXPECT_EQ(dialog.SaveAsButton->text(), "Save as...");
        QStringList shown;
        for (QRadioButton* button : dialog.LanguageButtons)
            if (button->isVisibleTo(&dialog)) {
                shown.append(button->objectName() + "=" + button->text());
                // Each button whole inside the dialog, and wide enough for its caption.
                const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
                EXPECT_TRUE(dialog.rect().contains(place)) << button->text().toStdString();
                EXPECT_GE(button->width(), button->sizeHint().width());
            }
        if (Window->Edition() == TEdition::US)
            EXPECT_EQ(shown, (QStringList{"rbEnglish=English", "rbSpanish=Spanish"}));
        else
            EXPECT_EQ(shown, (QStringList{"rbEnglish=English", "rbDeutsch=German", "rbDutch=Dutch",
                                          "rbFrance=French", "rbPolsky=Polish", "rbSwedish=Swedish",
                                          "rbDanish=Danish", "rbItalian=Italien",
                                          "rbSpanish=Spanish", "rbNorwegian=Norwegian"}));
        EXPECT_TRUE(dialog.OdfButton->isChecked());
        EXPECT_TRUE(dialog.LanguageButtons[0]->isChecked());
        EXPECT_FALSE(dialog.YourCommentEntry->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.OkButton->isDefault());
        dialog.CancelButton->click();
    });
    Window->SelectionPage->PrintButton->click();
}

TEST_F(Printing, TheReportCopiesThePageAsItShowsIt) {
    TSelectionPage* page = Window->SelectionPage;
    TSelectionReportData data = Logic->ReportData();
    EXPECT_EQ(data.ModelName, "KVAM 350-B");
    EXPECT_EQ(data.CatalogueName, "VAM_350_4_B");
    EXPECT_EQ(data.OilGrade, "ISO VG 46");
    EXPECT_EQ(data.Inputs[0].Text, page->Input(TSelectionEntry::OilFlow)->Edit()->text());
    EXPECT_EQ(data.Inputs[0].Unit, "US gpm");
    EXPECT_EQ(data.Inputs[4].Unit, page->Input(TSelectionEntry::HeatDiss)->Units()->currentText());
    EXPECT_EQ(data.OilInletTemp, page->ResultValue(TResultLine::OilInletTemp)->text());
    EXPECT_EQ(data.HeatLoad, page->ResultValue(TResultLine::HeatLoad)->text());
    EXPECT_FALSE(data.OilInletTempHighlighted);
    EXPECT_FALSE(data.HeatLoadHighlighted);

    // The smaller neighbour falls short: its inlet temperature shows red.
    page->CandidateGrid->setCurrentIndex(page->CandidateGrid->model()->index(2, 0));
    data = Logic->ReportData();
    EXPECT_EQ(data.ModelName, "KVAM 300-B");
    EXPECT_TRUE(data.OilInletTempHighlighted);
    EXPECT_FALSE(data.HeatLoadHighlighted);

    // The page's series and calculation mode, which word the report's heat and motor lines.
    EXPECT_EQ(data.Series, AcMotorSeries);
    EXPECT_FALSE(data.InletTempHeld);
    page->HoldInletTempButton->click();
    EXPECT_TRUE(Logic->ReportData().InletTempHeld);
    page->SeriesButton(HydraulicMotorSeries)->click();
    EXPECT_EQ(Logic->ReportData().Series, HydraulicMotorSeries);
}

TEST_F(Printing, AReportThatCannotBeSavedIsToldWithTheReasonAndLeavesNothing) {
    // A plain file where the documents folder should be: nobody, root included, writes in it.
    const QString notAFolder = Dir.filePath("plain");
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    bool opened = false;
    WriteAndOpenSelectionReport(ShownReport(), {}, {TReportFormat::Odf, notAFolder, nullptr},
                                Recorded, [&](const QString&) { return opened = true; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_EQ(Recorded.Shown[0].Kind, TMessageKind::Error);
    const QString expected =
        "The report could not be saved as \"" + notAFolder + "/" + ReportName() + "\": ";
    EXPECT_TRUE(Recorded.Shown[0].Text.startsWith(expected))
        << Recorded.Shown[0].Text.toStdString();
    EXPECT_GT(Recorded.Shown[0].Text.size(), expected.size()) << "the reason";
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
}

// The name is claimed, but the system refuses the report's bytes, as a full disk refuses them:
// the user is told the system's reason and the claimed name does not stay behind.
TEST_F(Printing, AReportTheSystemRefusesToWriteIsToldWithItsReasonAndLeavesNothing) {
    const QString folder = Dir.filePath("reports");
    ASSERT_TRUE(QDir().mkpath(folder));
    bool opened = false;
    {
        const TScopedFileSizeLimit limit(1024);
        WriteAndOpenSelectionReport(ShownReport(), {}, {TReportFormat::Odf, folder, nullptr},
                                    Recorded, [&](const QString&) { return opened = true; });
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_EQ(Recorded.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Recorded.Shown[0].Text, "The report could not be saved as \"" + folder + "/" +
                                          ReportName() + "\": File too large.");
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A PDF goes straight into the documents folder, on the edition's paper, with the page's noise
// caption and the date written out; the format is offered again at the next print.
TEST_F(Printing, APdfIsWrittenOnTheEditionsPaperAndTheFormatIsRemembered) {
    WhenTheDialogShows([](TPrintSetupDialog& dialog) {
        dialog.PdfButton->click();
        dialog.OkButton->click();
    });
    Window->PrintMenuItem->trigger();
    ASSERT_EQ(Reports(), QStringList{ReportName(".pdf")});
    const QString pdf = Dir.filePath("home/Documents/" + ReportName(".pdf"));
    EXPECT_EQ(Opened, QStringList{pdf});
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_TRUE(Recorded.Shown[0].Text.contains("\"" + pdf + "\""));
    EXPECT_TRUE(Recorded.Shown[0].Text.endsWith("with a PDF viewer."));

    const QString text = RunProgram("pdftotext", {"-layout", pdf, "-"}).Out;
    EXPECT_TRUE(text.contains("Date: " + QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             .toString(QDate::currentDate(), "d MMMM yyyy")))
        << text.toStdString();
    // The page gives the altitude in feet, so the noise is stated at 3 ft on both.
    EXPECT_EQ(Window->SelectionPage->ResultCaption(TResultLine::NoiseLevel)->text(), "LpA, 3 ft");
    EXPECT_TRUE(text.contains("LpA, 3 ft"));
    const QString paper =
        Window->Edition() == TEdition::US ? "612 x 792 pts (letter)" : "595.276 x 841.89 pts (A4)";
    EXPECT_TRUE(RunProgram("pdfinfo", {pdf}).Out.contains(paper));

    const TSettingsStore store(Window->StoreRoots());
    int32_t format = -1;
    EXPECT_TRUE(store.ReadInteger(format, "\\PrintPage", "ReportFormat"));
    EXPECT_EQ(format, 1);
    bool pdfOffered = false;
    WhenTheDialogShows([&pdfOffered](TPrintSetupDialog& dialog) {
        pdfOffered = dialog.PdfButton->isChecked();
        dialog.CancelButton->click();
    });
    Window->PrintMenuItem->trigger();
    EXPECT_TRUE(pdfOffered);
}

// "Save as" lets the user pick the file: first in the documents folder under a name no file
// has, later in the folder last saved into. A picked file that exists is replaced, as the
// file dialog has asked; a cancelled file dialog writes nothing and says nothing.
TEST_F(Printing, SaveAsWritesTheFileTheUserPicksAndProposesItsFolderNextTime) {
    QStringList proposals;
    QString answer;
    Window->AskReportPath = [&](const QString& Proposed, TReportFormat Format) {
        proposals.append(Proposed);
        EXPECT_EQ(Format, TReportFormat::Odf);
        return answer;
    };
    const QString documents = Dir.filePath("home/Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    QFile taken(documents + "/" + ReportName());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString elsewhere = Dir.filePath("customer");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    answer = elsewhere + "/for the customer.odt";
    QFile old(answer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older report");
    old.close();

    const auto saveAs = [this] {
        WhenTheDialogShows([](TPrintSetupDialog& dialog) { dialog.SaveAsButton->click(); });
        Window->PrintMenuItem->trigger();
    };
    saveAs();
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals[0], documents + "/" + ReportName(" (2).odt"));
    EXPECT_TRUE(ContentOf(answer).contains("KVAM 350-B"));
    EXPECT_EQ(Opened, QStringList{answer});
    EXPECT_EQ(Reports(), QStringList{ReportName()}) << "only the file that was there";

    answer.clear();
    Recorded.Shown.clear();
    saveAs();
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(proposals[1], elsewhere + "/" + ReportName());
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList{"for the customer.odt"});
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('|').toStdString();
}

TEST_F(Printing, OnlyAResultCanBePrinted) {
    Window->SelectionPage->Input(TSelectionEntry::HeatDiss)->Edit()->setText("1");
    EXPECT_FALSE(Window->PrintMenuItem->isEnabled());
    EXPECT_FALSE(Window->SelectionPage->PrintButton->isEnabled());
}

} // namespace
