// The place picker with the cities, as a user meets it in Japanese and in English: the first row for a city typed
// by its name, its name in Japanese, a former or English name, without accents; one row that says nothing was found;
// every cell's text whole at the window's default size; the title naming the mark; and the name a city brings,
// which gives way to one's own and goes with the city; the working hours of a mark stay with it.
#include "GuiFixture.h"
#include "app/Translation.h"
#include "model/WorkHours.h"
#include "ui/ClockMenu.h"
#include "ui/PlacePicker.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

class CityPickerTest : public QObject {
    Q_OBJECT

private slots:
    void firstRowForACity_data();
    void firstRowForACity();
    void nothingFoundSaysSo_data();
    void nothingFoundSaysSo();
    void noCellIsCut_data();
    void noCellIsCut();
    void cityBringsItsNameUnlessOneIsTyped();
    void choosingAPlaceKeepsTheWorkingHours();
};

namespace {

// The program's translation for language ("en"; empty for the Japanese source texts), installed for its life.
std::unique_ptr<app::Translations> speaking(const QString& language)
{
    auto translations = std::make_unique<app::Translations>(language);
    translations->install();
    return translations;
}

void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

ui::PlacePicker& openPicker(GuiFixture& f, int mark)
{
    f.clock().openMenu({5 + 16 * (mark - 1) + 8, 70});
    f.clock().menu()->close();
    menuAction(f.clock(), QStringLiteral("placeAction"))->trigger();
    ui::PlacePicker* picker = f.program().places().placePicker();
    if (!picker)
        qFatal("no place picker");
    return *picker;
}

QTableView& table(const ui::PlacePicker& picker)
{
    return *control<QTableView>(picker, "placeList");
}

QString cell(const ui::PlacePicker& picker, int row, int column)
{
    return table(picker).model()->index(row, column).data().toString();
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
}

} // namespace

void CityPickerTest::firstRowForACity_data()
{
    addLanguages();
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");

    const struct {
        const char* typed;
        const char* japanese[2];
        const char* english[2];
    } cases[] = {
        {"Mumbai", {"ムンバイ", "インド"}, {"Mumbai", "India"}},
        {"ムンバイ", {"ムンバイ", "インド"}, {"Mumbai", "India"}},
        {"Bombay", {"ムンバイ", "インド"}, {"Mumbai", "India"}},
        {"bangalore", {"バンガロール", "インド"}, {"Bengaluru", "India"}},
        {"sao paulo", {"サンパウロ", "ブラジル"}, {"São Paulo", "Brazil"}},
        {"Osaka", {"大阪市", "日本"}, {"Osaka", "Japan"}},
    };
    for (const auto& c : cases) {
        QTest::addRow("%s, Japanese", c.typed)
            << "" << QString::fromUtf8(c.typed) << QString::fromUtf8(c.japanese[0]) << QString::fromUtf8(c.japanese[1]);
        QTest::addRow("%s, English", c.typed)
            << "en" << QString::fromUtf8(c.typed) << QString::fromUtf8(c.english[0]) << QString::fromUtf8(c.english[1]);
    }
}

void CityPickerTest::firstRowForACity()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, city);
    QFETCH(QString, country);
    const auto translations = speaking(language);
    GuiFixture f;
    ui::PlacePicker& picker = openPicker(f, 1);
    type(control<QLineEdit>(picker, "searchEdit"), typed);
    QCOMPARE(cell(picker, 0, 0), city);
    QCOMPARE(cell(picker, 0, 1), country);
    // The first row stands highlighted, for Return.
    QCOMPARE(table(picker).currentIndex().row(), 0);
}

void CityPickerTest::nothingFoundSaysSo_data()
{
    addLanguages();
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << ""
                              << "見つかりません。国名や +5:30 でも探せます";
    QTest::newRow("English") << "en"
                             << "Nothing found. Try a country, or an offset such as +5:30";
}

void CityPickerTest::nothingFoundSaysSo()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    const auto translations = speaking(language);
    GuiFixture f;
    ui::PlacePicker& picker = openPicker(f, 1);
    auto* search = control<QLineEdit>(picker, "searchEdit");
    type(search, QStringLiteral("xqzzq"));
    QCOMPARE(table(picker).model()->rowCount(), 1);
    QCOMPARE(cell(picker, 0, 0), text);
    // The row spans the table and cannot be taken: Return changes nothing and leaves the window open.
    QCOMPARE(table(picker).columnSpan(0, 0), table(picker).model()->columnCount());
    QVERIFY(!(table(picker).model()->flags(table(picker).model()->index(0, 0)) & Qt::ItemIsSelectable));
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(picker.isVisible());
    QTest::keyClick(control<QTableView>(picker, "placeList"), Qt::Key_Return);
    QVERIFY(picker.isVisible());
    QCOMPARE(f.program().settings().marks[0], model::MarkSettings{});
    // Its text is whole in the window.
    const QFontMetrics metrics = table(picker).fontMetrics();
    QVERIFY(metrics.horizontalAdvance(text) < table(picker).viewport()->width());
}

void CityPickerTest::noCellIsCut_data()
{
    addLanguages();
    QTest::addColumn<QString>("typed");
    for (const char* typed : {"", "Portland", "インディアナ", "India", "Kiritimati", "+5:45"}) {
        QTest::addRow("%s, Japanese", typed) << "" << QString::fromUtf8(typed);
        QTest::addRow("%s, English", typed) << "en" << QString::fromUtf8(typed);
    }
}

void CityPickerTest::noCellIsCut()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    const auto translations = speaking(language);
    GuiFixture f;
    f.setNow(2024, 1, 7, 23, 30, 0);
    ui::PlacePicker& picker = openPicker(f, 1);
    type(control<QLineEdit>(picker, "searchEdit"), typed);
    QTableView& view = table(picker);
    QVERIFY(view.model()->rowCount() > 0);
    const QFontMetrics metrics = view.fontMetrics();
    const QFontMetrics headerMetrics = view.horizontalHeader()->fontMetrics();
    // Every row in sight and every header: its text fits its column.
    const int firstRow = view.rowAt(0);
    int lastRow = view.rowAt(view.viewport()->height() - 1);
    if (lastRow < 0)
        lastRow = view.model()->rowCount() - 1;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        const QString header = view.model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(headerMetrics.horizontalAdvance(header) < view.columnWidth(column), qPrintable(header));
        for (int row = firstRow; row <= lastRow; ++row) {
            const QString text = cell(picker, row, column);
            QVERIFY2(metrics.horizontalAdvance(text) < view.columnWidth(column),
                     qPrintable(QStringLiteral("row %1, column %2: %3 in %4 pixels")
                                    .arg(row)
                                    .arg(column)
                                    .arg(text)
                                    .arg(view.columnWidth(column))));
        }
    }
    // No column stands beyond the window's width: the table needs no sideways scrolling.
    QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
}

void CityPickerTest::cityBringsItsNameUnlessOneIsTyped()
{
    GuiFixture f;
    ui::PlacePicker& picker = openPicker(f, 2);
    auto* search = control<QLineEdit>(picker, "searchEdit");
    auto* name = control<QLineEdit>(picker, "nameEdit");
    type(search, QStringLiteral("Bombay"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.program().settings().marks[1],
             (model::MarkSettings{QStringLiteral("Asia/Kolkata"), QStringLiteral("ムンバイ"), QStringLiteral("IN")}));

    // Opened again: the city stands highlighted, its name in the name field's place, not as one's own.
    openPicker(f, 2);
    QCOMPARE(cell(picker, table(picker).currentIndex().row(), 0), QStringLiteral("ムンバイ"));
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->placeholderText(), QStringLiteral("ムンバイ"));
    // OK as it stands keeps the city and its name.
    control<QPushButton>(picker, "okButton")->click();
    QCOMPARE(f.program().settings().marks[1].name, QStringLiteral("ムンバイ"));
    QCOMPARE(f.program().settings().marks[1].country, QStringLiteral("IN"));

    // Another city brings its own name.
    openPicker(f, 2);
    type(search, QStringLiteral("Osaka"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.program().settings().marks[1],
             (model::MarkSettings{QStringLiteral("Asia/Tokyo"), QStringLiteral("大阪市"), QStringLiteral("JP")}));

    // A name of one's own wins over the city's, and stays one's own when opened again.
    openPicker(f, 2);
    type(name, QStringLiteral("支社"));
    type(search, QStringLiteral("Hanoi"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.program().settings().marks[1],
             (model::MarkSettings{QStringLiteral("Asia/Bangkok"), QStringLiteral("支社"), QStringLiteral("VN")}));
    openPicker(f, 2);
    QCOMPARE(name->text(), QStringLiteral("支社"));

    // A zone, not a city: no country, and the city's name goes with the city.
    name->clear();
    type(search, QStringLiteral("Asia/Tokyo"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.program().settings().marks[1],
             (model::MarkSettings{QStringLiteral("Asia/Tokyo"), QString(), QString()}));
}

void CityPickerTest::choosingAPlaceKeepsTheWorkingHours()
{
    model::Settings remembered;
    remembered.marks[2].place = QStringLiteral("Europe/Berlin");
    remembered.marks[2].workHours = model::HoursOfDay{QTime(8, 0), QTime(16, 30)};
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    ui::PlacePicker& picker = openPicker(f, 3);
    type(control<QLineEdit>(picker, "searchEdit"), QStringLiteral("Osaka"));
    QTest::keyClick(control<QLineEdit>(picker, "searchEdit"), Qt::Key_Return);
    const model::MarkSettings& mark = f.program().settings().marks[2];
    QCOMPARE(mark.place, QStringLiteral("Asia/Tokyo"));
    QCOMPARE(mark.workHours, remembered.marks[2].workHours);
}

QTEST_MAIN(CityPickerTest)
#include "CityPickerTest.moc"
