#pragma once

#include <memory>

class TMainForm;
class Tabout;
class Tedit;
class TnewBondDlg;
class TredemptionDate;
class TtheWizard;
class TexportReport;
class Tquickenquif;
class TFinalMaturityForm;
class TYTDIntForm;
class TgenericReport;
class Tstatement;
class TstatementForm;
class TPersonalInfo;
class TdefaultForm1;

// Every window of the program, created once at start-up in this order and released in reverse.
struct Windows {
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    std::unique_ptr<TMainForm> MainForm;
    std::unique_ptr<Tabout> about;
    std::unique_ptr<Tedit> edit;
    std::unique_ptr<TnewBondDlg> newBondDlg;
    std::unique_ptr<TredemptionDate> redemptionDate;
    std::unique_ptr<TtheWizard> theWizard;
    std::unique_ptr<TexportReport> exportReport;
    std::unique_ptr<Tquickenquif> quickenquif;
    std::unique_ptr<TFinalMaturityForm> FinalMaturityForm;
    std::unique_ptr<TYTDIntForm> YTDIntForm;
    std::unique_ptr<TgenericReport> genericReport;
    std::unique_ptr<Tstatement> statement;
    std::unique_ptr<TstatementForm> statementForm;
    std::unique_ptr<TPersonalInfo> PersonalInfo;
    std::unique_ptr<TdefaultForm1> defaultForm1;
};

// Creates the windows in their fixed order; a table that cannot be opened raises its error.
std::unique_ptr<Windows> createWindows();
