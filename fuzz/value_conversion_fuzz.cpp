// SPDX-License-Identifier: MIT
// libFuzzer target: the automation value conversions of a text made of the input, and of the
// number its first eight bytes hold.
//
// Checks that the conversions agree with each other: a text that converts to a number rounds
// as that number does, and is true exactly when the number is not zero.
#include "platform/Automation.h"
#include "platform/AutomationError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

void fail(const char* what, const QString& text)
{
    fprintf(stderr, "%s: \"%s\"\n", what, qPrintable(text));
    abort();
}

template <typename Convert> auto attempt(Convert convert) -> std::optional<decltype(convert())>
{
    try {
        return convert();
    } catch (const vk::AutomationError& error) {
        if (error.number() != 6 && error.number() != 13)
            fail("a conversion error other than overflow or type mismatch", error.description());
        return std::nullopt;
    }
}

void convertAll(const QVariant& value, const QString& shown)
{
    const auto number = attempt([&] { return vk::toDouble(value); });
    const auto whole = attempt([&] { return vk::toLong(value); });
    const auto small = attempt([&] { return vk::toInteger(value); });
    const auto truth = attempt([&] { return vk::toBoolean(value); });
    attempt([&] { return vk::toText(value); });
    if (number.has_value() != truth.has_value() || (number && *truth != (*number != 0)))
        fail("Boolean and number disagree", shown);
    if (!number)
        return;
    const auto rounded = attempt([&] { return vk::roundToLong(*number); });
    if (rounded != whole)
        fail("Long and rounded number disagree", shown);
    if (small && (!whole || *small != *whole))
        fail("Integer and Long disagree", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    convertAll(text, text);
    const double value = vk::Val(text);
    convertAll(value, text);

    double raw = 0;
    if (size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        convertAll(raw, QString::number(raw, 'g', 17));
    }
    return 0;
}
