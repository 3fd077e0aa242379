#pragma once
// The skin the faces show: which folder it is (the command line's, the one chosen last, or the started-in folder),
// reading it with its doubled sheets, watching its folder, the skins submenu every face's menu holds, and the skin
// remembered between starts.
#include "face/Skin.h"
#include "model/Settings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace ui {

class SkinMenu;
class SkinWatcher;

class SkinController : public QObject {
    Q_OBJECT

public:
    // Reads the skin at once: runSkin, the folder the command line chose (shown and remembered), else the remembered
    // skin where its folder is found, else the folder the program was started in. A picture that cannot be read is
    // reported and stops the reading there: loaded() is then false.
    SkinController(const std::optional<QString>& rememberedSkin, const std::optional<QString>& runSkin,
                   QObject* parent = nullptr);
    ~SkinController() override;

    const face::Skin& skin() const { return skin_; }
    bool loaded() const { return loaded_; }
    // The folder of the skin shown (absolute).
    const QString& folder() const { return folder_; }
    // The skins submenu, added to every face's menu.
    SkinMenu* menu() const { return menu_.get(); }
    // What watches the shown skin's folder: a sheet saved, added or removed there is read again (reload).
    SkinWatcher* watcher() const { return watcher_; }

    // Reads the skin in folder and shows it, and remembers it; a skin that cannot be read is reported as at start,
    // and the faces keep the skin they had. Returns whether it is shown.
    bool showSkin(const QString& folder);
    // Reads the shown skin again; a skin that cannot be read then is told in one line on stderr (skinProblem), and
    // the faces keep the pictures they show.
    void reload();

    void saveTo(model::Settings& settings) const;

signals:
    // Another skin was read, or the shown one read again: the faces show skin() from now on.
    void skinShown();
    // The shown skin changed and could not be read again: the line written on stderr.
    void skinProblem(const QString& line);
    // The skin remembered changed.
    void changed();

private:
    QString language_; // the subfolder of sheets for the language the program speaks
    QString folder_;
    std::optional<QString> remembered_;
    face::Skin skin_;
    bool loaded_ = false;
    SkinWatcher* watcher_;
    std::unique_ptr<SkinMenu> menu_;
};

} // namespace ui
