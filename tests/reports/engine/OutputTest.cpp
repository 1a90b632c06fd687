#include "ReportFixture.h"
#include "reports/engine/DocumentFile.h"
#include "reports/engine/Error.h"
#include "reports/engine/OutputFile.h"
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using reports::OutputFormat;

// A two-page report with lines, colours and several styles.
class OutputTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        report.columnHeaderBand().height = 10;
        report.columnHeaderBand().addLabel(10, 2, "Serial Number").withColour(Qt::blue).withFont({"Arial", 8, true, true});
        report.detailBand().height = 130;
        report.detailBand().addDataText(10, 0, "Table1.Serial Number");
        report.detailBand().addHorizontalLine(0, 20, 150, Qt::blue);
        addBond({"S1", "EE", "100", "01", "2000", "", ""});
        addBond({"S2", "EE", "100", "01", "2000", "", ""});
        document = report.layOut();
    }

    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    reports::Document document;
};

TEST_F(OutputTest, APdfHoldsEveryPageAndItsTexts) {
    ASSERT_EQ(document.pages.size(), 2u);
    const QString path = folder.file("report.pdf");
    reports::writeOutput(document, OutputFormat::Pdf, path);
    EXPECT_TRUE(run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+2\\b")));
    EXPECT_TRUE(run("pdfinfo", {path}).contains("612 x 792 pts")); // US Letter
    const QString text = run("pdftotext", {"-layout", path, "-"});
    EXPECT_EQ(text.count("Serial Number"), 2);
    EXPECT_TRUE(text.contains("S1"));
    EXPECT_TRUE(text.contains("S2"));
}

TEST_F(OutputTest, SavingThenLoadingGivesTheSamePages) {
    const QString path = folder.file("report.orp");
    reports::writeOutput(document, OutputFormat::ReportFile, path);
    const reports::Document loaded = reports::readReportFile(path);
    EXPECT_EQ(loaded.title, document.title);
    EXPECT_EQ(loaded.pageSize, document.pageSize);
    EXPECT_EQ(loaded.styles, document.styles);
    ASSERT_EQ(loaded.pages.size(), document.pages.size());
    for (size_t p = 0; p < loaded.pages.size(); ++p) {
        ASSERT_EQ(loaded.pages[p].texts.size(), document.pages[p].texts.size());
        for (size_t t = 0; t < loaded.pages[p].texts.size(); ++t) {
            const reports::TextRun &a = loaded.pages[p].texts[t], &b = document.pages[p].texts[t];
            EXPECT_EQ(std::tie(a.left, a.top, a.text, a.style), std::tie(b.left, b.top, b.text, b.style));
        }
        ASSERT_EQ(loaded.pages[p].lines.size(), 1u);
        EXPECT_EQ(loaded.pages[p].lines[0].colour, QColor(Qt::blue));
        EXPECT_EQ(loaded.pages[p].lines[0].x2, document.pages[p].lines[0].x2);
    }
    // The same bytes again: nothing was lost on the way.
    EXPECT_EQ(reports::saveDocument(loaded), reports::saveDocument(document));
}

TEST_F(OutputTest, ADamagedReportFileIsRefusedWithAMessage) {
    const QByteArray good = reports::saveDocument(document);
    QByteArray wrongVersion = good;
    wrongVersion.replace("\"version\":1", "\"version\":7");
    const auto edited = [&](const char* pattern, const char* replacement) {
        return QString::fromUtf8(good).replace(QRegularExpression(pattern), replacement).toUtf8();
    };
    const QByteArray badStyle = edited(",\\d+,\"S1\"\\]", ",9,\"S1\"]");
    const QByteArray shortText = edited(",\\d+,\"S1\"\\]", ",1]");
    const QByteArray farOffThePage = edited("\\[[\\d.]+,([\\d.]+),(\\d+),\"S1\"\\]", "[1e12,\\1,\\2,\"S1\"]");
    QByteArray badColour = good;
    badColour.replace("\"#0000ff\"", "\"blueish\"");
    const QByteArray cases[] = {"", "not a report", "[]", "{\"format\":\"orvane-report\"}",
                                good.left(good.size() / 2), wrongVersion, badStyle, badColour, shortText, farOffThePage};
    for (const QByteArray& bytes : cases) {
        ASSERT_NE(bytes, good);
        try {
            reports::loadDocument(bytes);
            ADD_FAILURE() << "accepted: " << bytes.left(80).toStdString();
        } catch (const reports::ReportError& error) {
            EXPECT_TRUE(error.message().startsWith("This is not a readable report file")) << error.message().toStdString();
        }
    }
}

TEST_F(OutputTest, AFailedWriteNamesTheFile) {
    const QString missingFolder = folder.file("no/such/folder/report.txt");
    try {
        reports::writeOutput(document, OutputFormat::PlainText, missingFolder);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const reports::ReportError& error) {
        EXPECT_TRUE(error.message().contains(missingFolder)) << error.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(missingFolder));
}
