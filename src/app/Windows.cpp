#include "Windows.h"

#include "TMainForm.h"
#include "Tabout.h"
#include "TtheWizard.h"
#include "editing/TPersonalInfo.h"
#include "editing/TdefaultForm1.h"
#include "editing/Tedit.h"
#include "reports/TFinalMaturityForm.h"
#include "reports/TYTDIntForm.h"
#include "reports/TexportReport.h"
#include "reports/TgenericReport.h"
#include "reports/Tquickenquif.h"
#include "statement/Tstatement.h"
#include "statement/TstatementForm.h"
#include "store/dialogs/TnewBondDlg.h"
#include "valuation/TredemptionDate.h"

Windows::Windows() = default;

Windows::~Windows() {
    // Reverse order of creation: windows that use the main window's tables go first.
    defaultForm1.reset();
    PersonalInfo.reset();
    statementForm.reset();
    statement.reset();
    genericReport.reset();
    YTDIntForm.reset();
    FinalMaturityForm.reset();
    quickenquif.reset();
    exportReport.reset();
    theWizard.reset();
    redemptionDate.reset();
    newBondDlg.reset();
    edit.reset();
    about.reset();
    MainForm.reset();
}

std::unique_ptr<Windows> createWindows() {
    auto w = std::make_unique<Windows>();
    w->MainForm = std::make_unique<TMainForm>();
    TMainForm& main = *w->MainForm;
    w->about = std::make_unique<Tabout>(&main);
    w->edit = std::make_unique<Tedit>(main.Table1, &main);
    w->newBondDlg = std::make_unique<TnewBondDlg>(main.Table1, [&main](bool fileOpen) { main.applyFileState(fileOpen); }, &main);
    w->redemptionDate = std::make_unique<TredemptionDate>(main.govtbl, *w->edit->YearMonthLabel, &main);
    w->theWizard = std::make_unique<TtheWizard>(main, &main);
    w->exportReport = std::make_unique<TexportReport>(main.Table1, &main);
    w->quickenquif = std::make_unique<Tquickenquif>(main.Table1, &main);
    w->FinalMaturityForm = std::make_unique<TFinalMaturityForm>(&main);
    w->YTDIntForm = std::make_unique<TYTDIntForm>(main.Table1, &main);
    w->genericReport = std::make_unique<TgenericReport>(main.Table1, &main);
    w->statement = std::make_unique<Tstatement>(main.Table1, &main);
    w->statementForm = std::make_unique<TstatementForm>(&main);
    w->PersonalInfo = std::make_unique<TPersonalInfo>(&main);
    w->defaultForm1 = std::make_unique<TdefaultForm1>(&main);
    w->edit->setCompanions(*w->redemptionDate, *w->PersonalInfo, *w->defaultForm1);
    main.attach(*w);
    return w;
}
