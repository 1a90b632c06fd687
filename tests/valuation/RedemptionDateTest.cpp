#include "RedemptionFixture.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "valuation/TmonthPicker.h"
#include "valuation/TredemptionDate.h"
#include "valuation/Valuation.h"
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Today is fixed before the dialog is made, since it starts at today.
struct FixedToday {
    explicit FixedToday(const QDate& date) { platform::fixToday(date); }
    ~FixedToday() { platform::fixToday(QDate()); }
};

class RedemptionDateTest : public RedemptionFixture {
protected:
    RedemptionDateTest() {
        platform::Messages::setResponder([this](const platform::Messages::Message& m) {
            messages << m.text;
            return true;
        });
        platform::Shell::setRecorder([this](const platform::Shell::Request& r) {
            opened << r.target;
            return true;
        });
    }
    ~RedemptionDateTest() override {
        platform::Messages::setResponder({});
        platform::Shell::setRecorder({});
        platform::setModalRunner({});
    }

    // Chooses a date as the user would: types into both lists, presses Ok.
    void choose(const QString& month, const QString& year) {
        dialog.show();
        dialog.YearComboBox->setCurrentText(year);
        dialog.MonthComboBox->setCurrentText(month);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    }

    QStringList lists() const {
        return {dialog.MonthComboBox->currentText(), dialog.YearComboBox->currentText()};
    }

    FixedToday today{QDate(2010, 8, 15)};
    QLabel yearMonthLabel{"(edit screen)"};
    QStringList messages;
    QStringList opened;
    TredemptionDate dialog{govtbl, yearMonthLabel};
};

const QString CoversJanToJun2004 =
    "The redemption table covers 01/2004 through 06/2004. Please choose a redemption date in that range.";

} // namespace

TEST_F(RedemptionDateTest, StartsAtTodayWithTheControlsInPlace) {
    EXPECT_EQ(lists(), QStringList({"Aug", "2010"}));
    EXPECT_EQ(yearMonthLabel.text(), "Aug 2010");
    EXPECT_EQ(dialog.windowTitle(), "Redemption Date");
    EXPECT_EQ(dialog.size(), QSize(334, 267));
    EXPECT_EQ(dialog.YearComboBox->count(), 22); // 1990 to next year
    EXPECT_EQ(dialog.YearComboBox->itemText(0), "1990");
    EXPECT_EQ(dialog.YearComboBox->itemText(21), "2011");
    EXPECT_EQ(dialog.MonthComboBox->count(), 12);
    EXPECT_EQ(dialog.MonthComboBox->itemText(11), "Dec");
    EXPECT_EQ(dialog.Button3->geometry(), QRect(24, 200, 273, 25));
    EXPECT_EQ(dialog.Button3->text(), "How to get the latest Redemption Tables");

    // Tab order: the two lists, Ok, Help, the web page, Quit, Calendar.
    const std::vector<QWidget*> controls{dialog.YearComboBox, dialog.MonthComboBox, dialog.Button1,
                                         dialog.Button2,      dialog.Button3,       dialog.Button4,
                                         dialog.Button5};
    std::vector<QWidget*> order;
    for (QWidget* w = dialog.YearComboBox->nextInFocusChain(); order.size() < controls.size() - 1;
         w = w->nextInFocusChain())
        if (std::find(controls.begin(), controls.end(), w) != controls.end())
            order.push_back(w);
    EXPECT_EQ(order, std::vector<QWidget*>(controls.begin() + 1, controls.end()));
}

TEST_F(RedemptionDateTest, CoveredMonthIsKeptAndValuationUsesIt) {
    coverMonths(2004, 1, 6);
    addRow("N2004031995", {{"March", "1717"}});
    addBond({"A", "EE", "100", "03", "1995"});

    choose("Mar", "2004");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(yearMonthLabel.text(), "Mar 2004");
    EXPECT_TRUE(messages.isEmpty());

    valuation::Valuation valuation(bonds, govtbl, dialog);
    valuation.ValueAllBonds();
    EXPECT_EQ(valuation.tableKey, "N2004031995");
    EXPECT_EQ(storedAmounts("A"), std::pair(qint64(686800), qint64(186800)));
}

TEST_F(RedemptionDateTest, MonthTheTableDoesNotCoverIsRefusedAndTheListsGoBackToToday) {
    coverMonths(2004, 1, 6);
    const QStringList refused[] = {{"Jul", "2004"}, {"mar", "2004"}, {"Mar", "04"}, {"", "2004"}};
    for (const QStringList& date : refused) {
        SCOPED_TRACE(date.join(' ').toStdString());
        messages.clear();
        choose(date[0], date[1]);
        EXPECT_EQ(messages, QStringList{CoversJanToJun2004});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(lists(), QStringList({"Aug", "2010"}));
        EXPECT_EQ(yearMonthLabel.text(), "Aug 2010"); // the display is left as it was
    }
}

TEST_F(RedemptionDateTest, MonthWithoutTheRowOfEEBondsOf1980IsRefused) {
    coverMonths(2004, 1, 6);
    addRow("N2004071995", {{"March", "1717"}});
    addRow("E2004071980", {{"March", "5000"}});
    choose("Jul", "2004");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(lists(), QStringList({"Aug", "2010"}));
}

TEST_F(RedemptionDateTest, EmptyTableSaysThatNoValuesAreInstalled) {
    choose("Aug", "2010");
    EXPECT_EQ(messages,
              QStringList{"No redemption values are installed yet. Use Utilities, Import Redemption "
                          "Values... to load the Treasury's value files."});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(RedemptionDateTest, QuitGoesBackToTodayAndLeavesTheDisplay) {
    coverMonths(2004, 1, 6);
    choose("Mar", "2004");
    dialog.show();
    dialog.MonthComboBox->setCurrentText("May");
    QTest::mouseClick(dialog.Button4, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(lists(), QStringList({"Aug", "2010"}));
    EXPECT_EQ(yearMonthLabel.text(), "Mar 2004");

    dialog.show(); // Esc leaves as Quit does: no unchecked date stays behind
    dialog.YearComboBox->setCurrentText("1999");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(lists(), QStringList({"Aug", "2010"}));
}

TEST_F(RedemptionDateTest, HelpAndWebPageOpenWithTheDesktop) {
    platform::setHelpFile(folder.file("help.htm"));
    QTest::mouseClick(dialog.Button2, Qt::LeftButton); // no help file yet: said, nothing opened
    EXPECT_EQ(messages, QStringList{"The help file " + folder.file("help.htm") + " was not found."});
    EXPECT_TRUE(opened.isEmpty());
    QFile help(folder.file("help.htm"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    QTest::mouseClick(dialog.Button3, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({folder.file("help.htm"), QDir(folder.path()).filePath("special.htm")}));

    dialog.webPageAddress = "https://example.org/values.htm"; // the setting
    QTest::mouseClick(dialog.Button3, Qt::LeftButton);
    EXPECT_EQ(opened.last(), "https://example.org/values.htm");
}

TEST_F(RedemptionDateTest, CalendarFillsBothLists) {
    platform::setModalRunner([](QDialog& d) {
        auto& picker = dynamic_cast<TmonthPicker&>(d);
        EXPECT_EQ(picker.Calendar->selectedDate(), QDate(2010, 8, 1)); // opens on the lists' month
        picker.Calendar->setSelectedDate(QDate(2004, 3, 9));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(dialog.Button5, Qt::LeftButton);
    EXPECT_EQ(lists(), QStringList({"Mar", "2004"}));

    platform::setModalRunner([](QDialog&) { return int(QDialog::Rejected); });
    dialog.MonthComboBox->setCurrentText("nonsense"); // typed text: the picker opens on today
    QTest::mouseClick(dialog.Button5, Qt::LeftButton);
    EXPECT_EQ(lists(), QStringList({"nonsense", "2004"}));
}
