// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace vk {

// The general date-and-time text of the user's locale for a moment given in milliseconds since
// the epoch: the short date, then the time; the time is left out when it is exactly midnight.
// Local time comes from the C library, which reads the time-zone rules once, so formatting many
// dates costs no file access per call.
QString generalDateText(qint64 msecsSinceEpoch);

} // namespace vk
