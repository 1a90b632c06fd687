// Builds one installed table from its text source: build-tables SOURCE.txt OUTPUT

#include "TableSource.h"
#include "store/Error.h"
#include "store/Table.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: build-tables SOURCE OUTPUT\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);
    try {
        QFile file(sourcePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw store::Error(QString("Cannot read %1.").arg(sourcePath));
        const TableSource source = parseTableSource(QString::fromUtf8(file.readAll()), sourcePath);

        QFile::remove(outputPath); // a build artefact, made anew every time
        store::Table table;
        table.setTableName(outputPath);
        table.definitions() = source.schema;
        table.createTable();
        table.open();
        table.inOneTransaction([&] {
            for (const QStringList& row : source.rows) {
                table.insert();
                for (int i = 0; i < row.size(); ++i)
                    table.field(i).setAsString(row[i]);
                table.post();
            }
        });
        table.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QFile::remove(outputPath);
        return 1;
    }
    return 0;
}
