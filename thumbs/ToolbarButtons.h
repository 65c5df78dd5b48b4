// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace vk {

class SharedOperations;
struct ConstituentParts;

// The toolbar's three buttons, told apart by their keys: magnifier mode, sounds, slide show.
class ToolbarButtons : public QObject {
    Q_OBJECT
public:
    ToolbarButtons(ConstituentParts& parts, SharedOperations& operations);

    // Any key but the three does nothing; keys are compared exactly, case included.
    void ButtonClick(const QString& key);

private:
    SharedOperations& m_operations;
};

} // namespace vk
