// Every window the clock opens besides its fixed dialog (the alarms and timers, the place picker, Show a Time, the
// meeting planner, a ringing timer, the message window) and its menu with the submenus, laid out offscreen in each
// language the program speaks: no label, button or box is given less room than its text asks for (its size hint), no
// two controls of one layout overlap, and every menu item is as wide as its text.
#include "GuiFixture.h"
#include "app/Translation.h"
#include "model/DateTime.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockMenu.h"
#include "ui/MeetingPlanner.h"
#include "ui/PlacePicker.h"
#include "ui/PlannerWindow.h"
#include "ui/RingWindow.h"
#include "ui/ShowTimeWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTest>

namespace {

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Each visible label, button, combo box and group box of window whose room is smaller than its size hint asks, as "name
// 'text': WxH of WxH"; a word-wrapped label asks for the height its width needs.
QStringList cramped(QWidget* window)
{
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString text;
        QSize wanted = w->sizeHint();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (label->wordWrap())
                wanted = QSize(0, label->heightForWidth(label->width()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // A box offers its items: as wide as one that fits the longest of them.
            QComboBox fitting;
            fitting.setFont(combo->font());
            fitting.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            for (int i = 0; i < combo->count(); ++i)
                fitting.addItem(combo->itemIcon(i), combo->itemText(i));
            text = combo->currentText();
            wanted = QSize(fitting.sizeHint().width(), 0);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            wanted = w->minimumSizeHint();
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (w->width() < wanted.width() || w->height() < wanted.height())
            found << QStringLiteral("%1 '%2': %3x%4 of %5x%6")
                         .arg(nameOf(w), text)
                         .arg(w->width())
                         .arg(w->height())
                         .arg(wanted.width())
                         .arg(wanted.height());
    }
    return found;
}

// Controls of one layout whose rectangles overlap, as "a / b".
QStringList overlapping(QWidget* window)
{
    QStringList found;
    QList<QLayout*> layouts = window->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        QList<QWidget*> placed;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* w = layout->itemAt(i)->widget();
            if (w && w->isVisibleTo(window))
                placed << w;
        }
        for (qsizetype i = 0; i < placed.size(); ++i)
            for (qsizetype j = i + 1; j < placed.size(); ++j)
                if (placed[i]->geometry().intersects(placed[j]->geometry()))
                    found << nameOf(placed[i]) + QStringLiteral(" / ") + nameOf(placed[j]);
    }
    return found;
}

// Items of menu and of its submenus narrower than their text (mnemonic marks taken out), as "menu: text".
QStringList narrowItems(QMenu& menu)
{
    QStringList found;
    menu.ensurePolished();
    menu.adjustSize(); // lays the items out, as showing the menu does
    const QFontMetrics metrics(menu.font());
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) // hidden: closing the only face, back to now at now
            continue;
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        if (menu.actionGeometry(action).width() < metrics.horizontalAdvance(text))
            found << menu.objectName() + QStringLiteral(": ") + text;
        if (action->menu())
            found << narrowItems(*action->menu());
    }
    if (menu.width() > menu.screen()->availableGeometry().width())
        found << menu.objectName() + QStringLiteral(": wider than the screen");
    return found;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowsGiveEveryTextItsRoom_data();
    void windowsGiveEveryTextItsRoom();
};

void LayoutTest::windowsGiveEveryTextItsRoom_data()
{
    QTest::addColumn<QString>("language"); // empty: the Japanese source texts
    QTest::newRow("ja") << QString();
    for (const QString& language : app::availableTranslations())
        QTest::newRow(qPrintable(language)) << language;
}

void LayoutTest::windowsGiveEveryTextItsRoom()
{
    QFETCH(QString, language);
    app::Translations translations(language);
    QVERIFY(language.isEmpty() || translations.loaded());
    translations.install();
    GuiFixture f;
    app::ClockApplication& program = f.program();
    program.alarms().openAlarms(&f.clock());
    program.places().openPlacePicker(1);
    program.preview().openShowTime(&f.clock());
    program.meetingPlanner().open(&f.clock());
    f.messageWindow().showMessage(f.dialog().messageText());
    // Two ring at once: a row each, and Stop All.
    program.alarms().clock().addTimer(1000, QStringLiteral("オーブンからケーキを出す"),
                                      model::millisecondsSince1970(f.now));
    program.alarms().clock().addTimer(1000, QStringLiteral("お茶"), model::millisecondsSince1970(f.now));
    f.now += 2.0 / 86'400.0;
    f.tick();
    QVERIFY(program.alarms().ringWindow() && program.alarms().ringWindow()->isVisible());

    QStringList problems;
    const QList<QWidget*> windows{program.alarms().alarmsWindow(),    program.places().placePicker(),
                                  program.preview().showTimeWindow(), program.meetingPlanner().window(),
                                  program.alarms().ringWindow(),      &f.messageWindow()};
    for (QWidget* window : windows) {
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const QString& p : cramped(window) + overlapping(window))
            problems << nameOf(window) + QStringLiteral(": ") + p;
    }
    problems << narrowItems(*f.clock().menu());
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n") + problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
