// The meeting planner as a person meets it: opened from a face's menu with a row per place the faces show, the
// grid's shading and overlap, the day buttons and the next overlap, a column chosen (by a click, or the keyboard)
// previewed on every face while the window is open, the copied text, an added place removed, a mark's hours set
// and remembered, the invitation written.
#include "GuiFixture.h"
#include "ui/ClockMenu.h"
#include "ui/MeetingPlanner.h"
#include "ui/PlannerWindow.h"
#include "ui/PreviewController.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

class PlannerTest : public QObject {
    Q_OBJECT

private slots:
    void gridShadesAndOverlaps_data();
    void gridShadesAndOverlaps();
    void dayButtons();
    void nextOverlap();
    void clickedColumnPreviewsOnEveryFace();
    void keyboardPath();
    void copiesTheChosenMoment();
    void removesAnAddedPlace();
    void setsAMarksHours();
    void savesTheInvitation();
};

Q_DECLARE_METATYPE(model::LocalState)

namespace {

// Faces showing the real places of marks (1 London, 3 Berlin, 5 Tokyo, 9 New York), at 07:00 UTC on Monday 8
// January 2024.
model::Settings facesOf(const QList<int>& marks)
{
    model::Settings settings;
    settings.faces.clear();
    for (const int mark : marks) {
        model::FaceSettings face;
        face.zone = mark;
        settings.faces.push_back(face);
    }
    return settings;
}

struct Planner {
    explicit Planner(const QList<int>& marks, const model::Settings& more = {})
        : settings(facesOf(marks)), fixture({}, model::ZoneMode::RealPlaces, [&] {
              model::Settings s = settings;
              s.plannerPlaces = more.plannerPlaces;
              return s;
          }())
    {
        fixture.setNow(2024, 1, 8, 7, 0, 0);
        fixture.program().show();
        fixture.tick();
        // From the first face's menu, as a person opens it.
        QAction* open = nullptr;
        for (QAction* item : fixture.clock().menu()->actions()) {
            if (item->objectName() == QLatin1String("meetingPlannerAction"))
                open = item;
        }
        if (!open)
            qFatal("no meetingPlannerAction in the face's menu");
        emit fixture.clock().menu()->aboutToShow(); // the command is chosen on this face
        open->trigger();
        window = fixture.program().meetingPlanner().window();
        grid = window->grid();
    }
    // The first row's time of each column in the overlap.
    QStringList overlapColumns() const
    {
        QStringList times;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->horizontalHeaderItem(c)->data(Qt::UserRole).toBool())
                times << grid->item(0, c)->text().section(QLatin1Char('\n'), -1);
        }
        return times;
    }
    model::LocalState stateAt(int row, int column) const
    {
        return static_cast<model::LocalState>(grid->item(row, column)->data(Qt::UserRole).toInt());
    }
    QStringList rowNames() const
    {
        QStringList names;
        for (int r = 0; r < grid->rowCount(); ++r)
            names << grid->verticalHeaderItem(r)->text();
        return names;
    }
    void click(int row, int column) const
    {
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    model::Settings settings;
    GuiFixture fixture;
    ui::PlannerWindow* window = nullptr;
    QTableWidget* grid = nullptr;
};

std::int64_t utcMs(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

void PlannerTest::gridShadesAndOverlaps_data()
{
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("overlap");
    QTest::addColumn<QString>("text");
    // Cells: row, column and the state shaded there.
    QTest::addColumn<QList<int>>("cellRows");
    QTest::addColumn<QList<int>>("cellColumns");
    QTest::addColumn<QList<int>>("cellStates");
    using S = model::LocalState;
    QTest::newRow("London, Berlin, New York")
        << QList<int>{1, 3, 9} << QStringList{"ロンドン", "ベルリン", "ニューヨーク"} << QDate(2024, 1, 8)
        << QStringList{"14", "15", "16"} << "重なる時間: 14:00–17:00 (3時間)" << QList<int>{0, 0, 0, 1, 1, 2, 2, 2}
        << QList<int>{9, 18, 5, 17, 8, 14, 13, 4}
        << QList<int>{int(S::Working), int(S::Awake),   int(S::Asleep), int(S::Awake),
                      int(S::Working), int(S::Working), int(S::Awake),  int(S::Asleep)};
    // Tokyo's Monday starts on Sunday in London and New York.
    QTest::newRow("Tokyo, London, New York")
        << QList<int>{5, 1, 9} << QStringList{"東京", "ロンドン", "ニューヨーク"} << QDate(2024, 1, 8) << QStringList{}
        << "重なる時間はありません" << QList<int>{0, 0, 1, 1, 2, 2} << QList<int>{9, 18, 3, 18, 3, 23}
        << QList<int>{int(S::Working), int(S::Awake), int(S::DayOff), int(S::Working), int(S::DayOff), int(S::Working)};
}

void PlannerTest::gridShadesAndOverlaps()
{
    QFETCH(QList<int>, marks);
    QFETCH(QStringList, names);
    QFETCH(QDate, date);
    QFETCH(QStringList, overlap);
    QFETCH(QString, text);
    QFETCH(QList<int>, cellRows);
    QFETCH(QList<int>, cellColumns);
    QFETCH(QList<int>, cellStates);
    Planner p(marks);
    QVERIFY(p.window->isVisible());
    QCOMPARE(p.window->windowTitle(), QStringLiteral("会議の時間を探す"));
    QCOMPARE(p.rowNames(), names);
    QCOMPARE(p.window->date(), date);
    QCOMPARE(p.grid->columnCount(), 24 + 1); // and the column of remove buttons
    QCOMPARE(p.overlapColumns(), overlap);
    QCOMPARE(p.window->overlapLabel()->text(), text);
    for (int i = 0; i < cellRows.size(); ++i)
        QCOMPARE(int(p.stateAt(cellRows[i], cellColumns[i])), cellStates[i]);
    // The first column tells every row's day; a row's day change is marked where it happens.
    for (int r = 0; r < p.grid->rowCount(); ++r) {
        QVERIFY2(p.grid->item(r, 0)->text().contains(QLatin1Char('\n')), qPrintable(p.grid->item(r, 0)->text()));
        int changes = 0;
        for (int c = 1; c < 24; ++c)
            changes += p.grid->item(r, c)->text().contains(QStringLiteral("月")) ? 1 : 0;
        QCOMPARE(changes, r == 0 ? 0 : 1);
    }
}

void PlannerTest::dayButtons()
{
    Planner p({1, 3, 9});
    auto* next = control<QPushButton>(*p.window, "nextDayButton");
    auto* previous = control<QPushButton>(*p.window, "previousDayButton");
    auto* today = control<QPushButton>(*p.window, "todayButton");
    auto* dateEdit = control<QDateEdit>(*p.window, "dateEdit");
    next->click();
    QCOMPARE(p.window->date(), QDate(2024, 1, 9));
    QCOMPARE(dateEdit->date(), QDate(2024, 1, 9));
    QCOMPARE(p.overlapColumns(), (QStringList{"14", "15", "16"}));
    // Saturday: nobody works.
    dateEdit->setDate(QDate(2024, 1, 13));
    QCOMPARE(p.window->date(), QDate(2024, 1, 13));
    QCOMPARE(p.overlapColumns(), QStringList());
    QCOMPARE(p.window->overlapLabel()->text(), QStringLiteral("重なる時間はありません"));
    QCOMPARE(p.stateAt(0, 12), model::LocalState::DayOff);
    previous->click();
    QCOMPARE(p.window->date(), QDate(2024, 1, 12));
    today->click();
    QCOMPARE(p.window->date(), QDate(2024, 1, 8));
    // New York changes to summer time on 10 March, Europe three weeks later: an hour more in common between.
    p.window->setDate(QDate(2024, 3, 11));
    QCOMPARE(p.overlapColumns(), (QStringList{"13", "14", "15", "16"}));
}

void PlannerTest::nextOverlap()
{
    {
        Planner p({1, 9});
        p.window->setDate(QDate(2024, 1, 12)); // Friday: overlap; Saturday and Sunday none
        p.window->setDate(QDate(2024, 1, 13));
        control<QPushButton>(*p.window, "nextOverlapButton")->click();
        QCOMPARE(p.window->date(), QDate(2024, 1, 15));
    }
    {
        // Tokyo and New York never share working hours.
        Planner p({5, 9});
        control<QPushButton>(*p.window, "nextOverlapButton")->click();
        QCOMPARE(p.window->date(), QDate(2024, 1, 8));
        QCOMPARE(p.window->overlapLabel()->text(), QStringLiteral("14 日以内に重なる日はありません"));
    }
}

void PlannerTest::clickedColumnPreviewsOnEveryFace()
{
    Planner p({5, 1, 9});
    // Tokyo 16:00 on Monday is 07:00 UTC.
    p.click(2, 16);
    const std::optional<std::int64_t> moment = utcMs(2024, 1, 8, 7, 0);
    QCOMPARE(p.window->chosenMoment(), moment);
    QCOMPARE(p.fixture.program().preview().previewedMoment(), moment);
    for (const ui::ClockFace* face : p.fixture.program().faces().faces())
        QCOMPARE(face->previewedMoment(), moment);
    // It holds while the planner is open, ten minutes on too ...
    QVERIFY(p.fixture.program().preview().isHeld());
    p.fixture.now += 10.0 / 1440.0;
    p.fixture.tick();
    QCOMPARE(p.fixture.program().preview().previewedMoment(), moment);
    // ... and goes once it closes.
    QTest::keyClick(p.grid, Qt::Key_Escape);
    QVERIFY(!p.window->isVisible());
    QVERIFY(!p.fixture.program().preview().previewedMoment());
    QVERIFY(!p.fixture.program().preview().isHeld());
    for (const ui::ClockFace* face : p.fixture.program().faces().faces())
        QVERIFY(!face->previewedMoment());
}

void PlannerTest::keyboardPath()
{
    Planner p({1, 3, 9});
    p.grid->setFocus();
    // The keyboard starts at the overlap's first column, 14:00 in London.
    QCOMPARE(p.grid->currentColumn(), 14);
    QTest::keyClick(p.grid, Qt::Key_Right);
    QTest::keyClick(p.grid, Qt::Key_Right);
    QTest::keyClick(p.grid, Qt::Key_Left);
    QVERIFY(!p.fixture.program().preview().previewedMoment()); // moving alone chooses nothing
    QTest::keyClick(p.grid, Qt::Key_Return);
    QCOMPARE(p.fixture.program().preview().previewedMoment(), std::optional<std::int64_t>(utcMs(2024, 1, 8, 15, 0)));
    QTest::keyClick(p.grid, Qt::Key_Escape);
    QVERIFY(!p.window->isVisible());
    QVERIFY(!p.fixture.program().preview().previewedMoment());
}

void PlannerTest::copiesTheChosenMoment()
{
    Planner p({5, 1, 9});
    p.click(0, 16);
    control<QPushButton>(*p.window, "copyButton")->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("1月8日(月) 16:00 東京\n1月8日(月) 07:00 ロンドン\n1月8日(月) 02:00 ニューヨーク"));
}

void PlannerTest::removesAnAddedPlace()
{
    model::Settings more;
    more.plannerPlaces = QStringList{QStringLiteral("Asia/Kolkata"), QStringLiteral("Europe/Paris")};
    Planner p({1, 9}, more);
    QCOMPARE(p.grid->rowCount(), 4);
    // India's half hour makes half-hour columns.
    QCOMPARE(p.grid->columnCount(), 48 + 1);
    const int removeColumn = p.grid->columnCount() - 1;
    QVERIFY(!p.grid->cellWidget(0, removeColumn)); // a face's place stays
    auto* remove = qobject_cast<QPushButton*>(p.grid->cellWidget(2, removeColumn));
    QVERIFY(remove);
    QVERIFY(!remove->accessibleName().isEmpty());
    remove->click();
    QCOMPARE(p.fixture.program().settings().plannerPlaces, QStringList{QStringLiteral("Europe/Paris")});
    QCOMPARE(p.grid->rowCount(), 3);
    QCOMPARE(p.grid->columnCount(), 24 + 1);
}

void PlannerTest::setsAMarksHours()
{
    Planner p({1, 9});
    p.grid->setCurrentCell(0, 10);
    auto* hours = control<QLineEdit>(*p.window, "hoursEdit");
    auto* days = control<QLineEdit>(*p.window, "daysEdit");
    QCOMPARE(hours->text(), QStringLiteral("09:00-18:00"));
    QCOMPARE(days->text(), QStringLiteral("mon-fri"));
    hours->setText(QStringLiteral("15:00-22:00"));
    days->setText(QStringLiteral("mon-sat"));
    QTest::keyClick(hours, Qt::Key_Return);
    const model::MarkSettings& london = p.fixture.program().settings().marks[0];
    QCOMPARE(london.workHours, std::optional(model::HoursOfDay{QTime(15, 0), QTime(22, 0)}));
    QCOMPARE(london.workDays, std::optional<model::WorkDays>(0x3f));
    // New York works 14:00 to 23:00 London time: they now share 15:00 to 22:00.
    QCOMPARE(p.window->overlapLabel()->text(), QStringLiteral("重なる時間: 15:00–22:00 (7時間)"));
    QCOMPARE(p.stateAt(0, 20), model::LocalState::Working);
}

void PlannerTest::savesTheInvitation()
{
    Planner p({5, 1, 9});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("meeting.ics"));
    QVERIFY(!p.window->saveInvitation(path, 0)); // nothing chosen yet
    p.click(0, 17);
    control<QLineEdit>(*p.window, "summaryEdit")->setText(QStringLiteral("定例"));
    control<QComboBox>(*p.window, "durationBox")->setCurrentIndex(3); // 2 hours
    QVERIFY(p.window->saveInvitation(path, utcMs(2024, 1, 8, 7, 0)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("DTSTART:20240108T080000Z\r\n"));
    QVERIFY(text.contains("DTEND:20240108T100000Z\r\n"));
    QVERIFY(text.contains(QStringLiteral("SUMMARY:定例\r\n").toUtf8()));
    QVERIFY(text.contains(QStringLiteral("1月8日(月) 17:00 東京").toUtf8()));
}

QTEST_MAIN(PlannerTest)
#include "PlannerTest.moc"
