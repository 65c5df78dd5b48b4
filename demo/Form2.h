// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureFit.h"
#include "platform/Services.h"

#include <QMainWindow>
#include <memory>

class ctlThumbViewA;
class FolderList;
class QLabel;
class QListWidget;
class QPushButton;
class QRubberBand;
class QSettings;
namespace vk {
class ListView;
class PictureBox;
}

// The demo host: one thumbnail browser control fed from a folder list, two host menu items and a
// balloon tool tip, a panel that shows what the control's events report, and a row of test
// buttons. It reaches the control through its public interface only.
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    // The control gets `controlServices`; the form's own message boxes go to `messageBox`
    // (the desktop's when empty). The control's settings are read from `settings`, which are
    // first written with the demo's own when they hold none.
    explicit Form2(QSettings& settings, const vk::Services& controlServices = {},
                   vk::MessageBoxService* messageBox = nullptr, QWidget* parent = nullptr);
    ~Form2() override;

    // The on-load steps: the two user menu items, Path to the start folder, the balloon tool tip.
    void Form_Load(const QString& startFolder);
    // Opens the window as a loaded form opens: the on-load steps first, then the window is shown
    // in `state`. The control builds its thumbnail menu when it is first shown, so the host's
    // menu items are in it only when they were added before.
    void loadAndShow(const QString& startFolder, Qt::WindowState state);

    ctlThumbViewA* ctlThumbViewA1() const { return m_control; }
    vk::PictureBox* Picture1() const { return m_picture1; }
    vk::PictureBox* Picture2() const { return m_picture2; }
    vk::PictureBox* Picture3() const { return m_picture3; }
    FolderList* Dir1() const { return m_dir1; }
    QLabel* Label1() const { return m_label1; }
    QLabel* Label2() const { return m_label2; }
    QListWidget* List1() const { return m_list1; }
    QListWidget* List2() const { return m_list2; }
    QListWidget* List3() const { return m_list3; }
    QPushButton* Command(int number) const; // 1 to 5

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildParts(bool controlFollowsSize);
    // The panel beside a control that fills the rest of the window.
    void layOutFollowing(QWidget* central);
    void connectEvents();
    void setControlPath(const QString& folder);
    void showError(const QString& what, const QString& description);
    void showListItems(const vk::ListView* view);
    void beginDrag();

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();

    std::unique_ptr<vk::MessageBoxService> m_ownMessageBox;
    vk::MessageBoxService* m_messageBox = nullptr;
    // How the focused and handed-over pictures are drawn, as the control draws its own.
    vk::PictureFit m_pictureFit = vk::PictureFit::Stretch;
    ctlThumbViewA* m_control = nullptr;
    vk::PictureKinds m_pictureKinds = vk::DefaultPictureKinds; // what the control draws, drawn here too
    vk::PictureBox* m_picture1 = nullptr;
    vk::PictureBox* m_picture2 = nullptr;
    vk::PictureBox* m_picture3 = nullptr;
    FolderList* m_dir1 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QListWidget* m_list1 = nullptr;
    QListWidget* m_list2 = nullptr;
    QListWidget* m_list3 = nullptr;
    QPushButton* m_commands[5] = {};
    QRubberBand* m_dragOutline = nullptr;
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_dragOutlineStart;
};
