#include "ui/ClockMenu.h"

#include "model/Settings.h"
#include "ui/AppearanceMenus.h"

#include <QAction>

ClockMenu::ClockMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("clockMenu"));
    realPlaces_ = addCheckable(tr("実際の時刻で表示(&R)"), "realPlacesAction", &ClockMenu::realPlacesToggled);
    onTop_ = addCheckable(tr("常に手前に表示(&T)"), "onTopAction", &ClockMenu::onTopToggled);
    allWorkspaces_ =
        addCheckable(tr("すべてのワークスペースに表示(&W)"), "allWorkspacesAction", &ClockMenu::allWorkspacesToggled);
    startAtLogin_ = addCheckable(tr("ログイン時に起動(&L)"), "startAtLoginAction", &ClockMenu::startAtLoginToggled);
    addSeparator();
    addFace_ = addAction(tr("時計を追加(&A)"), this, &ClockMenu::addFaceRequested);
    addFace_->setObjectName(QStringLiteral("addFaceAction"));
    closeFace_ = addAction(tr("この時計を閉じる(&C)"), this, &ClockMenu::closeFaceRequested);
    closeFace_->setObjectName(QStringLiteral("closeFaceAction"));
    addSeparator();
    place_ = addAction(tr("この印の場所...(&P)"), this, &ClockMenu::placeRequested);
    place_->setObjectName(QStringLiteral("placeAction"));
    showTime_ = addAction(tr("時刻を指定して表示...(&V)"), this, &ClockMenu::showTimeRequested);
    showTime_->setObjectName(QStringLiteral("showTimeAction"));
    backToNow_ = addAction(tr("現在時刻に戻る(&N)"), this, &ClockMenu::backToNowRequested);
    backToNow_->setObjectName(QStringLiteral("backToNowAction"));
    alarms_ = addAction(tr("アラームとタイマー...(&M)"), this, &ClockMenu::alarmsRequested);
    alarms_->setObjectName(QStringLiteral("alarmsAction"));
    addSeparator();
    skins_ = new SkinMenu(this);
    addMenu(skins_);
    connect(skins_, &SkinMenu::skinChosen, this, &ClockMenu::skinChosen);
    connect(skins_, &SkinMenu::openSkinsFolderRequested, this, &ClockMenu::openSkinsFolderRequested);
    sizes_ = new PercentMenu(tr("大きさ(&Z)"), "sizeMenu", {model::kFaceSizes.begin(), model::kFaceSizes.end()}, this);
    addMenu(sizes_);
    connect(sizes_, &PercentMenu::chosen, this, &ClockMenu::sizeChosen);
    opacities_ = new PercentMenu(tr("不透明度(&O)"), "opacityMenu",
                                 {model::kFaceOpacities.begin(), model::kFaceOpacities.end()}, this);
    addMenu(opacities_);
    connect(opacities_, &PercentMenu::chosen, this, &ClockMenu::opacityChosen);
    addSeparator();
    settings_ = addAction(tr("使用法及び時計配置...(&S)"), this, &ClockMenu::settingsRequested);
    settings_->setObjectName(QStringLiteral("settingsAction"));
    quit_ = addAction(tr("時計終了(&Q)"), this, &ClockMenu::quitRequested);
    quit_->setObjectName(QStringLiteral("quitAction"));
}

QAction* ClockMenu::addCheckable(const QString& text, const char* objectName, void (ClockMenu::*toggled)(bool))
{
    QAction* action = addAction(text);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(true);
    // triggered, not toggled: only the user's choice is reported, never the ticks set to match the state.
    connect(action, &QAction::triggered, this, toggled);
    return action;
}

void ClockMenu::setTicks(const Ticks& ticks)
{
    realPlaces_->setChecked(ticks.realPlaces);
    onTop_->setChecked(ticks.onTop);
    allWorkspaces_->setChecked(ticks.allWorkspaces);
    startAtLogin_->setChecked(ticks.startAtLogin);
    addFace_->setEnabled(ticks.canAddFace);
    closeFace_->setVisible(ticks.canCloseFace);
    backToNow_->setVisible(ticks.previewing);
    skins_->setShownFolder(ticks.skinFolder);
    sizes_->setShown(ticks.size);
    opacities_->setShown(ticks.opacity);
}
