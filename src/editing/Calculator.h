#pragma once

class QWidget;

// Starts the desktop's calculator without waiting for it; says so when none is installed.
void startCalculator(QWidget* parent);
