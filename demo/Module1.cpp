// SPDX-License-Identifier: MIT
#include "demo/Module1.h"

#include "platform/FileSystemObject.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

QStringList fileList(const QString& folderPath, int mode)
{
    const vk::FolderPtr folder = vk::FileSystemObject().GetFolder(folderPath);
    QStringList list;
    list.reserve(folder->Count());
    for (const vk::FilePtr& file : folder->Files()) {
        if (mode == 0)
            list.append(file->Name());
        else if (mode == 1)
            list.append(file->Path());
        else
            list.append(QString());
    }
    return list;
}

namespace {

// Splits d[lo..hi] around the pivot v taken from a random position, moving a hole instead of
// swapping: position lo is the hole first, then elements below v are moved into the hole from
// the right and elements from v up from the left, until the scans meet; v fills the last hole.
// Afterwards everything left of the returned position is below v and everything right of it is
// v or above.
int movingHolePartition(QString* d, int lo, int hi, QRandomGenerator& random)
{
    const int p = lo + int(random.bounded(quint32(hi - lo + 1)));
    QString v = std::move(d[p]);
    if (p != lo)
        d[p] = std::move(d[lo]);
    int i = lo;
    int j = hi;
    for (;;) {
        while (j > i && !(d[j] < v))
            --j;
        if (j <= i) {
            d[i] = std::move(v);
            return i;
        }
        d[i] = std::move(d[j]);
        ++i;
        while (i < j && d[i] < v)
            ++i;
        if (i >= j) {
            d[j] = std::move(v);
            return j;
        }
        d[j] = std::move(d[i]);
    }
}

// Gathers the elements equal to d[pivot] that lie in d[pivot+1..hi] right after the pivot and
// returns the first position past them. The right side holds only v and above, so the side
// that is left to sort then holds only elements above v: each equal string is placed once,
// and a range of many equal strings costs linear time.
int gatherEqualRun(QString* d, int pivot, int hi)
{
    const QString& v = d[pivot];
    int end = pivot + 1;
    while (end <= hi && d[end] == v) // the run already next to the pivot costs no move
        ++end;
    for (int k = end + 1; k <= hi; ++k) {
        if (d[k] == v) {
            std::swap(d[k], d[end]);
            ++end;
        }
    }
    return end;
}

} // namespace

void quickSort(QStringList& a, int lo, int hi)
{
    lo = std::max(lo, 0);
    hi = int(std::min<qsizetype>(hi, a.size() - 1));
    if (lo >= hi)
        return;
    // A fixed seed: the same list is sorted by the same steps every run.
    thread_local QRandomGenerator random(0x7415u);
    QString* d = a.data();
    // The smaller side is sorted by a recursive call and the larger one by the next round of
    // this loop, so the recursion is never deeper than log2 of the range's length.
    while (lo < hi) {
        const int pivot = movingHolePartition(d, lo, hi, random);
        const int rightStart = gatherEqualRun(d, pivot, hi);
        const int leftLength = pivot - lo;
        const int rightLength = hi - rightStart + 1;
        if (leftLength < rightLength) {
            quickSort(a, lo, pivot - 1);
            lo = rightStart;
        } else {
            quickSort(a, rightStart, hi);
            hi = pivot - 1;
        }
    }
}
