#include "store/NumberText.h"
#include "store/Error.h"
#include <gtest/gtest.h>

using namespace store;

TEST(NumberText, TextToNumbers) {
    EXPECT_EQ(parseInteger("01"), 1);
    EXPECT_EQ(parseInteger(" 12 "), 12);
    EXPECT_EQ(parseInteger("-3"), -3);
    EXPECT_EQ(parseCurrency("100").units, 1000000);
    EXPECT_EQ(parseCurrency("1234.5699").units, 12345699);
    EXPECT_EQ(parseCurrency("0.00006").units, 1);
    EXPECT_DOUBLE_EQ(parseFloat("2.5"), 2.5);
}

TEST(NumberText, TextThatIsNoNumberIsRefused) {
    struct Case {
        std::function<void()> convert;
        const char* message;
    };
    const Case cases[] = {
        {[] { parseInteger(""); }, "'' is not a valid integer value"},
        {[] { parseInteger("1.5"); }, "'1.5' is not a valid integer value"},
        {[] { parseInteger("NO PAY"); }, "'NO PAY' is not a valid integer value"},
        {[] { parseFloat("abc"); }, "'abc' is not a valid floating point value"},
        {[] { parseFloat("inf"); }, "'inf' is not a valid floating point value"},
        {[] { parseCurrency("12x"); }, "'12x' is not a valid currency value"},
        {[] { parseCurrency(""); }, "'' is not a valid currency value"},
    };
    for (const Case& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(NumberText, NumbersAsPlainText) {
    EXPECT_EQ(plainNumberText(100), "100");
    EXPECT_EQ(plainNumberText(1234.5699), "1234.5699");
    EXPECT_EQ(plainNumberText(12.345), "12.345");
    EXPECT_EQ(plainNumberText(1234567.5), "1234567.5");
}
