// SPDX-License-Identifier: MIT
// Sorting a shown list of 32,500 rows like the Files list by each kind of column: the control
// (setting the sort rule, ordering the items and painting the view in the new order) against
// std::stable_sort of the same column's texts with the same case-insensitive comparison. Both
// start from the same order. Then the same columns sorted by value (sizes by bytes, dates by
// time, names naturally) against the text sort of the same column. Prints figures; asserts
// nothing.
#include "bench/BenchSupport.h"
#include "platform/FileTypeText.h"
#include "platform/ListView.h"

#include <QApplication>
#include <QDateTime>
#include <QTreeView>

#include <cstdio>
#include <random>

namespace {

constexpr int Rows = 32500;
constexpr int Warmups = 1;
constexpr int Runs = 5;

struct ColumnKind {
    const char* name;
    int column;
    int scrambler; // a column sorted by (untimed) before each run, so every run starts unsorted
};

// Names in no particular order and of mixed case, as a folder listing gives them.
void fill(vk::ListView& view)
{
    // A column compares without regard to case, so "scan5.jpg" and "scan5.JPG" tie and their
    // starting order decides which comes first.
    static const char* const stems[] = {"IMG_", "photo ", "Holiday-", "scan", "DSC", "Pic"};
    static const char* const extensions[] = {"jpg", "JPG", "jpeg", "bmp", "gif", "GIF"};
    // The fixed seed makes each run of the program sort the same rows.
    std::mt19937 random(7);
    const qint64 start = QDateTime(QDate(2005, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    const qint64 span = qint64(15) * 365 * 24 * 3600 * 1000;
    vk::ListItems& items = view.listItems();
    items.reserve(Rows);
    for (int i = 1; i <= Rows; ++i) {
        const QString name = QLatin1String(stems[random() % 6]) + QString::number(random() % 100000) + QLatin1Char('.')
                             + QLatin1String(extensions[random() % 6]);
        vk::ListItem* item = items.Add(QLatin1String("KEY") + QString::number(i), name);
        const qint64 modified = start + qint64(random() % quint64(span));
        // The offset stays below 1,000,000,000 ms, about 11.6 days, so created is never later than
        // modified; the accessed date lies after modified by the same bound.
        item->setSubItemDate(1, modified - qint64(random() % 1000000000));
        item->setSubItemDate(2, modified);
        item->setSubItemDate(3, modified + qint64(random() % 1000000000));
        item->setSubItemKilobytes(4, qint64(random() % (8 * 1024 * 1024)));
        item->setSubItem(5, vk::fileTypeText(name));
        item->setSubItemNumber(6, i);
    }
}

} // namespace

int main(int argc, char** argv)
{
    vk::bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);

    vk::ListView view;
    for (const char* header : {"File Name", "Created", "Modified", "Accessed", "Size", "Type", "Tag"})
        view.addColumnHeader(QLatin1String(header));
    view.resize(800, 600);
    fill(view);
    view.show();
    QCoreApplication::processEvents();
    vk::ListItems& items = view.listItems();

    const ColumnKind kinds[] = {
        {"name", 0, 6}, {"date", 2, 0}, {"size", 4, 0}, {"type", 5, 0}, {"tag", 6, 0},
    };
    const auto caseInsensitive = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    double controlTotal = 0;
    double stdTotal = 0;
    bool sane = true;
    std::vector<double> textBest;
    for (const ColumnKind& kind : kinds) {
        std::vector<QString> start;
        double stdBest = 1e300;
        const vk::bench::Timing control = vk::bench::bestOf(Warmups, Runs, [&] {
            view.setSorted(false);
            view.setSortOrder(0);
            view.setSortKey(kind.scrambler);
            view.setSorted(true);
            items.Item(1);
            view.setSorted(false);
            view.setSortKey(kind.column);
            start.clear();
            start.reserve(Rows);
            for (int i = 1; i <= Rows; ++i)
                start.push_back(items.Item(i)->columnText(kind.column));

            QElapsedTimer timer;
            timer.start();
            view.setSorted(true);
            view.view()->viewport()->repaint();
            const double ms = vk::bench::elapsedMs(timer);

            std::vector<QString> texts = start;
            QElapsedTimer stdTimer;
            stdTimer.start();
            std::stable_sort(texts.begin(), texts.end(), caseInsensitive);
            stdBest = std::min(stdBest, vk::bench::elapsedMs(stdTimer));
            for (int i = 1; i <= Rows && sane; i += 97)
                sane = items.Item(i)->columnText(kind.column) == texts[size_t(i - 1)];
            return ms;
        });
        controlTotal += control.best;
        stdTotal += stdBest;
        textBest.push_back(control.best);
        std::printf("sort %d by %s: control %s ms, std::sort %s ms, ratio %s\n", Rows, kind.name,
                    vk::bench::msText(control.best).constData(), vk::bench::msText(stdBest).constData(),
                    vk::bench::ratioText(control.best, stdBest).constData());
    }
    std::printf("sort %d: control %s ms, std::sort %s ms, ratio %s\n", Rows, vk::bench::msText(controlTotal).constData(),
                vk::bench::msText(stdTotal).constData(), vk::bench::ratioText(controlTotal, stdTotal).constData());

    // By value: the same rows, the same scrambled start, one key per row made of its value.
    view.setSortKind(vk::SortKind::Value);
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const ColumnKind& kind = kinds[k];
        const vk::bench::Timing control = vk::bench::bestOf(Warmups, Runs, [&] {
            view.setSorted(false);
            view.setSortKey(kind.scrambler);
            view.setSorted(true);
            items.Item(1);
            view.setSorted(false);
            view.setSortKey(kind.column);
            QElapsedTimer timer;
            timer.start();
            view.setSorted(true);
            view.view()->viewport()->repaint();
            return vk::bench::elapsedMs(timer);
        });
        std::printf("sort %d by %s value: control %s ms, by text %s ms, ratio %s\n", Rows, kind.name,
                    vk::bench::msText(control.best).constData(), vk::bench::msText(textBest[k]).constData(),
                    vk::bench::ratioText(control.best, textBest[k]).constData());
    }
    if (!sane)
        std::fprintf(stderr, "sort_bench: the control's order differs from std::stable_sort's\n");
    view.close();
    std::fflush(stdout);
    return sane ? 0 : 1;
}
