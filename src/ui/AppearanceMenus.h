#pragma once
// The context menu's submenus for how a face looks: the skins (listed anew each time the submenu opens by the names
// they give themselves, each with an Alt key, the shown one ticked however it was chosen, and an item that opens the
// user's skins folder), and a list of percentages to choose one of (the
// face's size and its opacity). Like the context menu they only report what the user chose.
#include <QMenu>
#include <QString>

#include <vector>

class QActionGroup;

namespace ui {

class SkinMenu : public QMenu {
    Q_OBJECT

public:
    explicit SkinMenu(QWidget* parent);
    // The folder of the skin shown, ticked the next time the submenu opens.
    void setShownFolder(const QString& folder) { shown_ = folder; }

signals:
    void skinChosen(const QString& folder);
    void openSkinsFolderRequested();

private:
    void fill();
    QString shown_;
};

class PercentMenu : public QMenu {
    Q_OBJECT

public:
    PercentMenu(const QString& title, const char* objectName, const std::vector<int>& percents, QWidget* parent);
    // Ticks the percentage shown.
    void setShown(int percent);

signals:
    void chosen(int percent);

private:
    QActionGroup* group_;
};

} // namespace ui
