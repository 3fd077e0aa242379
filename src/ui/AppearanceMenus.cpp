#include "ui/AppearanceMenus.h"

#include "model/AccessKeys.h"
#include "platform/SkinSearch.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

#include <algorithm>

namespace ui {

namespace {

// The same folder however it is written.
QString sameFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

} // namespace

SkinMenu::SkinMenu(QWidget* parent) : QMenu(tr("スキン(&K)"), parent)
{
    setObjectName(QStringLiteral("skinMenu"));
    setToolTipsVisible(true);
    // The skins are looked for each time: a skin copied into the folder shows without a restart.
    connect(this, &QMenu::aboutToShow, this, &SkinMenu::fill);
    fill();
}

void SkinMenu::fill()
{
    clear();
    auto* group = new QActionGroup(this);
    const QString shown = sameFolder(shown_);
    std::vector<platform::Skin> skins = platform::findSkins();
    // A skin chosen by its path from none of the places searched is listed all the same, first, to be ticked.
    if (!shown_.isEmpty() && std::none_of(skins.begin(), skins.end(),
                                          [&](const platform::Skin& skin) { return sameFolder(skin.folder) == shown; }))
        skins.insert(skins.begin(), platform::skinIn(shown_, platform::Skin::Kind::Elsewhere));
    const QString openText = tr("スキンのフォルダーを開く(&O)");
    QStringList titles;
    for (const platform::Skin& skin : skins)
        titles << skin.title;
    titles = model::withAccessKeys(titles, model::accessKey(openText));
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const platform::Skin& skin = skins[i];
        QAction* action = addAction(titles[qsizetype(i)]);
        action->setObjectName(QStringLiteral("skinAction"));
        action->setData(skin.folder);
        action->setToolTip(skin.folder);
        action->setCheckable(true);
        action->setChecked(sameFolder(skin.folder) == shown);
        group->addAction(action);
        const QString folder = skin.folder;
        connect(action, &QAction::triggered, this, [this, folder] { emit skinChosen(folder); });
    }
    addSeparator();
    QAction* open = addAction(openText, this, &SkinMenu::openSkinsFolderRequested);
    open->setObjectName(QStringLiteral("openSkinsFolderAction"));
}

PercentMenu::PercentMenu(const QString& title, const char* objectName, const std::vector<int>& percents,
                         QWidget* parent)
    : QMenu(title, parent), group_(new QActionGroup(this))
{
    setObjectName(QLatin1String(objectName));
    for (int percent : percents) {
        // The first digit is the item's Alt key: it differs between the sizes, and between the opacities.
        QAction* action = addAction(tr("&%1 %").arg(percent));
        action->setObjectName(QStringLiteral("percent%1").arg(percent));
        action->setData(percent);
        action->setCheckable(true);
        group_->addAction(action);
        // triggered, not toggled: only the user's choice is reported.
        connect(action, &QAction::triggered, this, [this, percent] { emit chosen(percent); });
    }
}

void PercentMenu::setShown(int percent)
{
    for (QAction* action : group_->actions())
        action->setChecked(action->data().toInt() == percent);
}

} // namespace ui
