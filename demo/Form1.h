// SPDX-License-Identifier: MIT
#pragma once

#include "platform/PictureKinds.h"

#include "platform/File.h"
#include "platform/PictureFit.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace vk {
class MessageBoxService;
class PictureBox;
class TextBox;
} // namespace vk

// The prototype window: one large picture with seven thumbnails above and seven below it, paged
// one file at a time with "<" and ">" through the files that "INIT" listed from the start folder.
class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ThumbCount = 14;
    static constexpr int ThumbsPerRow = 7;

    // `messages` shows the message boxes (none: Qt's); it must outlive the window.
    explicit Form1(QString startFolder, vk::MessageBoxService* messages = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    // What a click on the window's background does (the demo opens its host window modally).
    void setBackgroundClickHandler(std::function<void()> handler) { m_backgroundClick = std::move(handler); }
    // How the shown file is drawn: stretched (the default) or with its shape kept, as the
    // control's settings choose for the control.
    void setPictureFit(vk::PictureFit fit) { m_pictureFit = fit; }
    // The kinds of picture it draws (by default JPEG, BMP and GIF).
    void setPictureKinds(vk::PictureKinds kinds) { m_pictureKinds = kinds; }

    // "INIT": lists the start folder into the file array and List1.
    void Command1_Click();
    // "<" (index 0) and ">" (index 1): shows the previous or next file.
    void Command2_Click(int index);
    // "sorted files": the start folder's paths sorted; the file array becomes that many empty
    // positions.
    void Command3_Click();

    vk::PictureBox* thumb(int index) const { return m_thumbs.at(size_t(index)); }
    vk::PictureBox* Picture1() const { return m_picture1; }
    vk::TextBox* Text1() const { return m_text1; }
    QLabel* Label1() const { return m_label1; }
    QPushButton* Command1() const { return m_command1; }
    QPushButton* Command2(int index) const { return m_command2.at(size_t(index)); }
    QPushButton* Command3() const { return m_command3; }
    QListWidget* List1() const { return m_list1; }

    // The file array, 1-based: position p is files()[p - 1]; an empty position holds no file.
    const QList<vk::FilePtr>& files() const { return m_files; }
    // The next position "INIT" or "sorted files" counts to.
    int counter() const { return m_counter; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isBackground(const QMouseEvent& event) const;
    int showMessage(const QString& prompt);
    vk::FilePtr fileAt(int position) const;
    // Clears the box, then draws the file at `position` stretched over it, decoded at the box's
    // device size; a position without a file, or a file that is no picture, leaves it cleared.
    void showFile(vk::PictureBox* box, int position) const;

    QString m_startFolder;
    vk::PictureKinds m_pictureKinds = vk::DefaultPictureKinds;
    vk::MessageBoxService* m_messages = nullptr;
    std::unique_ptr<vk::MessageBoxService> m_ownMessages;
    std::function<void()> m_backgroundClick;

    std::array<vk::PictureBox*, ThumbCount> m_thumbs{};
    vk::PictureBox* m_picture1 = nullptr;
    vk::TextBox* m_text1 = nullptr;
    QLabel* m_label1 = nullptr;
    std::array<QPushButton*, 2> m_command2{};
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command3 = nullptr;
    QListWidget* m_list1 = nullptr;

    QList<vk::FilePtr> m_files;
    vk::PictureFit m_pictureFit = vk::PictureFit::Stretch;
    int m_counter = 1;
};
