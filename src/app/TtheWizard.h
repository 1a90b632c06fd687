#pragma once

#include <QDialog>

class QPushButton;
class TMainForm;

// The Savings Bond Wizard: a small guided front end to the main window's commands. It keeps no
// state of its own: its file buttons follow the main window's state.
class TtheWizard : public QDialog {
    Q_OBJECT
public:
    TtheWizard(TMainForm& mainForm, QWidget* parent = nullptr);

    void followFileState(bool fileOpen);

    QPushButton* WizardOpenButton;
    QPushButton* wizardNewButton;
    QPushButton* WizardUpdateButton;
    QPushButton* Button4;
    QPushButton* Button6;

private:
    TMainForm& m_main;
};
