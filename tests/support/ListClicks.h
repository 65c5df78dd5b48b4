// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ListView.h"
#include "platform/TabContainer.h"

#include <QTabBar>
#include <QTest>
#include <QTreeView>

namespace vk::test {

// Chooses the tab as the user does, by a click on its place in the tab strip.
inline void clickTab(TabContainer* tabs, int tab)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// Clicks the list's row (from 1) as it is shown now; the list must be visible.
inline void clickListRow(ListView* list, int row)
{
    QTreeView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, 0)).center());
}

} // namespace vk::test
