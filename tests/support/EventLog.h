// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class ctlThumbViewA;

namespace vk::test {

// Records the control's events by name, in the order they are raised ("PropertyChanged:Path"
// for announcements, "OnPageSelection:3" with the page number).
class EventLog : public QObject {
public:
    explicit EventLog(ctlThumbViewA& control);
    QStringList entries;
    int count(const QString& entry) const { return int(entries.count(entry)); }
};

} // namespace vk::test
