#include "ui/FacesController.h"

#include "model/FaceColumns.h"
#include "model/FaceSet.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/SkinController.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

// A dragged face is remembered once it has stood still this long, not at every step of the drag.
constexpr int kRestMs = 400;

} // namespace

FacesController::FacesController(ClockState& state, const ClockCommands& commands, const SkinController& skin,
                                 QObject* parent)
    : QObject(parent),
      state_(state),
      commands_(commands),
      skin_(skin),
      facesTicking_(skin.loaded()),
      addFace_(new QAction(tr("時計を追加(&A)"), this)),
      closeFace_(new QAction(tr("この時計を閉じる(&C)"), this)),
      restTimer_(new QTimer(this))
{
    addFace_->setObjectName(QStringLiteral("addFaceAction"));
    closeFace_->setObjectName(QStringLiteral("closeFaceAction"));
    restTimer_->setSingleShot(true);
    restTimer_->setInterval(kRestMs);
    connect(restTimer_, &QTimer::timeout, this, &FacesController::changed);
    // A drag that has not come to rest when the program ends is remembered all the same.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (restTimer_->isActive())
            emit changed();
    });
    connect(&skin, &SkinController::skinShown, this, &FacesController::skinShown);
    // The faces took the new mode or moment in: they show it at once, where they tick.
    connect(&state, &ClockState::redrawWanted, this, &FacesController::drawFaces);
    connect(addFace_, &QAction::triggered, this, [this] { addFace(faceOf(addFace_)); });
    // Queued: the face goes away after the menu or the close event that asked for it.
    connect(
        closeFace_, &QAction::triggered, this,
        [this] {
            if (faces_.size() > 1)
                closeFace(faceOf(closeFace_));
            else
                emit quitRequested();
        },
        Qt::QueuedConnection);
}

FacesController::~FacesController() = default;

void FacesController::open(const std::vector<model::FaceSettings>& remembered)
{
    for (const model::FaceSettings& face : remembered)
        makeFace(face);
    if (faces_.empty())
        makeFace({});
    facesCountChanged();
}

std::vector<ClockFace*> FacesController::faces() const
{
    std::vector<ClockFace*> faces;
    for (const std::unique_ptr<ClockFace>& face : faces_)
        faces.push_back(face.get());
    return faces;
}

ClockFace* FacesController::faceOf(const QAction* command) const
{
    if (auto* face = qobject_cast<ClockFace*>(commandFace(command)))
        return face;
    return faces_.empty() ? nullptr : faces_.front().get();
}

ClockFace* FacesController::makeFace(const model::FaceSettings& settings)
{
    auto* face =
        faces_.emplace_back(std::make_unique<ClockFace>(skin_.skin(), skin_.loaded(), settings, state_, commands_))
            .get();
    face->setFacesListing([this] {
        QStringList lines;
        for (const std::unique_ptr<ClockFace>& each : faces_)
            lines << each->placeLine();
        return lines.join(QLatin1Char('\n'));
    });
    // A face made bigger or smaller moves the faces after it in the column; first, so that what is remembered of
    // the change holds where they then stand.
    connect(face, &ClockFace::sizePercentChanged, this, &FacesController::layOutColumn);
    connect(face, &ClockFace::changed, this, &FacesController::changed);
    connect(face, &ClockFace::dragged, restTimer_, qOverload<>(&QTimer::start));
    // The first face put elsewhere by the user takes no face with it: the column's faces stay where they stand.
    const auto firstPlacedByUser = [this, face] {
        if (!faces_.empty() && faces_.front().get() == face)
            for (const std::unique_ptr<ClockFace>& each : faces_)
                each->leaveColumn();
    };
    connect(face, &ClockFace::dragged, this, firstPlacedByUser);
    connect(face, &ClockFace::movedToCorner, this, firstPlacedByUser);
    connect(face, &ClockFace::previewStepRequested, this, &FacesController::previewStepRequested);
    face->setSkinFolder(skin_.folder());
    if (faces_.size() == 1)
        connect(face, &ClockFace::firstPainted, this, &FacesController::firstPainted);
    return face;
}

void FacesController::facesCountChanged()
{
    state_.setFaceCount(int(faces_.size()));
    addFace_->setEnabled(model::canAddFace(faces_.size()));
    closeFace_->setVisible(faces_.size() > 1);
}

void FacesController::show()
{
    for (const std::unique_ptr<ClockFace>& face : faces_)
        face->show();
}

ClockFace* FacesController::addFace(ClockFace* from)
{
    if (!from || !model::canAddFace(faces_.size()))
        return nullptr;
    std::vector<int> shown;
    for (const std::unique_ptr<ClockFace>& face : faces_)
        shown.push_back(face->zone());
    model::FaceSettings settings;
    settings.zone = model::nextFreeZone(from->zone(), shown);
    settings.inTaskBar = false; // one entry in the task bar for the clock, not one for every face
    // Borderless, at the end of the column.
    settings.placement.corner.reset();
    settings.placement.position = faces_.front()->frameGeometry().topLeft();
    settings.placement.inColumn = true;
    ClockFace* face = makeFace(settings);
    facesCountChanged();
    layOutColumn();
    face->show();
    emit changed();
    return face;
}

void FacesController::closeFace(ClockFace* face)
{
    const auto it = std::find_if(faces_.begin(), faces_.end(),
                                 [face](const std::unique_ptr<ClockFace>& each) { return each.get() == face; });
    if (faces_.size() < 2 || it == faces_.end())
        return;
    std::unique_ptr<ClockFace> closing = std::move(*it);
    faces_.erase(it);
    emit faceClosing(face);
    facesCountChanged();
    layOutColumn();
    emit changed();
}

void FacesController::layOutColumn()
{
    if (faces_.size() < 2)
        return;
    const ClockFace& first = *faces_.front();
    int titleBar = first.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    std::vector<ClockFace*> column;
    std::vector<QSize> sizes;
    std::vector<QRect> others;
    for (auto it = faces_.begin() + 1; it != faces_.end(); ++it) {
        ClockFace* face = it->get();
        if (face->inColumn()) {
            column.push_back(face);
            sizes.push_back(face->frameGeometry().size());
        } else {
            others.push_back(face->frameGeometry());
        }
        // A titled face tells the window manager's title bar as it is.
        if (const QWindow* window = face->windowHandle(); window && window->frameMargins().top() > 0)
            titleBar = window->frameMargins().top();
    }
    const QRect monitor = platform::screenGeometry(first.screen());
    const std::vector<QPoint> positions = model::columnPositions(
        model::columnStart(first.corner(), first.frameGeometry(), monitor), sizes, others, monitor, titleBar);
    for (std::size_t i = 0; i < column.size(); ++i)
        if (column[i]->frameGeometry().topLeft() != positions[i])
            column[i]->placeInColumn(positions[i]);
}

void FacesController::skinShown()
{
    for (const std::unique_ptr<ClockFace>& face : faces_) {
        face->setSkinFolder(skin_.folder());
        platform::guarded([&] { face->setPictures(skin_.skin()); });
    }
    facesTicking_ = true;
    drawFaces();
}

void FacesController::drawFaces()
{
    if (!facesTicking_)
        return;
    try {
        for (const std::unique_ptr<ClockFace>& face : faces_)
            face->tickFace();
    } catch (...) {
        // An error of the faces would come back at every tick, a box over a box: it is reported once, and the faces
        // then stand as faces that could not load do. The countdown goes on.
        facesTicking_ = false;
        platform::reportCurrentException();
    }
}

void FacesController::saveTo(model::Settings& settings)
{
    restTimer_->stop();
    settings.faces.clear();
    for (const std::unique_ptr<ClockFace>& face : faces_)
        settings.faces.push_back(face->faceSettings());
}

} // namespace ui
