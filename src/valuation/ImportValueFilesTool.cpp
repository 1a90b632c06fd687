// Imports the Treasury's value files into a redemption table: import-value-files TABLE FILE...

#include "store/Table.h"
#include "valuation/ImportValues.h"
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: import-value-files TABLE FILE...\n");
        return 2;
    }
    QStringList files;
    for (int i = 2; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    try {
        store::Table govtbl;
        govtbl.setTableName(QString::fromLocal8Bit(argv[1]));
        govtbl.open();
        govtbl.setIndexFieldNames(valuation::TableKeyField);
        const valuation::ImportResult result = valuation::importValueFiles(govtbl, files);
        govtbl.close();
        std::printf("%s\n", qPrintable(valuation::importSummary(result)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
