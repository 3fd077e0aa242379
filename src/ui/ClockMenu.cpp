/*
 * Builds a face's context menu once, mixing shared command actions with items the menu makes
 * itself. A choice among its own items leaves as a signal carrying the new state or percentage,
 * except starting at login, which goes straight to the platform. The menu keeps no state beyond
 * its ticks, so setTicks has to run before each showing or they may be stale.
 */
#include "ui/ClockMenu.h"

#include "model/Settings.h"
#include "platform/Autostart.h"
#include "ui/AppearanceMenus.h"

#include <QAction>

namespace ui {

ClockMenu::ClockMenu(QWidget* face, const ui::ClockCommands& commands) : QMenu(face)
{
    setObjectName(QStringLiteral("clockMenu"));
    // Only items given a tooltip of their own show one: the greyed opacities say why.
    setToolTipsVisible(true);
    addAction(commands.realPlaces);
    onTop_ = addCheckable(tr("常に手前に表示(&T)"), "onTopAction", &ClockMenu::onTopToggled);
    allWorkspaces_ =
        addCheckable(tr("すべてのワークスペースに表示(&W)"), "allWorkspacesAction", &ClockMenu::allWorkspacesToggled);
    inTaskBar_ = addCheckable(tr("タスクバーに表示(&B)"), "inTaskBarAction", &ClockMenu::inTaskBarToggled);
    // Made without addCheckable because it has no signal to forward to: the choice concerns the
    // session, not this face.
    startAtLogin_ = addAction(tr("ログイン時に起動(&L)"));
    startAtLogin_->setObjectName(QStringLiteral("startAtLoginAction"));
    startAtLogin_->setCheckable(true);
    connect(startAtLogin_, &QAction::triggered, this, [](bool on) { platform::setAutostart(on); });
    addSeparator();
    addAction(commands.addFace);
    addAction(commands.closeFace);
    addSeparator();
    addAction(commands.place);
    addAction(commands.showTime);
    addAction(commands.backToNow);
    addAction(commands.alarms);
    addAction(commands.meetingPlanner);
    addSeparator();
    addMenu(commands.skins);
    sizes_ = new PercentMenu(tr("大きさ(&Z)"), "sizeMenu", {model::kFaceSizes.begin(), model::kFaceSizes.end()}, this);
    addMenu(sizes_);
    connect(sizes_, &PercentMenu::chosen, this, &ClockMenu::sizeChosen);
    opacities_ = new PercentMenu(tr("不透明度(&O)"), "opacityMenu",
                                 {model::kFaceOpacities.begin(), model::kFaceOpacities.end()}, this);
    addMenu(opacities_);
    connect(opacities_, &PercentMenu::chosen, this, &ClockMenu::opacityChosen);
    addSeparator();
    addAction(commands.settings);
    addAction(commands.quit);
    // The commands chosen here are chosen on this face.
    connect(this, &QMenu::aboutToShow, this, [face, commands] {
        for (QAction* action : commands.onFace())
            ui::setCommandFace(action, face);
    });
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
    onTop_->setChecked(ticks.onTop);
    allWorkspaces_->setChecked(ticks.allWorkspaces);
    inTaskBar_->setChecked(ticks.inTaskBar);
    // Asked of the platform at each call rather than passed in Ticks, so a change made elsewhere
    // shows too.
    startAtLogin_->setChecked(platform::isAutostartOn());
    sizes_->setShown(ticks.size);
    opacities_->setShown(ticks.opacity);
    opacities_->menuAction()->setEnabled(ticks.opacityShown);
    // The empty text clears a reason left by an earlier call.
    opacities_->menuAction()->setToolTip(
        ticks.opacityShown ? QString()
                           : tr("不透明度は、コンポジットマネージャーが動いているデスクトップでだけ表示されます"));
}

} // namespace ui
