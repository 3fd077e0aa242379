#pragma once
// The faces, one to nine: making them as remembered, adding one at the end of the column that follows the first face
// (model/FaceColumns.h) and closing one, the column kept in order as its faces grow, shrink and close, drawing them at
// every tick with the skin they show, and what is remembered of them. The faces own nothing of the program: they
// read the shared state and trigger the program's commands.
#include "model/Settings.h"
#include "ui/ClockCommands.h"

#include <QObject>

#include <memory>
#include <vector>

class QTimer;

namespace ui {

class ClockFace;

class ClockState;
class SkinController;

class FacesController : public QObject {
    Q_OBJECT

public:
    // commands: every face's menu offers them; they are made before the first face.
    FacesController(ClockState& state, const ClockCommands& commands, const SkinController& skin,
                    QObject* parent = nullptr);
    ~FacesController() override;

    // The menu's commands: add a clock beside the face it was chosen on, close that face.
    QAction* addFaceAction() const { return addFace_; }
    QAction* closeFaceAction() const { return closeFace_; }
    // Makes the remembered faces (one where none is), hidden.
    void open(const std::vector<model::FaceSettings>& remembered);
    // Shows every face.
    void show();
    // The faces, in the order they were opened.
    std::vector<ClockFace*> faces() const;
    // The face a command was chosen on, else the first face.
    ClockFace* faceOf(const QAction* command) const;
    // Opens another face at the end of the column, showing the next zone after from's that no face shows; null where
    // nine are open.
    ClockFace* addFace(ClockFace* from);
    // Closes face; the only one is kept.
    void closeFace(ClockFace* face);

    // Whether the faces tick: the pictures were read and no tick has failed.
    bool facesTicking() const { return facesTicking_; }
    // Every face drawn, where the faces tick; an error stops their ticking, reported once.
    void drawFaces();

    // What is remembered of the faces.
    void saveTo(model::Settings& settings);

signals:
    // The first face has been on the screen for the first time.
    void firstPainted();
    // Something remembered of the faces changed.
    void changed();
    // face is about to close: nothing may keep it.
    void faceClosing(ClockFace* face);
    // The only face was closed: the program ends.
    void quitRequested();
    // The wheel turned on a face: the previewed moment moves by notches (whole hours with Shift).
    void previewStepRequested(int notches, bool wholeHours);

private:
    ClockFace* makeFace(const model::FaceSettings& settings);
    // Puts the faces of the column that follows the first face where their order and sizes put them.
    void layOutColumn();
    void facesCountChanged();
    void skinShown();

    ClockState& state_;
    const ClockCommands& commands_;
    const SkinController& skin_;
    bool facesTicking_ = false; // the pictures were read and no tick has failed
    QAction* addFace_;
    QAction* closeFace_;
    QTimer* restTimer_; // a dragged face is remembered where it comes to rest
    std::vector<std::unique_ptr<ClockFace>> faces_;
};

} // namespace ui
