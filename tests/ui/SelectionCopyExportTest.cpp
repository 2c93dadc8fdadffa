// Copying the selection page's candidates and calculated data to the clipboard, and exporting
// them as a table that `aircooler-cli select --batch` sizes again to the same results, through
// the window's own widgets. Built in both editions: the US one states no protection class and
// gives motor power in HP.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/WindowTestSupport.h"

#include "app/cli/BatchCommand.h"
#include "core/Csv.h"
#include "core/RegionalSettings.h"
#include "pages/selection/CandidateTableModel.h"
#include "pages/selection/OperatingPointTable.h"
#include "texts/Language.h"
#include "ui/LanguagePage.h"
#include "ui/PrintSetupDialog.h"
#include "ui/SelectionPage.h"
#include "ui/SelectionPageLogic.h"
#include "ui/UnitEntry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

namespace {

// An operating point as the user enters it: the series, the unit picked beside each entry and
// the text typed into it (none: left as the page fills it in, a cooling system's pump flow).
struct TPointCase {
    const char* Name;
    TCoolerType Series;
    std::array<const char*, 5> Units; // by TSelectionEntry
    std::array<const char*, 5> Typed;
};

const TPointCase Metric{
    "Metric", AcMotorSeries, {"l/min", "°C", "°C", "m", "kW"}, {"100", "60", "30", "0", "20"}};
const TPointCase USUnits{"USUnits",
                         AcMotorSeries,
                         {"US gpm", "°F", "°F", "ft", "Btu/hr"},
                         {"26.4", "140", "86", "500", "68240"}};
const TPointCase SystemMetric{"SystemMetric",
                              CoolingSystemSeries,
                              {"l/min", "°C", "°C", "m", "kW"},
                              {nullptr, "65", "35", "0", "30"}};
const TPointCase SystemUSUnits{"SystemUSUnits",
                               CoolingSystemSeries,
                               {"US gpm", "°F", "°F", "ft", "Btu/hr"},
                               {nullptr, "140", "86", "0", "54600"}};

QString Text(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

// The rows of a copied HTML table, each a list of its cells' texts, header cells included.
QList<QStringList> HtmlRows(const QString& Html) {
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<t([hd])>(.*?)</t\\1>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (const QRegularExpressionMatch& row : rowPattern.globalMatch(Html)) {
        QStringList cells;
        for (const QRegularExpressionMatch& cell : cellPattern.globalMatch(row.captured(1))) {
            cells.append(cell.captured(2)
                             .replace("&lt;", "<")
                             .replace("&gt;", ">")
                             .replace("&quot;", "\"")
                             .replace("&amp;", "&"));
        }
        rows.append(cells);
    }
    return rows;
}

// The rows of copied tab-separated text, each a list of its cells.
QList<QStringList> TabRows(const QString& Text) {
    QList<QStringList> rows;
    for (const QString& line : Text.split('\n', Qt::SkipEmptyParts))
        rows.append(line.split('\t'));
    return rows;
}

// The window with an operating point entered and sized on the selection page, and a home folder
// of its own, whose documents folder is where the export proposes its file.
class SelectionCopyExport : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Dir.filePath("home")));
        Window = StartOnSelectionPage(Logic);
        Page = Window->SelectionPage;
        Window->OpenDocument = [](const QString&) { return true; };
    }

    void Enter(const TPointCase& Point) {
        Page->SeriesButton(Point.Series)->click();
        for (TSelectionEntry entry : SelectionEntries) {
            TUnitEntry* input = Page->Input(entry);
            const int unit = input->Units()->findText(Text(Point.Units[static_cast<int>(entry)]));
            ASSERT_GE(unit, 0) << Point.Units[static_cast<int>(entry)];
            Pick(input->Units(), unit);
            if (const char* typed = Point.Typed[static_cast<int>(entry)])
                Type(input->Edit(), Text(typed));
        }
    }

    void SizeNewCooler(const TPointCase& Point) {
        Enter(Point);
        Page->CalculateNewButton->click();
        ASSERT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('|').toStdString();
        ASSERT_TRUE(Page->CandidateGrid->isVisible());
        ASSERT_GE(Page->CandidateRows->rowCount(), 3);
    }

    QString GridCell(int Row, int Column) const {
        return Page->CandidateRows->index(Row, Column).data().toString();
    }

    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = {}) {
        QTableView* grid = Page->CandidateGrid;
        const QRect cell = grid->visualRect(Page->CandidateRows->index(Row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Modifiers, cell.center());
    }

    // Opens the context menu of `Control` as a right click does and picks its only item with
    // the keyboard, once the menu shows; the menu's captions are kept.
    void CopyFromContextMenu(QWidget* Control, QWidget* Clicked) {
        QTimer::singleShot(0, Window.get(), [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            MenuCaptions = Captions(menu);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        ASSERT_EQ(Control->contextMenuPolicy(), Qt::ActionsContextMenu);
        const QPoint at = Clicked->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, Clicked->mapToGlobal(at));
        QApplication::sendEvent(Clicked, &click);
    }

    static QString ClipboardText() { return QGuiApplication::clipboard()->mimeData()->text(); }
    static QString ClipboardHtml() { return QGuiApplication::clipboard()->mimeData()->html(); }

    // The copied table as text; the HTML copy must hold exactly the same cells.
    QList<QStringList> Copied() const {
        const QList<QStringList> rows = TabRows(ClipboardText());
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
        EXPECT_EQ(HtmlRows(ClipboardHtml()), rows);
        return rows;
    }

    // The copied rows of the grid, each checked against the grid row it copies: the model, then
    // each quantity as a number and a unit that together read as the grid's cell.
    void ExpectGridRows(const QList<QStringList>& Copied, const QList<int>& Rows) const {
        ASSERT_EQ(Copied.size(), Rows.size() + 1);
        QStringList header{Page->CandidateRows->headerData(0, Qt::Horizontal).toString().trimmed()};
        for (int column = 1; column < SampleColumnCount; ++column)
            header << Page->CandidateRows->headerData(column, Qt::Horizontal).toString().trimmed()
                   << QString();
        EXPECT_EQ(Copied[0], header);
        for (qsizetype i = 0; i < Rows.size(); ++i) {
            const QStringList& cells = Copied[i + 1];
            ASSERT_EQ(cells.size(), 1 + 2 * (SampleColumnCount - 1));
            EXPECT_EQ(cells[0], GridCell(Rows[i], 0));
            for (int column = 1; column < SampleColumnCount; ++column) {
                const QString& value = cells[2 * column - 1];
                const QString& unit = cells[2 * column];
                EXPECT_EQ(value + ' ' + unit, GridCell(Rows[i], column).trimmed());
                EXPECT_FALSE(unit.isEmpty()) << "column " << column;
                EXPECT_FALSE(unit.contains(QRegularExpression("[0-9]"))) << unit.toStdString();
            }
        }
    }

    // The calculated data as the panel shows it: a caption, a number and a unit per visible line.
    void ExpectResultRows(const QList<QStringList>& Copied) const {
        ASSERT_FALSE(Copied.isEmpty());
        EXPECT_EQ(Copied[0], (QStringList{Page->ResultsGroup->title().trimmed(),
                                          Page->ModelList->currentText(), QString()}));
        QList<QStringList> expected;
        for (int i = 0; i < ResultLineCount; ++i) {
            const auto line = static_cast<TResultLine>(i);
            if (Page->ResultValue(line)->isHidden() || Page->ResultValue(line)->text().isEmpty())
                continue;
            const QString value = Page->ResultValue(line)->text().trimmed();
            const QString caption = Page->ResultCaption(line)->text().trimmed();
            // The protection class is no quantity: it stays whole, without a unit.
            if (line == TResultLine::ProtectionStd)
                expected.append({caption, value, QString()});
            else
                expected.append({caption, value.section(' ', 0, -2), value.section(' ', -1)});
        }
        EXPECT_EQ(Copied.mid(1), expected);
    }

    // Exports through File > Export results..., answering the file dialog with `Answer`; the path
    // the dialog was offered is kept.
    void Export(const QString& Answer) {
        Window->AskExportPath = [this, Answer](const QString& Proposed) {
            this->Proposed = Proposed;
            return Answer;
        };
        ASSERT_TRUE(Window->ExportResultsMenuItem->isEnabled());
        Window->ExportResultsMenuItem->trigger();
    }

    static QList<TCsvRecord> ReadTable(const QString& Path) {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
        return ReadCsv(QString::fromUtf8(file.readAll()));
    }

    // The exported table sized again by select --batch of the command-line tool, in this
    // edition; the table it writes.
    QByteArray SizedAgain(const QString& Exported) const {
        const QString out = Dir.filePath("sized-again.csv");
        QString errors;
        QTextStream err(&errors);
        const int status = RunBatchCommand({"--batch", Exported, "--out", out, "--jobs", "2"},
                                           Window->IniFilePath, err, false);
        err.flush();
        EXPECT_EQ(status, 0) << errors.toStdString();
        return Bytes(out);
    }

    static QByteArray Bytes(const QString& Path) {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
        return file.readAll();
    }

    TScopedEnvironment Home{"HOME", Dir.filePath("home").toUtf8()};
    TScopedEnvironment Config{"XDG_CONFIG_HOME", Dir.filePath("home/.config").toUtf8()};
    TScopedRegionalSettings Point{QLatin1Char('.')};
    std::unique_ptr<TMainWindow> Window;
    TSelectionPageLogic* Logic = nullptr;
    TSelectionPage* Page = nullptr;
    QStringList MenuCaptions;
    QString Proposed;
};

TEST_F(SelectionCopyExport, CtrlCCopiesTheSelectedGridRowsWithHeaderAndUnitColumns) {
    SizeNewCooler(Metric);
    ClickRow(0);
    ClickRow(2, Qt::ControlModifier);
    // Picking with Ctrl shows the candidate clicked last; the rows stay selected to be copied.
    EXPECT_EQ(Page->ModelList->currentText(), GridCell(2, 0));
    QTest::keyClick(Page->CandidateGrid, Qt::Key_C, Qt::ControlModifier);

    const QList<QStringList> copied = Copied();
    ExpectGridRows(copied, {0, 2});
    EXPECT_EQ(copied[1][4], Text("°C"));  // the inlet oil temperature's unit
    EXPECT_EQ(copied[1][8], Text("bar")); // the pressure drop's unit
}

TEST_F(SelectionCopyExport, ShiftSelectsARangeOfRowsInUSUnits) {
    SizeNewCooler(USUnits);
    ClickRow(0);
    ClickRow(2, Qt::ShiftModifier);
    QTest::keyClick(Page->CandidateGrid, Qt::Key_C, Qt::ControlModifier);

    const QList<QStringList> copied = Copied();
    ExpectGridRows(copied, {0, 1, 2});
    EXPECT_EQ(copied[1][4], Text("°F"));
    EXPECT_EQ(copied[1][8], Text("psi"));
}

TEST_F(SelectionCopyExport, TheGridsContextMenuCopiesTheRowPickedInTheWindowsLanguage) {
    Window->LanguagePage->Button(GERMAN)->click();
    Window->PageTabs->setCurrentIndex(SelectionPageIndex);
    SizeNewCooler(Metric);
    ClickRow(1);
    CopyFromContextMenu(Page->CandidateGrid, Page->CandidateGrid->viewport());

    EXPECT_EQ(MenuCaptions, QStringList{"Kopieren"});
    const QList<QStringList> copied = Copied();
    ExpectGridRows(copied, {1});
    EXPECT_EQ(copied[0][0], "Kühlertyp");
}

TEST_F(SelectionCopyExport, CtrlCOnTheCalculatedDataCopiesEveryLineShown) {
    SizeNewCooler(Metric);
    ClickRow(1);
    QTest::mouseClick(Page->ResultValue(TResultLine::OilInletTemp), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Page->ResultsGroup);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);

    const QList<QStringList> copied = Copied();
    ExpectResultRows(copied);
    EXPECT_EQ(copied[0][1], GridCell(1, 0));
    // The US catalogue states no protection class; the European one does.
    const bool protectionCopied = copied.constLast()[0] == "Protection standard, motor";
    EXPECT_EQ(protectionCopied, Window->Edition() == TEdition::European);
}

TEST_F(SelectionCopyExport, TheCalculatedDatasContextMenuCopiesItToo) {
    Enter(USUnits);
    Pick(Page->ModelList, 3);
    Page->CalculateSelectedButton->click();
    ASSERT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('|').toStdString();
    CopyFromContextMenu(Page->ResultsGroup, Page->ResultValue(TResultLine::NoiseLevel));

    EXPECT_EQ(MenuCaptions, QStringList{"Copy"});
    ExpectResultRows(Copied());
}

TEST_F(SelectionCopyExport, NothingIsCopiedWithoutResultsAndOnlyAnExplicitCopyTouchesTheClipboard) {
    QGuiApplication::clipboard()->setText("what the user copied");
    Page->ResultsGroup->setFocus();
    QTest::keyClick(Page->ResultsGroup, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "what the user copied");

    SizeNewCooler(Metric);
    ClickRow(0);
    QTest::keyClick(Page->CandidateGrid, Qt::Key_C, Qt::ControlModifier);
    const QString text = ClipboardText();
    const QString html = ClipboardHtml();
    ExpectGridRows(TabRows(text), {0});

    // Writing the report and exporting the results leave the clipboard as the copy left it.
    QTimer::singleShot(0, Window.get(), [this] {
        auto* dialog = Window->findChild<TPrintSetupDialog*>(QStringLiteral("fPrePrint"));
        ASSERT_NE(dialog, nullptr);
        dialog->OkButton->click();
    });
    Page->PrintButton->click();
    EXPECT_EQ(QDir(Dir.filePath("home/Documents")).entryList({"*.odt"}).size(), 1);
    Export(Dir.filePath("exported.csv"));
    EXPECT_TRUE(QFile::exists(Dir.filePath("exported.csv")));
    EXPECT_EQ(ClipboardText(), text);
    EXPECT_EQ(ClipboardHtml(), html);
}

class ExportedTables : public SelectionCopyExport,
                       public testing::WithParamInterface<TPointCase> {};

TEST_P(ExportedTables, EachCandidateIsARowThatTheBatchSizesAgainToTheSameResults) {
    const TPointCase& point = GetParam();
    SizeNewCooler(point);
    const QString exported = Dir.filePath("exported.csv");
    Export(exported);
    EXPECT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('|').toStdString();

    // Proposed in the documents folder, named after the page and today.
    EXPECT_EQ(Proposed, Dir.filePath("home/Documents/Cooler selection " +
                                     QDate::currentDate().toString(Qt::ISODate) + ".csv"));

    const QList<TCsvRecord> table = ReadTable(exported);
    ASSERT_EQ(table.size(), Page->CandidateRows->rowCount() + 1);
    EXPECT_EQ(table[0].Fields, PointColumns() + ResultColumns());
    const auto cell = [&](int Row, const QString& Column) {
        return table[Row].Fields.value(table[0].Fields.indexOf(Column));
    };
    for (int row = 1; row < table.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, "series"), SeriesName(point.Series));
        EXPECT_EQ(cell(row, "model"), GridCell(row - 1, 0));
        EXPECT_EQ(cell(row, "chosen"), GridCell(row - 1, 0));
        EXPECT_EQ(cell(row, "language"), "ENGLISH");
        for (TSelectionEntry entry : SelectionEntries) {
            EXPECT_EQ(cell(row, PointColumnName(EntryUnitColumn(entry))),
                      Text(point.Units[static_cast<int>(entry)]));
            if (const char* typed = point.Typed[static_cast<int>(entry)]) {
                EXPECT_EQ(cell(row, PointColumnName(EntryColumn(entry))), Text(typed));
            }
        }
        EXPECT_EQ(cell(row, "OilTempInStr"), GridCell(row - 1, 2));
        EXPECT_EQ(cell(row, "NoiseLevelStr"), GridCell(row - 1, 3));
        EXPECT_EQ(cell(row, "PressureDropStr"), GridCell(row - 1, 4));
        EXPECT_EQ(cell(row, "status"), "0");
        const bool protectionStated = !cell(row, "ProtectionStr").isEmpty();
        EXPECT_EQ(protectionStated, Window->Edition() == TEdition::European);
    }

    // The batch reads the results as earlier results, sizes each row again and writes the same
    // table, byte for byte.
    EXPECT_EQ(QString::fromUtf8(SizedAgain(exported)), QString::fromUtf8(Bytes(exported)));
}

INSTANTIATE_TEST_SUITE_P(Units, ExportedTables,
                         testing::Values(Metric, USUnits, SystemMetric, SystemUSUnits),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelectionCopyExport, TheModelCalculatedOnItsOwnIsExportedAsOneRow) {
    Enter(USUnits);
    Pick(Page->ModelList, 2);
    Page->CalculateSelectedButton->click();
    ASSERT_TRUE(Recorded.Shown.isEmpty()) << Recorded.Texts().join('|').toStdString();
    const QString exported = Dir.filePath("exported.csv");
    Export(exported);

    const QList<TCsvRecord> table = ReadTable(exported);
    ASSERT_EQ(table.size(), 2);
    const QStringList& row = table[1].Fields;
    EXPECT_EQ(row[static_cast<int>(TPointColumn::Model)], Page->ModelList->currentText());
    EXPECT_EQ(row[static_cast<int>(TPointColumn::MaxTemp)], "140");
    EXPECT_EQ(row[PointColumnCount + 1], Page->ResultValue(TResultLine::OilInletTemp)->text());
    EXPECT_EQ(QString::fromUtf8(SizedAgain(exported)), QString::fromUtf8(Bytes(exported)));
}

// A cooling system's flow is its pump's: another flow unit rewrites the entry but keeps the
// results, which stay in the units they were calculated in, and so does the export.
TEST_F(SelectionCopyExport, ResultsKeptThroughAnotherUnitAreExportedInTheirUnits) {
    SizeNewCooler(SystemMetric);
    const QString pressure = GridCell(0, 4);
    Pick(Page->Input(TSelectionEntry::OilFlow)->Units(), 4); // US gpm
    ASSERT_TRUE(Page->CandidateGrid->isVisible());
    ASSERT_EQ(GridCell(0, 4), pressure);
    const QString exported = Dir.filePath("exported.csv");
    Export(exported);

    const QList<TCsvRecord> table = ReadTable(exported);
    ASSERT_EQ(table.size(), Page->CandidateRows->rowCount() + 1);
    EXPECT_EQ(table[1].Fields[static_cast<int>(TPointColumn::OilFlowUnit)], "l/min");
    EXPECT_EQ(table[1].Fields[PointColumns().size() + ResultColumns().indexOf("PressureDropStr")],
              pressure);
    EXPECT_EQ(QString::fromUtf8(SizedAgain(exported)), QString::fromUtf8(Bytes(exported)));
}

TEST_F(SelectionCopyExport, ExportIsOnlyOfferedWhileThePageShowsResults) {
    EXPECT_FALSE(Window->ExportResultsMenuItem->isEnabled());
    SizeNewCooler(Metric);
    EXPECT_TRUE(Window->ExportResultsMenuItem->isEnabled());
    // Cancelling the file dialog writes nothing.
    Export(QString());
    EXPECT_EQ(QDir(Dir.filePath("home/Documents")).entryList(QDir::Files), QStringList());
    Page->SeriesButton(DcMotorSeries)->click();
    EXPECT_FALSE(Window->ExportResultsMenuItem->isEnabled());
}

struct TRefusedExport {
    const char* Name;
    const char* Path; // in the test's folder, or absolute
    bool FullDisk;
};

class RefusedExports : public SelectionCopyExport,
                       public testing::WithParamInterface<TRefusedExport> {};

TEST_P(RefusedExports, AFileThatCannotBeWrittenIsToldInTheWindowsLanguage) {
    const TRefusedExport& refused = GetParam();
    // A plain file where a folder should be.
    QFile plain(Dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Window->LanguagePage->Button(GERMAN)->click();
    Window->PageTabs->setCurrentIndex(SelectionPageIndex);
    SizeNewCooler(Metric);
    const QString path =
        QDir::isAbsolutePath(refused.Path) ? QString(refused.Path) : Dir.filePath(refused.Path);
    {
        std::optional<TScopedFileSizeLimit> limit;
        if (refused.FullDisk)
            limit.emplace(16);
        Export(path);
    }
    ASSERT_EQ(Recorded.Shown.size(), 1);
    EXPECT_EQ(Recorded.Shown[0].Kind, TMessageKind::Error);
    const QString expected =
        "Die Ergebnisse konnten nicht als \"" + path + "\" gespeichert werden: ";
    EXPECT_TRUE(Recorded.Shown[0].Text.startsWith(expected))
        << Recorded.Shown[0].Text.toStdString();
    EXPECT_GT(Recorded.Shown[0].Text.size(), expected.size() + 1) << "the system's reason";
    EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedExports,
    testing::Values(
        // No file can be made in /proc, root's included: a folder that is read-only to all.
        TRefusedExport{"ReadOnlyFolder", "/proc/results.csv", false},
        TRefusedExport{"NoFolder", "plain/results.csv", false},
        TRefusedExport{"FullDisk", "results.csv", true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
