#pragma once
// Where a face stands on its monitor: in a corner (put there at start or by the corner buttons, and kept there when
// the monitor's geometry changes), in the column of faces that follow the first face, or where the user dragged its
// title bar (kept whole on the monitor). It tells the
// program's own moves from the user's drags: only a titled window can be dragged, and a move the program asked for
// (also the first step of a move to a corner, heard after both steps) is not one.
#include "model/ScreenPlacement.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace ui {

class FacePositioner : public QObject {
    Q_OBJECT

public:
    // Puts window where remembered says, on today's monitors.
    FacePositioner(QWidget* window, const model::FacePlacement& remembered);

    // The corner it keeps to; none once the user dragged it elsewhere.
    std::optional<Qt::Corner> corner() const { return corner_; }
    // What is remembered of the place as it stands now.
    model::FacePlacement placement() const;

    // Whether the user can drag the window now: it has a title bar and has been on the screen.
    void setDraggable(bool draggable) { draggable_ = draggable; }
    // Puts the window's outer edges on the edges of the monitor it is on, at that corner.
    void moveToCorner(Qt::Corner corner);
    // Puts the window's outer top-left corner at topLeft, as the program's own move, keeping its corner.
    void placeAt(const QPoint& topLeft);
    // Puts the window at topLeft as one of the column of faces that follow the first (model/FaceColumns.h); it stays
    // in the column until the user drags it or puts it in a corner, or leaveColumn().
    void placeInColumn(const QPoint& topLeft);
    bool inColumn() const { return inColumn_; }
    // The window stays where it is, as if the user had put it there.
    void leaveColumn() { inColumn_ = false; }
    // A titled window was placed at start by its face's size, its frame unknown: once framed, it is placed again by
    // its outer size at the same offset from its corner, and kept whole on its monitor.
    void placeOnceFramed();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user moved the titled window (at every step of a drag).
    void dragged();

private:
    void followScreen(const QRect& oldScreen, const QRect& newScreen);

    QWidget* window_;
    std::optional<Qt::Corner> corner_;
    bool inColumn_ = false;
    bool draggable_ = false;
    QPoint placedAt_;       // the outer top-left corner where the program last put the window
    QPoint passingThrough_; // where a move to a corner stood between its two steps
};

} // namespace ui
