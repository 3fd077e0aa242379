#pragma once
// One clock face on the screen: the face, the small settings button over its lower right corner, the zone it shows,
// its title bar, its place (through FacePositioner), its stacking and workspaces, and its context menu. It reads
// what the faces share (the marks' mode and places, whether the countdown runs, the moment previewed) from the
// ui::ClockState it is given and follows its changes; the program's commands are the actions it is given.
#include "face/Skin.h"
#include "model/Settings.h"
#include "model/Zones.h"
#include "platform/ZoneClock.h"
#include "ui/ClockCommands.h"
#include "ui/ClockState.h"
#include "ui/FaceTip.h"
#include "ui/ShownFlag.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class ClockMenu;
class FaceSettingsButton;
class FacePositioner;
class FaceView;

class ClockFace : public QWidget {
    Q_OBJECT

public:
    // A face drawn from skin, as remembered; picturesLoaded false: the pictures could not all be read, and the face
    // shows what was read, selects no zone (zone 0) and is never ticked.
    ClockFace(const face::Skin& skin, bool picturesLoaded, const model::FaceSettings& remembered,
              const ui::ClockState& state, const ui::ClockCommands& commands);
    ~ClockFace() override;

    // The face as composed (a null image where bd.bmp was never made).
    const QImage& faceImage() const { return skin_.pictures.face(); }
    const face::FaceComposer& composer() const { return skin_.pictures; }
    std::int32_t zone() const { return zoneClock_.zone(); }
    const platform::ZoneClock& zoneClock() const { return zoneClock_; }
    model::ZoneMode zoneMode() const { return state_.zoneMode(); }
    bool isTitled() const { return titled_; }
    bool isOnTop() const { return onTop_; }
    bool isOnAllWorkspaces() const { return allWorkspaces_; }
    bool isShownInTaskBar() const { return inTaskBar_; }
    // The corner it keeps to; none once the user dragged it elsewhere.
    std::optional<Qt::Corner> corner() const;
    // Whether it stands in the column of faces that follow the first face; put there by the program, it leaves the
    // column when the user drags it or puts it in a corner.
    bool inColumn() const;
    void placeInColumn(const QPoint& topLeft);
    void leaveColumn();
    // What is remembered of this face as it stands now.
    model::FaceSettings faceSettings() const;
    // The zone's mark, or with real places the place's name, as the face tells it.
    QString whereText() const;
    // The context menu (made on first use).
    ClockMenu* menu();
    // The mark (1..9) the menu was last opened on, else the one the face shows.
    std::int32_t menuMark() const { return menuMark_ != 0 ? menuMark_ : zone(); }
    // What a tooltip on mark z (1..9) says now, and this face's line of the list of every face's place and time.
    QString markTipText(std::int32_t zone) const;
    QString placeLine() const;
    // What the tooltip away from the marks says: every face's place and time, as the program lists them.
    void setFacesListing(std::function<QString()> listing) { facesListing_ = std::move(listing); }
    // Mark z's (1..9) place of one's own and name.
    const model::MarkSettings& markPlace(std::int32_t zone) const { return state_.markPlace(zone); }

    // The zone time now drawn and put on the screen; while a moment is previewed, that moment, drawn once (and again
    // when the zone or the marks' mode changes). Throws what drawing throws.
    void tickFace();
    // The moment previewed (milliseconds since 1970-01-01 00:00 UTC); none while the face shows now.
    std::optional<std::int64_t> previewedMoment() const { return preview_; }

public slots:
    // A press on the face at (x, y): a left press on a zone's mark selects the zone; every left press draws the
    // zone's flag into the face, which the next tick shows.
    void selectZoneAt(Qt::MouseButton button, int x, int y);
    // Shows or hides the title bar, keeping the window's outer top-left corner where it is.
    void toggleTitleBar();
    // Puts the window's outer edges on the edges of the monitor it is on, at that corner.
    void moveToCorner(Qt::Corner corner);
    // Keeps the clock above ordinary windows, or not, where it stands.
    void setOnTop(bool onTop);
    // Shows the clock on every workspace, or on the current one.
    void setOnAllWorkspaces(bool on);
    // Gives the face an entry of its own in the task bar and the pager, or keeps it out of both.
    void setShownInTaskBar(bool shown);
    // Shows mark z (1..9) as a left press on it does.
    void selectZone(std::int32_t z);
    // Opens the context menu with its top-left corner at pos (window coordinates).
    void openMenu(const QPoint& pos);
    // Draws the face anew from another skin (or the same skin's sheets changed), shown at the next tick; a face that
    // could not be drawn before selects its remembered zone and can be ticked from now on. The skin's sheets at
    // twice their size, where it has them, are drawn alongside and shown where the face's pixels are an even number
    // of screen pixels; else the face's own pixels in blocks.
    void setPictures(const face::Skin& skin);
    const face::FaceComposer* doubledComposer() const { return skin_.doubledPictures(); }
    // The folder of the skin the faces show, ticked in the menu; a place's flag is looked for there.
    void setSkinFolder(const QString& folder);
    // The face's size, per cent (one of model::kFaceSizes): every face pixel a block of whole pixels, the small
    // button and clicks with it; a face in a corner stays in that corner.
    void setSizePercent(int percent);
    int sizePercent() const { return size_; }
    // The window's opacity, per cent (one of model::kFaceOpacities).
    void setOpacityPercent(int percent);

signals:
    // Something remembered of the face changed (its zone, title bar, corner, stacking or workspaces).
    void changed();
    // The user moved the titled window (at every step of a drag).
    void dragged();
    // The face was put in a corner.
    void movedToCorner();
    // The face was shown at another size (setSizePercent).
    void sizePercentChanged();
    // The face has been on the screen for the first time.
    void firstPainted();
    // The previewed moment moved by notches of the wheel (to the quarter hours, or whole hours with Shift).
    void previewStepRequested(int notches, bool wholeHours);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The mark (1..9) under pos, a position on the face's view as it is shown (zoomed); 0 off the marks.
    std::int32_t markAt(const QPoint& pos) const;
    // The window's flags for its title bar and stacking choices.
    Qt::WindowFlags windowFlagsNow() const;
    // Asks a window manager that has just framed the shown face for always on top and all workspaces where chosen.
    void askWindowStatesAgain();
    void updateAccessibleText(const model::DecodedDateTime& t);
    // What the shared state's changes mean for this face.
    // The marks' places of one's own, for the zone clock.
    void setOwnPlaces();
    // The whole face drawn anew from the skin now held, the shown flag with it.
    void showNewSkin();
    void followMarkPlaces();
    void followPreview();
    // Triggers command, chosen on this face.
    void trigger(QAction* command);
    // What a key on the face does; false for a key it does not take.
    bool handleKey(const QKeyEvent& event);

    // The window, the face and the small button at the size chosen.
    QSize faceSize() const;
    void applySize();
    // What the tooltip on mark (0: away from the marks) says now.
    QString tipText(std::int32_t mark) const;
    // Draws the shown mark's flag into the face: its place of one's own's where it has one, else the mark's own.
    QRect drawShownFlag();

    const ui::ClockState& state_;
    const ui::ClockCommands& commands_;
    face::Skin skin_;
    FaceView* faceView_ = nullptr;
    FaceSettingsButton* settingsButton_ = nullptr;
    ClockMenu* menu_ = nullptr;
    FacePositioner* positioner_ = nullptr;

    platform::ZoneClock zoneClock_;
    std::function<QString()> facesListing_;
    std::optional<FaceTip> tip_; // made with the face's view
    ShownFlag flag_;
    bool titled_ = false;
    bool onTop_ = false;
    bool allWorkspaces_ = false;
    bool inTaskBar_ = true;
    bool painted_ = false;
    std::int32_t menuMark_ = 0;   // the mark the menu was opened on; 0: elsewhere
    std::int32_t rememberedZone_; // the zone remembered, kept where the pictures could not be read
    QRect unshown_;               // what was drawn into the face since the last repaint asked for
    std::optional<std::int64_t> preview_;
    std::int64_t previewNow_ = 0; // the moment the preview's difference is told from
    bool previewDrawn_ = false;   // the previewed moment is on the face as the zone and mode are now
    bool picturesLoaded_ = false; // the face can be ticked
    QString skinFolder_;
    int size_ = 100;    // per cent
    int opacity_ = 100; // per cent

    // What assistive technology was last told.
    std::int32_t accessibleZone_ = -1;
    std::string accessibleDate_;
    std::string accessibleTime_;
};

} // namespace ui
