#include "reports/engine/Error.h"
#include "reports/engine/Mask.h"
#include <gtest/gtest.h>

using reports::Mask;

TEST(MaskTest, FormatsAmountsAsTheReportsPrintThem) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* mask;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"$,#.00", 1234.5, "$1,234.50"},
        {"$,#.00", 0.5, "$.50"},
        {"$,#.00", 0, "$.00"},
        {"$,#.00", -1234.5, "-$1,234.50"},
        {"$,#.00", 1234567.891, "$1,234,567.89"},
        {"$,#.00", 8.680000305175781, "$8.68"},
        {"$,#.00", -0.001, "$.00"}, // rounds to zero: no sign
        {"$,#.00", 999.995, "$1,000.00"},
        {"$,#.##", 1234.5, "$1,234.5"},
        {"$,#.##", 1234, "$1,234"},
        {"$,#.##", 0, "$"},
        {"$#.00", 1234.5, "$1234.50"},
        {"$#.00", 0, "$.00"},
        {"0.00", 0.5, "0.50"},
        {"#,##0 USD", 12345, "12,345 USD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mask(c.mask).format(c.value, us), c.text) << c.mask << " " << c.value;
}

TEST(MaskTest, UsesTheLocalesSeparators) {
    EXPECT_EQ(Mask("$,#.00").format(1234.5, QLocale(QLocale::German, QLocale::Germany)), "$1.234,50");
}

TEST(MaskTest, RefusesMasksItCannotRead) {
    for (const char* mask : {"#.0.0", "#x#.00", "#.#0"})
        EXPECT_THROW(Mask{mask}, reports::ReportError) << mask;
}
