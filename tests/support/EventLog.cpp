// SPDX-License-Identifier: MIT
#include "tests/support/EventLog.h"

#include "control/ctlThumbViewA.h"

namespace vk::test {

// Turns the control's signals into text entries, appended in the order they are raised, so a test
// can compare a whole run as a list of strings. The log is the context object of each connection,
// so the connections end with it and no handler runs on a destroyed log. Arguments passed by
// reference are only read, so logging does not change what the control sees afterwards.
EventLog::EventLog(ctlThumbViewA& control)
{
    auto* c = &control;
    connect(c, &ctlThumbViewA::PropertyChanged, this,
            [this](const QString& key) { entries << QStringLiteral("PropertyChanged:") + key; });
    connect(c, &ctlThumbViewA::BeforProcessing, this, [this] { entries << QStringLiteral("BeforProcessing"); });
    // A null file is logged with an empty name, as "WhileProcessing:".
    connect(c, &ctlThumbViewA::WhileProcessing, this,
            [this](vk::FilePtr& f) { entries << QStringLiteral("WhileProcessing:") + (f ? f->Name() : QString()); });
    connect(c, &ctlThumbViewA::AfterProcessing, this, [this] { entries << QStringLiteral("AfterProcessing"); });
    connect(c, &ctlThumbViewA::OnPageSelection, this,
            [this](qint32& page) { entries << QStringLiteral("OnPageSelection:%1").arg(page); });
    connect(c, &ctlThumbViewA::KeyDown, this,
            [this](short& code, short& shift) { entries << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift); });
    connect(c, &ctlThumbViewA::KeyPress, this, [this](short& ascii) { entries << QStringLiteral("KeyPress:%1").arg(ascii); });
    connect(c, &ctlThumbViewA::KeyUp, this,
            [this](short& code, short& shift) { entries << QStringLiteral("KeyUp:%1:%2").arg(code).arg(shift); });
    // Only the first argument is kept; the positions are left out of the entry.
    connect(c, &ctlThumbViewA::MouseDown, this, [this](short& b, short&, float&, float&) {
        entries << QStringLiteral("MouseDown:%1").arg(b);
    });
    connect(c, &ctlThumbViewA::MouseUp, this, [this](short& b, short&, float&, float&) {
        entries << QStringLiteral("MouseUp:%1").arg(b);
    });
}

} // namespace vk::test
