// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointF>

namespace vk {

class ControlServices;
class HostEvents;
class PictureBox;
class SharedOperations;
struct ConstituentParts;
struct ControlState;

// What the 25 cells do when the user works with them: focus makes a cell the selection and
// marks it, keys and buttons turn pages, bookmark, open the magnifier, the preview and the
// thumbnail menu, or start a drag; every step is reported to the host.
class ThumbCells : public QObject {
    Q_OBJECT
public:
    ThumbCells(ControlState& state, ConstituentParts& parts, HostEvents& events, ControlServices& services,
               SharedOperations& operations);

    // Makes cells 1 to 25 and their bookmark frames from the hidden templates the first time,
    // and places them on the grid every time; the templates are hidden.
    void CreateThumbCells();

    void CellGotFocus(int cell);
    void CellLostFocus(int cell);
    void CellKeyDown(int cell, short& keyCode, short& shift);
    void CellKeyPress(int cell, short& keyAscii);
    void CellKeyUp(int cell, short& keyCode, short& shift);
    void CellMouseDown(int cell, short& button, short& shift, float& x, float& y);
    void CellMouseMove(int cell, short& button, short& shift, float& x, float& y);
    void CellMouseUp(int cell, short& button, short& shift, float& x, float& y);
    void CellClick(int cell);
    void CellDblClick(int cell);

private:
    void connectCell(int cell);
    PictureBox* cellBox(int cell) const;
    bool isEmpty(int cell) const;
    void growCell(int cell);
    void shrinkGrownCell();
    void popupThumbnailMenu();
    // With today's keys: the cell `rows` rows up (negative) or down on the page, and a focus move
    // that follows the key's handling.
    int cellARowAway(int cell, int rows) const;
    void moveFocusTo(int cell);
    void startDragIfMoved(int cell, const QPointF& twips);

    ControlState& m_state;
    ConstituentParts& m_parts;
    HostEvents& m_events;
    ControlServices& m_services;
    SharedOperations& m_operations;
    int m_grownCell = 0;      // the cell grown and marked for the focus, if any
    int m_dragCell = 0;       // the cell a left press may drag, until the button goes up
    QPointF m_dragStart;      // where that press was, in twips
};

} // namespace vk
