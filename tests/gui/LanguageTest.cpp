// The windows in each language the program speaks, chosen as the program chooses it from the user's languages:
// English, Japanese (the source texts) and the C locale (the source texts too). Every text the clock, the dialog,
// the message window, the menu and an error box show or tell assistive technology is in that language; under
// English no Japanese character is left. In every translation built in, no text is cut by its control, at 100 %
// and 200 % (a label's text neither beside nor above or below), and the dialog is laid out exactly as the Japanese
// one.
#include "GuiFixture.h"
#include "app/Translation.h"
#include "face/PictureErrors.h"
#include "model/DateTime.h"
#include "platform/ErrorReport.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockMenu.h"
#include "ui/ErrorBox.h"
#include "ui/PlacePicker.h"
#include "ui/RingWindow.h"
#include "ui/ShowTimeWindow.h"
#include "ui/widgets/DesignProperties.h"
#include "ui/widgets/Edges.h"
#include "ui/widgets/WindowShowing.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A character of Japanese writing: kana, kanji, CJK punctuation, full-width forms.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

QString accessibleText(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// One text the program shows, with where it is.
struct Shown {
    QString where;
    QString text;
};

// Every text a window shows or tells: its title, each control's text or caption, each line of a text area, and
// what each control tells assistive technology.
QList<Shown> textsOf(QWidget* window)
{
    QList<Shown> shown{{window->objectName() + QStringLiteral(" title"), window->windowTitle()}};
    QList<QWidget*> widgets{window};
    widgets << window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown << Shown{name, button->text()};
        if (auto* label = qobject_cast<ui::PlainLabel*>(w))
            shown << Shown{name, label->text()};
        if (auto* label = qobject_cast<QLabel*>(w))
            shown << Shown{name, label->text()};
        if (auto* panel = qobject_cast<ui::Panel*>(w))
            shown << Shown{name, panel->caption()};
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown << Shown{name, edit->text()} << Shown{name + QStringLiteral(" placeholder"), edit->placeholderText()};
        if (auto* area = qobject_cast<QPlainTextEdit*>(w))
            shown << Shown{name, area->toPlainText()};
        shown << Shown{name + QStringLiteral(" tool tip"), w->toolTip()}
              << Shown{name + QStringLiteral(" accessible name"), accessibleText(w, QAccessible::Name)}
              << Shown{name + QStringLiteral(" accessible description"), accessibleText(w, QAccessible::Description)};
    }
    return shown;
}

QList<Shown> textsOf(const QMenu& menu)
{
    QList<Shown> shown;
    for (const QAction* action : menu.actions())
        shown << Shown{action->objectName(), action->text()} << Shown{action->objectName(), action->toolTip()};
    return shown;
}

// The width text takes in font when the screen is scale times as dense (QT_SCALE_FACTOR=scale), in its pixels.
int advanceAt(const QFont& font, const QString& text, int scale)
{
    QFont scaled(font);
    if (font.pixelSize() > 0)
        scaled.setPixelSize(font.pixelSize() * scale);
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return QFontMetrics(scaled).horizontalAdvance(text);
}

// The room a control gives its one line of text, in its own pixels; 0 for a control with no such line.
int roomFor(QWidget* w)
{
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (qobject_cast<ui::PlainLabel*>(w))
        return w->width(); // the label grows to its text; the layout test holds it at its designed width
    if (auto* panel = qobject_cast<ui::Panel*>(w)) {
        const int bevels = (panel->bevelOuter() != ui::Panel::None) + (panel->bevelInner() != ui::Panel::None);
        return panel->width() - 2 * bevels;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The frame, then Qt's own two pixels on either side of the text.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                                           : 0;
        const QMargins margins = edit->textMargins();
        return edit->width() - 2 * frame - 4 - margins.left() - margins.right();
    }
    return 0;
}

QString textOf(QWidget* w)
{
    if (auto* button = qobject_cast<QPushButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<ui::PlainLabel*>(w))
        return label->text();
    if (auto* panel = qobject_cast<ui::Panel*>(w))
        return panel->caption();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

// Each line of one line's controls that does not fit, as "name: text (needs N of M pixels at S x)". The check boxes
// are bare boxes whose captions are labels of their own: their own texts are never shown.
QStringList cutTexts(QWidget* window, int scale)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString text = textOf(w);
        const int room = roomFor(w);
        if (text.isEmpty() || room <= 0)
            continue;
        const int needs = advanceAt(w->font(), text, scale);
        if (needs > room * scale)
            cut << QStringLiteral("%1: %2 (needs %3 of %4 pixels at %5 x)")
                       .arg(w->objectName(), text)
                       .arg(needs)
                       .arg(room * scale)
                       .arg(scale);
    }
    return cut;
}

// The rows and the columns of image that hold ink: a pixel at least a quarter of the way from background to pen.
QSize inkOf(const QImage& image, QRgb background, QRgb pen)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    const int full = distance(background, pen);
    QSet<int> rows;
    QSet<int> columns;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (4 * distance(image.pixel(x, y), background) >= full) {
                rows.insert(y);
                columns.insert(x);
            }
    return {int(columns.size()), int(rows.size())};
}

// Each plain label of window that does not show its text whole, as "name: text (N of M rows, N of M columns)": what
// the label shows against the text drawn in the same font and colour with room all round. One row may be lost: the
// IPA fonts' tallest letters reach a row above the ascent that Qt rounds their 13.2 pixels down to, and the Japanese
// design (停止中 in its 14 rows) shows them so.
QStringList labelsCut(QWidget* window)
{
    QStringList cut;
    for (ui::PlainLabel* label : window->findChildren<ui::PlainLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRgb background = ui::widgets::faceColour(label->palette()).rgb();
        const QColor pen = label->isEnabled() ? label->fontColor() : ui::widgets::grayText();
        const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QFontMetrics metrics(label->font());
        QImage whole(metrics.horizontalAdvance(label->text()) + 40, 4 * metrics.height(), QImage::Format_RGB32);
        whole.fill(background);
        {
            QPainter painter(&whole);
            painter.setFont(label->font());
            painter.setPen(pen);
            painter.drawText(QPoint(20, 2 * metrics.height()), label->text());
        }
        const QSize shownInk = inkOf(shown, background, pen.rgb());
        const QSize wholeInk = inkOf(whole, background, pen.rgb());
        if (shownInk.height() < wholeInk.height() - 1 || shownInk.width() < wholeInk.width())
            cut << QStringLiteral("%1: %2 (%3 of %4 rows, %5 of %6 columns)")
                       .arg(label->objectName(), label->text())
                       .arg(shownInk.height())
                       .arg(wholeInk.height())
                       .arg(shownInk.width())
                       .arg(wholeInk.width());
    }
    return cut;
}

// Where each named control of a window stands.
QMap<QString, QRect> layoutOf(QWidget* window)
{
    QMap<QString, QRect> layout;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            layout.insert(w->objectName(), w->geometry());
    return layout;
}

// The texts the test knows, in Japanese and in English: where, what, and each language's text.
struct Known {
    const char* window; // clock, dialog, message or menu
    const char* object; // empty for the window itself
    const char* what;   // text, title, name (accessible) or description (accessible)
    const char* japanese;
    const char* english;
};

const Known kKnown[] = {
    {"clock", "", "title", "ほしまるの世界時計 Ver2.1", "Hoshimaru's World Clock Ver2.1"},
    {"clock", "settingsButton", "name", "使用法と時計配置・簡易タイマーの設定を開く",
     "Open the usage, clock placement and quick timer settings"},
    {"clock", "settingsButton", "description", "簡易タイマー停止中", "Quick timer stopped"},
    {"dialog", "", "title", "使用法及び時計配置", "Usage and Clock Placement"},
    {"dialog", "fromNowLabel", "text", "今から", "In"},
    {"dialog", "hoursLabel", "text", "時間", "h"},
    {"dialog", "minutesLaterLabel", "text", "分後に", "min"},
    {"dialog", "alarmSoundLabel", "text", "アラーム音を鳴らす", "Sound the alarm"},
    {"dialog", "showMessageLabel", "text", "MSGを表示する", "Show message"},
    {"dialog", "messageLabel", "text", "MSG:", "MSG:"},
    {"dialog", "statusLabel", "text", "停止中", "Off"},
    {"dialog", "quitButton", "text", "時計終了", "Quit"},
    {"dialog", "okButton", "text", "ＯＫ", "OK"},
    {"dialog", "topLeftButton", "text", "左上", "\u2b09"},
    {"dialog", "topRightButton", "text", "右上", "\u2b08"},
    {"dialog", "bottomLeftButton", "text", "左下", "\u2b0b"},
    {"dialog", "bottomRightButton", "text", "右下", "\u2b0a"},
    {"dialog", "topLeftButton", "name", "左上", "Top left"},
    {"dialog", "topRightButton", "name", "右上", "Top right"},
    {"dialog", "bottomLeftButton", "name", "左下", "Bottom left"},
    {"dialog", "bottomRightButton", "name", "右下", "Bottom right"},
    {"dialog", "setButton", "text", "設定", "Set"},
    {"dialog", "countdownPanel", "text", "簡易タイマー", "Quick Timer"},
    {"dialog", "cornerPanel", "name", "時計配置", "Clock placement"},
    {"dialog", "messageEdit", "text", "じっちゃんの名にかけて時間だよ～！", "On my grandpa's name, it's time!"},
    {"dialog", "messageEdit", "name", "MSG", "Message"},
    {"dialog", "hoursEdit", "name", "時間", "Hours"},
    {"dialog", "minutesEdit", "name", "分後に", "Minutes"},
    {"dialog", "hoursDownButton", "name", "時間を減らす", "Fewer hours"},
    {"dialog", "hoursUpButton", "name", "時間を増やす", "More hours"},
    {"dialog", "minutesDownButton", "name", "分を減らす", "Fewer minutes"},
    {"dialog", "minutesUpButton", "name", "分を増やす", "More minutes"},
    {"dialog", "alarmSoundCheck", "name", "アラーム音を鳴らす", "Sound the alarm"},
    {"dialog", "showMessageCheck", "name", "MSGを表示する", "Show message"},
    {"dialog", "usageText", "name", "使用法", "Usage"},
    {"message", "", "title", "簡易タイマーからのメッセージ", "Message from the Quick Timer"},
    {"message", "messageText", "name", "メッセージ", "Message"},
    {"menu", "realPlacesAction", "text", "実際の時刻で表示(&R)", "Show &Real Local Times"},
    {"menu", "onTopAction", "text", "常に手前に表示(&T)", "Always on &Top"},
    {"menu", "allWorkspacesAction", "text", "すべてのワークスペースに表示(&W)", "Show on All &Workspaces"},
    {"menu", "inTaskBarAction", "text", "タスクバーに表示(&B)", "Show in Task &Bar"},
    {"menu", "startAtLoginAction", "text", "ログイン時に起動(&L)", "Start at &Login"},
    {"menu", "addFaceAction", "text", "時計を追加(&A)", "&Add a Clock"},
    {"menu", "closeFaceAction", "text", "この時計を閉じる(&C)", "&Close This Clock"},
    {"menu", "settingsAction", "text", "使用法及び時計配置...(&S)", "U&sage and Clock Placement..."},
    {"menu", "quitAction", "text", "時計終了(&Q)", "&Quit Clock"},
};

// The text a known entry names, as the windows of f show it now.
QString shownText(GuiFixture& f, const Known& k)
{
    QWidget* window = nullptr;
    const QString kind = QString::fromLatin1(k.window);
    if (kind == QLatin1String("menu")) {
        auto* action = menuAction(f.clock(), QString::fromLatin1(k.object));
        return action ? action->text() : QStringLiteral("<no action %1>").arg(QLatin1String(k.object));
    }
    if (kind == QLatin1String("clock"))
        window = &f.clock();
    else if (kind == QLatin1String("dialog"))
        window = &f.dialog();
    else
        window = &f.messageWindow();
    QWidget* w = *k.object ? window->findChild<QWidget*>(QString::fromLatin1(k.object)) : window;
    if (!w)
        return QStringLiteral("<no control %1>").arg(QLatin1String(k.object));
    const QString what = QString::fromLatin1(k.what);
    if (what == QLatin1String("title"))
        return w->windowTitle();
    if (what == QLatin1String("name"))
        return accessibleText(w, QAccessible::Name);
    if (what == QLatin1String("description"))
        return accessibleText(w, QAccessible::Description);
    return textOf(w);
}

// The program's translation chosen for a list of the user's languages, and installed, for the object's life.
class Speaking {
public:
    explicit Speaking(const QStringList& uiLanguages)
        : translations_(app::chosenTranslation(uiLanguages, app::availableTranslations()))
    {
        translations_.install();
    }
    bool english() const { return translations_.language() == QLatin1String("en") && translations_.loaded(); }
    bool translated() const { return translations_.loaded(); }

private:
    app::Translations translations_;
};

// Every translation built in, Japanese and the C locale: what a new language is checked in without a change here.
void addTranslationRows()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("translated");
    for (const QString& language : app::availableTranslations())
        QTest::newRow(qPrintable(language))
            << QStringList{QString(language).replace(QLatin1Char('_'), QLatin1Char('-'))} << true;
    QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << false;
    QTest::newRow("C") << QStringList{"C"} << false;
}

void addLanguageRows()
{
    QTest::addColumn<QStringList>("uiLanguages"); // as QLocale::uiLanguages() gives them for LANG
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << false;
    QTest::newRow("C") << QStringList{"C"} << false;
}

double moment(int year, int month, int day, int hour, int minute, int second)
{
    return model::encodeDateTime(year, month, day, hour, minute, second, 0);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void knownTexts_data() { addLanguageRows(); }
    void knownTexts();
    void noJapaneseLeftInEnglish_data() { addLanguageRows(); }
    void noJapaneseLeftInEnglish();
    void runningCountdown_data() { addLanguageRows(); }
    void runningCountdown();
    void nothingCut_data() { addTranslationRows(); }
    void nothingCut();
    void titlesWhole_data() { addTranslationRows(); }
    void titlesWhole();
    void laidOutAsJapanese_data() { addTranslationRows(); }
    void laidOutAsJapanese();
    void errorBox_data();
    void errorBox();
    void faceTold_data();
    void faceTold();
    void fontsOfTheLanguage_data();
    void fontsOfTheLanguage();
};

void LanguageTest::knownTexts()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    const Speaking speaking(uiLanguages);
    QCOMPARE(speaking.english(), english);
    GuiFixture f;
    f.tick();
    QStringList wrong;
    for (const Known& k : kKnown) {
        const QString expected = QString::fromUtf8(english ? k.english : k.japanese);
        const QString shown = shownText(f, k);
        if (shown != expected)
            wrong << QStringLiteral("%1 %2 %3: '%4', not '%5'")
                         .arg(QLatin1String(k.window), QLatin1String(k.object), QLatin1String(k.what), shown, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\n") + wrong.join(QLatin1Char('\n'))));
}

void LanguageTest::noJapaneseLeftInEnglish()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    const Speaking speaking(uiLanguages);
    GuiFixture f;
    f.tick();
    // The message window as the countdown shows it, with the dialog's message.
    f.messageWindow().showMessage(f.dialog().messageText());
    QList<Shown> shown =
        textsOf(&f.clock()) + textsOf(&f.dialog()) + textsOf(&f.messageWindow()) + textsOf(*f.clock().menu());
    QStringList japanese;
    for (const Shown& s : shown)
        if (kJapanese.match(s.text).hasMatch())
            japanese << s.where + QStringLiteral(": ") + s.text.left(60);
    if (english) {
        QVERIFY2(japanese.isEmpty(), qPrintable(QStringLiteral("\n") + japanese.join(QLatin1Char('\n'))));
    } else {
        // The same look finds the source texts: the titles, the usage, the labels.
        QVERIFY2(japanese.size() > 30, qPrintable(japanese.join(QLatin1Char('\n'))));
    }
    f.messageWindow().hide();
}

// A countdown set running: the dialog's status and the button's state in the language.
void LanguageTest::runningCountdown()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    const Speaking speaking(uiLanguages);
    GuiFixture f;
    const DialogControls c = f.controls();
    f.tick();
    c.hoursUpButton->click();
    c.alarmSoundCheck->setChecked(true);
    c.setButton->click();
    QVERIFY(f.countdown().armed());
    f.tick();
    QCOMPARE(c.statusLabel->text(), english ? QStringLiteral("On") : QStringLiteral("動作中"));
    QCOMPARE(accessibleText(&f.settingsButton(), QAccessible::Description),
             english ? QStringLiteral("Quick timer running") : QStringLiteral("簡易タイマー動作中"));
    const int room = roomFor(c.statusLabel);
    for (const int scale : {1, 2})
        QVERIFY2(advanceAt(c.statusLabel->font(), c.statusLabel->text(), scale) <= room * scale,
                 qPrintable(c.statusLabel->text()));
}

void LanguageTest::nothingCut()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, translated);
    const Speaking speaking(uiLanguages);
    QCOMPARE(speaking.translated(), translated);
    GuiFixture f;
    f.messageWindow().showMessage(f.dialog().messageText());
    for (const int scale : {1, 2}) {
        QStringList cut = cutTexts(&f.dialog(), scale) + cutTexts(&f.messageWindow(), scale);
        if (scale == 1)
            cut << labelsCut(&f.dialog());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
        // The usage text wraps at the width of its area; each of its lines fits that width whole, so that no line
        // is broken where its text does not break it.
        const QPlainTextEdit* usage = f.controls().usageText;
        const int room = usage->viewport()->width() - 2 * int(usage->document()->documentMargin());
        for (const QString& line : usage->toPlainText().split(QLatin1Char('\n')))
            QVERIFY2(advanceAt(usage->font(), line, scale) <= room * scale, qPrintable(line));
    }
    f.messageWindow().hide();
}

// Each window opens wide enough for its whole title beside the title bar's icon and boxes, a ringing window for a
// label of a few words too.
void LanguageTest::titlesWhole()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, translated);
    const Speaking speaking(uiLanguages);
    QCOMPARE(speaking.translated(), translated);
    GuiFixture f;
    app::ClockApplication& program = f.program();
    program.countdown().openSettings(&f.clock());
    program.alarms().openAlarms(&f.clock());
    program.places().openPlacePicker(1);
    program.preview().openShowTime(&f.clock());
    f.messageWindow().showMessage(f.dialog().messageText());
    // A ringing timer is titled with its label, here one of several words.
    program.alarms().clock().addTimer(1000, QStringLiteral("オーブンからケーキを出す"),
                                      model::millisecondsSince1970(f.now));
    f.now += 2.0 / 86'400.0;
    f.tick();
    QVERIFY(program.alarms().ringWindow() && program.alarms().ringWindow()->isVisible());
    QStringList narrow;
    for (QWidget* window : QList<QWidget*>{program.countdown().settingsDialog(), program.alarms().alarmsWindow(),
                                           program.places().placePicker(), program.preview().showTimeWindow(),
                                           &f.messageWindow(), program.alarms().ringWindow()}) {
        QVERIFY(window && window->isVisible());
        const int needs = window->fontMetrics().horizontalAdvance(window->windowTitle()) + ui::widgets::kTitleBarRoom;
        if (window->width() < needs)
            narrow << QStringLiteral("%1: %2 (%3 of %4 pixels)")
                          .arg(window->objectName(), window->windowTitle())
                          .arg(window->width())
                          .arg(needs);
    }
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QLatin1Char('\n'))));
}

// Where every control of the dialog and the message window stands, in each language as in Japanese: no label grew.
void LanguageTest::laidOutAsJapanese()
{
    QFETCH(QStringList, uiLanguages);
    QMap<QString, QRect> japaneseDialog;
    QMap<QString, QRect> japaneseMessage;
    {
        GuiFixture f;
        japaneseDialog = layoutOf(&f.dialog());
        japaneseMessage = layoutOf(&f.messageWindow());
        QCOMPARE(f.dialog().size(), QSize(448, 279));
    }
    QFETCH(bool, translated);
    const Speaking speaking(uiLanguages);
    QCOMPARE(speaking.translated(), translated);
    GuiFixture f;
    QVERIFY(japaneseDialog.size() > 20);
    QCOMPARE(layoutOf(&f.dialog()), japaneseDialog);
    QCOMPARE(layoutOf(&f.messageWindow()), japaneseMessage);
    QCOMPARE(f.dialog().size(), QSize(448, 279));
    QCOMPARE(f.messageWindow().size(), QSize(481, 47));
}

void LanguageTest::errorBox_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("error"); // 0 a picture file that cannot be opened, 1 an error of no known kind
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    const QStringList en{"en-US", "en-Latn-US", "en"};
    const QStringList ja{"ja-JP", "ja-Jpan-JP", "ja"};
    const QStringList c{"C"};
    QTest::newRow("en_US, file") << en << 0 << "World Clock"
                                 << "Cannot open file bd.bmp.";
    QTest::newRow("ja_JP, file") << ja << 0 << "世界時計"
                                 << "ﾌｧｲﾙ bd.bmp は開けません.";
    QTest::newRow("C, file") << c << 0 << "世界時計"
                             << "ﾌｧｲﾙ bd.bmp は開けません.";
    QTest::newRow("en_US, unknown") << en << 1 << "World Clock"
                                    << "Unknown error.";
    QTest::newRow("ja_JP, unknown") << ja << 1 << "世界時計"
                                    << "不明なエラー.";
}

// The box the program shows for an error that escaped a handler, read while it waits for its OK.
void LanguageTest::errorBox()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, error);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const Speaking speaking(uiLanguages);
    const platform::ErrorReporter previous = platform::setErrorReporter(&ui::showErrorBox); // the real message box
    QString shownCaption;
    QString shownText;
    QStringList buttons;
    QTimer reader;
    reader.setInterval(10);
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownCaption = box->windowTitle();
        shownText = box->text();
        for (const QAbstractButton* button : box->buttons())
            buttons << button->text();
        reader.stop();
        box->accept();
    });
    reader.start();
    platform::guarded([error] {
        if (error == 0)
            throw face::FileOpenError(QStringLiteral("bd.bmp"));
        throw 42;
    });
    platform::setErrorReporter(previous);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownText, text);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
}

void LanguageTest::faceTold_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("realPlaces");
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QStringList en{"en-US", "en-Latn-US", "en"};
    const QStringList c{"C"};
    // Local Monday 2024-01-01 05:00:30; zone 1 is nine hours behind, zone 5 local.
    const double newYear = moment(2024, 1, 1, 5, 0, 30);
    QTest::newRow("en_US, zone 1") << en << false << newYear << 1 << "E 2023/12/31 (Sun) 20:00"
                                   << "Time in zone E: Sunday, December 31, 2023, 20:00\nDay off";
    QTest::newRow("en_US, zone 5") << en << false << newYear << 5 << "J 2024/01/01 (Mon) 05:00"
                                   << "Time in zone J: Monday, January 1, 2024, 5:00\nAsleep";
    QTest::newRow("C, zone 5") << c << false << newYear << 5 << "Ｊ 2024/01/01(月) 05:00"
                               << "ゾーンＪの時刻 2024年1月1日月曜日 5時00分\n就寝中";
    // Real places at the UTC moment Monday 2024-07-15 13:05:30.
    const double july = moment(2024, 7, 15, 13, 5, 30);
    QTest::newRow("en_US, London")
        << en << true << july << 1 << "London 2024/07/15 (Mon) 14:05"
        << "Time in London (Europe/London): Monday, July 15, 2024, 14:05\nAt work (3 h 55 min left)";
    QTest::newRow("en_US, Los Angeles")
        << en << true << july << 8 << "Los Angeles 2024/07/15 (Mon) 06:05"
        << "Time in Los Angeles (America/Los_Angeles): Monday, July 15, 2024, 6:05\nAsleep";
    QTest::newRow("de, zone 5") << QStringList{"de-DE", "de-Latn-DE", "de"} << false << newYear << 5
                                << "J Mo., 01.01.2024 05:00"
                                << "Uhrzeit in Zone J: Montag, 1. Januar 2024, 5:00\nSchläft";
    QTest::newRow("zh_CN, zone 5") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << false << newYear << 5
                                   << "J 2024/01/01（周一）05:00"
                                   << "时区 J的时间：2024年1月1日星期一 5:00\n睡眠中";
    QTest::newRow("ko, Sydney") << QStringList{"ko-KR", "ko-Kore-KR", "ko"} << true << july << 6
                                << "시드니 2024. 07. 15. (월) 23:05"
                                << "시드니 (Australia/Sydney)의 시각: 2024년 7월 15일 월요일 23시 05분\n취침 중";
    QTest::newRow("C, Sydney") << c << true << july << 6 << "シドニー 2024/07/15(月) 23:05"
                               << "シドニー (Australia/Sydney) の時刻 2024年7月15日月曜日 23時05分\n就寝中";
}

// What assistive technology is told of the face.
void LanguageTest::faceTold()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, realPlaces);
    QFETCH(double, now);
    QFETCH(int, zone);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const Speaking speaking(uiLanguages);
    GuiFixture f({}, realPlaces ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets);
    f.now = now;
    f.clock().selectZoneAt(Qt::LeftButton, 5 + 16 * (zone - 1) + 8, 70);
    f.tick();
    QCOMPARE(accessibleText(&f.clock(), QAccessible::Name), name);
    QCOMPARE(accessibleText(&f.clock(), QAccessible::Description), description);
}

void LanguageTest::fontsOfTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: the Japanese source texts
    QTest::addColumn<QString>("sample");   // Han or Hangul as the language writes it
    QTest::addColumn<QString>("gothic");   // the font ＭＳ ゴシック's characters come from
    QTest::addColumn<QString>("pGothic");  // ＭＳ Ｐゴシック's
    QTest::addColumn<QString>("desktop");  // the desktop font's, for a language with a font of its own

    QTest::newRow("ja") << QString() << "時計"
                        << "IPAGothic"
                        << "IPAPGothic" << QString();
    QTest::newRow("en") << "en"
                        << "時計"
                        << "IPAGothic"
                        << "IPAPGothic" << QString();
    QTest::newRow("de") << "de"
                        << "時計"
                        << "IPAGothic"
                        << "IPAPGothic" << QString();
    // 时 and 钟 are not in the Japanese fonts: they came from whichever CJK font fontconfig found first.
    QTest::newRow("zh_CN") << "zh_CN"
                           << "时钟"
                           << "Noto Sans Mono CJK SC"
                           << "Noto Sans CJK SC"
                           << "Noto Sans CJK SC";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "時鐘"
                           << "Noto Sans Mono CJK TC"
                           << "Noto Sans CJK TC"
                           << "Noto Sans CJK TC";
    QTest::newRow("ko") << "ko"
                        << "시계"
                        << "Noto Sans Mono CJK KR"
                        << "Noto Sans CJK KR"
                        << "Noto Sans CJK KR";
}

// Which fonts a language's characters are drawn from: the dialog's two designed fonts and the desktop's, which the
// other windows and the menu use.
void LanguageTest::fontsOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, sample);
    QFETCH(QString, gothic);
    QFETCH(QString, pGothic);
    QFETCH(QString, desktop);
    app::Translations translations(language);
    QVERIFY(language.isEmpty() || translations.loaded());
    translations.install();
    GuiFixture f;
    // The families the sample's glyphs are drawn from, in a font like the control's.
    const auto drawnFrom = [&sample](const QFont& font) {
        QTextLayout layout(sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns())
            families << run.rawFont().familyName().toLower();
        families.removeDuplicates();
        return families.join(QLatin1Char('+'));
    };
    QCOMPARE(drawnFrom(f.controls().hoursLabel->font()), gothic.toLower());
    QCOMPARE(drawnFrom(f.controls().okButton->font()), pGothic.toLower());
    QCOMPARE(drawnFrom(f.messageWindow().font()), pGothic.toLower());
    if (!desktop.isEmpty()) {
        f.program().alarms().openAlarms(&f.clock());
        QCOMPARE(drawnFrom(f.program().alarms().alarmsWindow()->font()), desktop.toLower());
        QCOMPARE(drawnFrom(f.clock().menu()->font()), desktop.toLower());
    }
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
