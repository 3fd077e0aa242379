// Alt keys in every language the program speaks: within one menu, and within one window, no two controls share the
// letter that Alt (or the bare key in an open menu) reaches them by; a shared one only cycles between them.
#include "GuiFixture.h"
#include "app/Translation.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockMenu.h"
#include "ui/PlacePicker.h"
#include "ui/ShowTimeWindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <map>

class MnemonicsTest : public QObject {
    Q_OBJECT

private slots:
    void eachKeyReachesOneControl_data();
    void eachKeyReachesOneControl();
};

namespace {

// The texts that share a key, "&Add / Alar&ms" style, one entry a key shared; texts that have none are left out.
QStringList sharedKeys(const QStringList& texts)
{
    std::map<int, QStringList> byKey;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key[0].key()] << text;
    }
    QStringList shared;
    for (const auto& [key, holders] : byKey) {
        if (holders.size() > 1)
            shared << holders.join(QStringLiteral(" / "));
    }
    return shared;
}

// The menu's items, and each submenu's on its own.
QStringList menuProblems(const QMenu& menu)
{
    QStringList texts;
    QStringList problems;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            problems << menuProblems(*action->menu());
    }
    for (const QString& shared : sharedKeys(texts))
        problems << menu.objectName() + QStringLiteral(": ") + shared;
    return problems;
}

// The buttons, boxes and labels with a buddy that the window shows.
QStringList windowProblems(const QWidget& window)
{
    QStringList texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window))
            texts << button->text();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && label->buddy())
            texts << label->text();
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(&window) && group->isCheckable())
            texts << group->title();
    }
    QStringList problems;
    for (const QString& shared : sharedKeys(texts))
        problems << window.objectName() + QStringLiteral(": ") + shared;
    return problems;
}

} // namespace

void MnemonicsTest::eachKeyReachesOneControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << QString();
    for (const QString& language : app::availableTranslations())
        QTest::newRow(qPrintable(language)) << language;
}

void MnemonicsTest::eachKeyReachesOneControl()
{
    QFETCH(QString, language);
    app::Translations translations(language);
    translations.install();
    GuiFixture f;
    app::ClockApplication& program = f.program();
    QStringList problems = menuProblems(*f.clock().menu());
    // Every item of the skins, sizes and opacities has a key of its own (the skins' as their names allow).
    for (const char* name : {"skinMenu", "sizeMenu", "opacityMenu"}) {
        QMenu* menu = subMenu(f.clock(), QLatin1String(name));
        QVERIFY(menu);
        emit menu->aboutToShow();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && QKeySequence::mnemonic(action->text()).isEmpty())
                problems << QLatin1String(name) + QStringLiteral(": no key in ") + action->text();
        }
    }
    program.alarms().openAlarms(&f.clock());
    problems << windowProblems(*program.alarms().alarmsWindow());
    program.countdown().openSettings(&f.clock());
    problems << windowProblems(*program.countdown().settingsDialog());
    program.places().openPlacePicker(1);
    problems << windowProblems(*program.places().placePicker());
    program.preview().openShowTime(&f.clock());
    problems << windowProblems(*program.preview().showTimeWindow());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(MnemonicsTest)
#include "MnemonicsTest.moc"
