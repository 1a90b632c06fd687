#pragma once

#include "app/TMainForm.h"
#include "app/Windows.h"
#include "platform/Messages.h"
#include "support/TempDataFolder.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The whole program in a fresh data folder: every window created, modal windows recorded and
// closed at once, messages recorded, choosers answered by the test.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A bond file at the path with the given serial numbers.
    void makeBondFile(const QString& path, const QStringList& serials = {});
    QString errors() const;
    // Chooses a menu item as a user does: through the event loop, so an error is shown, not thrown.
    void choose(QAction* item); // the texts of the error messages shown, one per line

    TempDataFolder folder;
    std::unique_ptr<Windows> windows;
    TMainForm* main = nullptr;
    QStringList modalWindowsShown; // object names, in order
    QList<platform::Messages::Message> messages;
    bool answerToQuestions = true;
};
