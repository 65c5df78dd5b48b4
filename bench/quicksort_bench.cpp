// SPDX-License-Identifier: MIT
// The prototype's quicksort on 32,500 texts: shuffled photo-like file names, then 32,500 equal
// (empty) texts, against std::sort of the same shuffled names. Prints figures; asserts nothing.
#include "bench/BenchSupport.h"
#include "demo/Module1.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

namespace {

constexpr int Count = 32500;
constexpr int Warmups = 1;
constexpr int Runs = 5;

QStringList shuffledNames()
{
    QStringList names;
    names.reserve(Count);
    for (int i = 1; i <= Count; ++i)
        names.append(QString::asprintf("IMG_%05d.JPG", i));
    std::mt19937 random(11);
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

// The ms one sort of a fresh copy of `input` takes; the copy is made before the clock starts.
double timeSort(const QStringList& input, void (*sort)(QStringList&))
{
    QStringList list = input;
    list.detach();
    QElapsedTimer timer;
    timer.start();
    sort(list);
    const double ms = vk::bench::elapsedMs(timer);
    return std::is_sorted(list.begin(), list.end()) ? ms : -1;
}

void prototypeSort(QStringList& list)
{
    StringArray array(std::move(list));
    quickSort(array, StringArray::LBound, array.UBound());
    list = array.values();
}
void standardSort(QStringList& list) { std::sort(list.begin(), list.end()); }

} // namespace

int main()
{
    const QStringList names = shuffledNames();
    const QStringList equal(Count, QString());
    const auto names_ms = vk::bench::bestOf(Warmups, Runs, [&] { return timeSort(names, prototypeSort); });
    const auto equal_ms = vk::bench::bestOf(Warmups, Runs, [&] { return timeSort(equal, prototypeSort); });
    const auto std_ms = vk::bench::bestOf(Warmups, Runs, [&] { return timeSort(names, standardSort); });
    std::printf("quicksort 32500: names %s ms, equal strings %s ms, std::sort %s ms\n",
                vk::bench::msText(names_ms.best).constData(), vk::bench::msText(equal_ms.best).constData(),
                vk::bench::msText(std_ms.best).constData());
    return names_ms.valid() && equal_ms.valid() && std_ms.valid() ? 0 : 1;
}
