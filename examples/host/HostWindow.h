// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ctlThumbViewA;

// A host window: a folder chooser above the thumbnail browser control and a status label below
// it that follows the control's events.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr);

    // Shows the folder's pictures; a folder the control cannot read is reported in the label.
    void showFolder(const QString& folder);
    QString statusText() const;

private:
    void chooseFolder();
    void updateStatus();

    QLineEdit* m_folder = nullptr;
    QPushButton* m_choose = nullptr;
    ctlThumbViewA* m_thumbs = nullptr;
    QLabel* m_status = nullptr;
    qint32 m_page = 0;
    QString m_selected;
    QString m_clicked;
};
