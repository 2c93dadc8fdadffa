// The table the selection page copies for the clipboard: quantities split into a number and a
// unit, and the same cells as tab-separated text and as an HTML table.

#include "pages/selection/CopiedTable.h"

#include <gtest/gtest.h>

namespace {

struct TSplitCase {
    const char* Text;
    const char* Value;
    const char* Unit;
};

TEST(CopiedTable, AQuantityIsSplitIntoItsNumberAndItsUnit) {
    const TSplitCase cases[] = {
        {"136 °F", "136", "°F"},
        {"57 °C", "57", "°C"},
        {" 0.46 kW/°C", "0.46", "kW/°C"}, // the heat line's leading blank
        {"0,62 bar", "0,62", "bar"},      // a regional decimal comma
        {"> 14 bar", "> 14", "bar"},      // beyond the catalogue's curves
        {"< 0.05 psi", "< 0.05", "psi"},
        {"5297 ft³/min", "5297", "ft³/min"}, // a superscript is no digit
        {"2.50 m³/s", "2.50", "m³/s"},
        {"72 dB(A)", "72", "dB(A)"},
        {"866 BTU/hr/°F", "866", "BTU/hr/°F"},
        {"IP 55", "IP 55", ""}, // the protection class is no quantity
        {"KVAM 300-B", "KVAM 300-B", ""},
        {"12", "12", ""},
        {"", "", ""},
    };
    for (const TSplitCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TValueAndUnit split = SplitValueAndUnit(QString::fromUtf8(c.Text));
        EXPECT_EQ(split.Value, QString::fromUtf8(c.Value));
        EXPECT_EQ(split.Unit, QString::fromUtf8(c.Unit));
    }
}

class CopiedTableText : public testing::Test {
protected:
    const TCopiedTable Table{{"Cooler type", "Noise", ""},
                             {{"KVAM 300-B", "72", "dB(A)"}, {"A <b> & \"c\"", "1\t2", "x\ny"}}};
};

TEST_F(CopiedTableText, TabSeparatedTextHasALinePerRowAndACellPerColumn) {
    EXPECT_EQ(Table.TabSeparated(), "Cooler type\tNoise\t\n"
                                    "KVAM 300-B\t72\tdB(A)\n"
                                    "A <b> & \"c\"\t1 2\tx y\n");
}

TEST_F(CopiedTableText, HtmlHoldsTheSameCellsEscaped) {
    const QString html = Table.Html();
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains("<tr><th>Cooler type</th><th>Noise</th><th></th></tr>"));
    EXPECT_TRUE(html.contains("<tr><td>KVAM 300-B</td><td>72</td><td>dB(A)</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td>A &lt;b&gt; &amp; &quot;c&quot;</td><td>1\t2</td>"
                              "<td>x\ny</td></tr>"));
    EXPECT_EQ(html.count("<tr>"), 3);
}

TEST(CopiedTable, ATableWithoutRowsIsEmpty) {
    EXPECT_TRUE(TCopiedTable({"Cooler type"}, {}).IsEmpty());
    EXPECT_TRUE(TCopiedTable().IsEmpty());
    EXPECT_FALSE(TCopiedTable({}, {{"KVAM 300-B"}}).IsEmpty());
}

} // namespace
