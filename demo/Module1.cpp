// SPDX-License-Identifier: MIT
#include "demo/Module1.h"

#include "platform/FileSystemObject.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

StringArray fileList(const QString& folderPath, FileListMode mode)
{
    const vk::FolderPtr folder = vk::FileSystemObject().GetFolder(folderPath);
    const QList<vk::FilePtr>& files = folder->Files();
    StringArray list(int(files.size()));
    int position = StringArray::LBound;
    for (const vk::FilePtr& file : files) {
        if (mode == FileListMode::Names)
            list[position] = file->Name();
        else if (mode == FileListMode::Paths)
            list[position] = file->Path();
        ++position;
    }
    quickSort(list, StringArray::LBound, list.UBound());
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

// Sorts d[first..last]. The smaller side is sorted by a recursive call and the larger one by the
// next round of the loop, so the recursion is never deeper than log2 of the range's length.
void sortRange(QString* d, int first, int last, QRandomGenerator& random)
{
    while (first < last) {
        const int pivot = movingHolePartition(d, first, last, random);
        const int rightStart = gatherEqualRun(d, pivot, last);
        const int leftLength = pivot - first;
        const int rightLength = last - rightStart + 1;
        if (leftLength < rightLength) {
            sortRange(d, first, pivot - 1, random);
            first = rightStart;
        } else {
            sortRange(d, rightStart, last, random);
            last = pivot - 1;
        }
    }
}

} // namespace

void quickSort(StringArray& a, int lo, int hi)
{
    lo = std::max(lo, StringArray::LBound);
    hi = std::min(hi, a.UBound());
    if (lo >= hi)
        return;
    // A fixed seed: the same list is sorted by the same steps every run.
    thread_local QRandomGenerator random(0x7415u);
    // In the strings' storage position p is at offset p - LBound.
    sortRange(&a[StringArray::LBound], lo - StringArray::LBound, hi - StringArray::LBound, random);
}
