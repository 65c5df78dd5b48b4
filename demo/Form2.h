// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

class ctlThumbViewA;
class QLabel;
class QSettings;

// The demo host: one thumbnail browser control and a line that tells what its events report.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    Form2(QSettings& settings, QWidget* parent = nullptr);

    // Names the folder; a folder that cannot be shown is reported in the window.
    void showFolder(const QString& folder);
    ctlThumbViewA* control() const { return m_control; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QSettings& m_settings;
    ctlThumbViewA* m_control = nullptr;
    QLabel* m_report = nullptr;
};
