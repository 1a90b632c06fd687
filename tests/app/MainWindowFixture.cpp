#include "MainWindowFixture.h"

#include "platform/FileChooser.h"
#include "platform/Modal.h"
#include "platform/Printing.h"
#include "store/BondTable.h"
#include "store/Table.h"
#include <QAction>
#include <QDialog>
#include <QTest>

void MainWindowTest::SetUp() {
    folder.installShippedTables();
    platform::FileChooser::clearScript();
    platform::setModalRunner([this](QDialog& dialog) {
        modalWindowsShown << dialog.objectName();
        return int(QDialog::Rejected);
    });
    platform::Messages::setResponder([this](const platform::Messages::Message& message) {
        messages << message;
        return message.kind != platform::Messages::Kind::Question || answerToQuestions;
    });
    platform::setPrinterDialogResponder([](QPrinter&) { return false; });
    windows = createWindows();
    main = windows->MainForm.get();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
}

void MainWindowTest::choose(QAction* item) {
    QMetaObject::invokeMethod(item, &QAction::trigger, Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

void MainWindowTest::TearDown() {
    windows.reset();
    platform::setModalRunner({});
    platform::Messages::setResponder({});
    platform::setPrinterDialogResponder({});
    EXPECT_EQ(platform::FileChooser::pendingAnswers(), 0) << "a scripted chooser answer was not used";
    platform::FileChooser::clearScript();
}

void MainWindowTest::makeBondFile(const QString& path, const QStringList& serials) {
    store::Table table;
    table.setTableName(path);
    table.definitions() = store::bondTableSchema();
    table.createTable();
    table.open();
    for (const QString& serial : serials) {
        table.insert();
        table.fieldByName("Serial Number").setAsString(serial);
        table.post();
    }
}

QString MainWindowTest::errors() const {
    QStringList texts;
    for (const auto& message : messages)
        if (message.kind == platform::Messages::Kind::Error)
            texts << message.text;
    return texts.join('\n');
}
