// SPDX-License-Identifier: MIT
#include "common/basCommonA.h"

#include <QComboBox>
#include <QLineEdit>

namespace vk {

// Finds the line edit by run-time type and selects from position 0; a null part or a combo box
// without a line edit changes nothing.
void SelectAllText(QWidget* part)
{
    if (auto* edit = qobject_cast<QLineEdit*>(part)) {
        edit->setSelection(0, int(edit->text().size()));
    } else if (auto* combo = qobject_cast<QComboBox*>(part)) {
        if (QLineEdit* comboEdit = combo->lineEdit())
            comboEdit->setSelection(0, int(comboEdit->text().size()));
    }
}

} // namespace vk
