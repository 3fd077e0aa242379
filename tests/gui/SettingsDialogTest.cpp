// The usage and timer dialog: every control as laid out, the usage text, the drawing of the small controls, and
// how the dialog shows, hides, takes keys and places the clock.
#include "GuiFixture.h"
#include "platform/Screen.h"
#include "ui/widgets/Bevel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {

// Drives the settings dialog through a GuiFixture and checks its look against fixed numbers and
// its behaviour through simulated clicks and keys. The constants and helpers at the top serve the
// table-driven layout test, which finds each control by object name and compares place, text,
// font, colour and enabled state. The drawing tests grab widgets into images and examine single
// pixels. The remaining tests show the dialog, act on it, and look at whether it is hidden, where
// the clock went and whether the countdown's setup survived. Those that depend on keyboard focus
// wait for the window to become active first.
const QStringList kUsageLines = {
    QStringLiteral("      ［ほしまるの世界時計の使用法］"),
    QString(),
    QStringLiteral("１．時計の操作"),
    QStringLiteral("\u3000 時計の下方にあるＥ,Ｓ,Ｇ,Ｓ,Ｊ,Ａ,Ｈ,Ｗ,Ｅの印を"),
    QStringLiteral(" マウスで左クリックすることにより対応 した各国の標準"),
    QStringLiteral(" 時が表示されます。"),
    QStringLiteral("\u3000 インターネットの利用を主目的に作りましたので選択"),
    QStringLiteral(" 地域に偏りがあるのはご容赦下さい。"),
    QString(),
    QStringLiteral("２．時計の配置"),
    QStringLiteral("\u3000 この下にある４つのボタンを押下することにより上下"),
    QStringLiteral(" 左右の隅に時計を配置できます。"),
    QStringLiteral("\u3000 好みの位置に配置したい場合は時計の上をマウスの"),
    QStringLiteral(" 左ボタンでダブルクリックしてタイトルバーを表示させ、"),
    QStringLiteral(" タイトルバーをドラッグして下さい。"),
    QStringLiteral("\u3000 再度、時計の上をダブルクリックすることによりタイ"),
    QStringLiteral(" トルバーは隠れます。"),
    QString(),
    QStringLiteral("３．簡易タイマーの設定"),
    QStringLiteral(" \u3000希望の時間と分を選択して下さい。"),
    QStringLiteral(" \u3000「アラームを鳴らす」と「ＭＳＧを表示する」の該当"),
    QStringLiteral(" ボックスをマウスでクリックして下さい。"),
    QStringLiteral(" \u3000設定ボタンを押下した時点からタイマーが動作します。"),
    QStringLiteral(" \u3000タイマーが\uFF9E動作中の時は、時計の右下にある環境設定"),
    QStringLiteral(" ボタンの中央が黒くなります。"),
    QStringLiteral(" \u3000「ＭＳＧを表示する」を選択した場合、ＭＳＧ欄に"),
    QStringLiteral(" 表示させたいメッセージを入力できます。"),
    QString(),
    QStringLiteral("４．その他"),
    QStringLiteral("\u3000 この世界時計は各国のサマータイム等の生活時間は"),
    QStringLiteral(" 考慮しておりません。"),
    QStringLiteral("\u3000 個人の責任において注意してご使用下さい。"),
};

const QString kGothic = QStringLiteral("IPAGothic");   // stands in for "ＭＳ ゴシック"
const QString kPGothic = QStringLiteral("IPAPGothic"); // stands in for "ＭＳ Ｐゴシック"

// The kinds of control keep their text under different property names, so the names are tried in
// order and the first one the widget has wins. A widget with none of them gives an empty string,
// which equals the null string used in the layout rows.
QString textOf(const QWidget* w)
{
    for (const char* name : {"text", "caption", "plainText"}) {
        const QVariant v = w->property(name);
        if (v.isValid())
            return v.toString();
    }
    return {};
}

// Uses the widget's own fontColor property if it has one, and otherwise the palette. The palette
// is read in its Active group whatever the widget's state, so the disabled setButton is still
// expected to be black in the layout table.
QColor fontColourOf(const QWidget* w)
{
    const QVariant own = w->property("fontColor");
    // Edits, push buttons and the usage text are judged by their palette even if they carry a
    // fontColor property.
    if (own.isValid() && !w->inherits("QLineEdit") && !w->inherits("QPushButton") && !w->inherits("QPlainTextEdit"))
        return own.value<QColor>();
    const QPalette::ColorRole role = w->inherits("QPushButton") ? QPalette::ButtonText : QPalette::Text;
    return w->palette().color(QPalette::Active, role);
}

// Goes by the class name in the meta-object, namespace included, so renaming or moving the class
// would silently send labels down the exact-geometry branch of layout().
bool isLabel(const QWidget* w)
{
    return w->inherits("ui::PlainLabel");
}

} // namespace

// The tests share no members, and those that need a program build a new GuiFixture, so none relies
// on what an earlier one left behind.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void layout_data();
    void layout();
    void usageText();
    void tabOrder();
    void arrowPictures_data();
    void arrowPictures();
    void bevelFillsNothing();
    void panelDrawing();
    void labelsOpaqueAndGreyed();
    void showingCentresOnceAndKeepsPlace();
    void showingWhileShownDoesNothing();
    void focusFirstOkThenRestored();
    void keys();
    void escapeCloses_data();
    void escapeCloses();
    void closeBoxOnlyHides();
    void cornerPlacement_data();
    void cornerPlacement();
    void okHides();
    void quitEndsTheProgram();
};

void SettingsDialogTest::window()
{
    GuiFixture f;
    // Nothing of the dialog is shown (or even made) until the settings button asks for it.
    QVERIFY(!f.program().countdown().settingsDialog());
    // Asking the fixture for the dialog brings it into being, so the check that it does not exist
    // yet has to stand before this line.
    ui::SettingsDialog* d = &f.dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("使用法及び時計配置"));
    QVERIFY(d->isWindow());
    QCOMPARE(d->parentWidget(), nullptr);
    const Qt::WindowFlags flags = d->windowFlags();
    // An ordinary top-level window: a dialog type would be tied to the clock and kept above it.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(d->minimumSize(), QSize(448, 279)); // fixed: cannot be resized
    QCOMPARE(d->maximumSize(), QSize(448, 279));
    QCOMPARE(d->size(), QSize(448, 279));
    QCOMPARE(d->windowModality(), Qt::NonModal);
    // The dialog's surface is the button face (a point of the client area that no control covers).
    const QImage image = d->grab().toImage();
    QCOMPARE(image.pixelColor(4, 220), d->palette().color(QPalette::Active, QPalette::Button));
    // QFontInfo names the font really in use after substitution, while font() gives just the one
    // asked for. A missing font is therefore caught here.
    QCOMPARE(QFontInfo(d->font()).family(), kPGothic);
    QCOMPARE(d->font().pixelSize(), 12);
}

// One row per control. An empty family switches off the font checks and an invalid colour the
// colour check, so bevels and arrow buttons are compared by place, text and state alone.
void SettingsDialogTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: not checked
    QTest::addColumn<bool>("enabled");

    const QColor black(0, 0, 0);
    const QColor gray(128, 128, 128);
    const QColor white(255, 255, 255);
    const QString none;
    // Rectangles are x, y, width, height relative to the named parent, not to the dialog.
    auto row = [&](const char* name, const char* parent, QRect g, const QString& text, const QString& family, int px,
                   bool bold, QColor colour, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << g << text << family << px
                            << bold << colour << enabled;
    };
    row("countdownBevel", "SettingsDialog", {120, 135, 321, 138}, none, none, 0, false, {}, true);
    row("fromNowLabel", "SettingsDialog", {130, 182, 49, 15}, "今から", kGothic, 15, true, black, true);
    row("hoursLabel", "SettingsDialog", {226, 182, 33, 15}, "時間", kGothic, 15, true, black, true);
    row("minutesLaterLabel", "SettingsDialog", {316, 182, 49, 15}, "分後に", kGothic, 15, true, black, true);
    row("hoursDownButton", "SettingsDialog", {185, 181, 10, 17}, none, none, 0, false, {}, true);
    row("hoursUpButton", "SettingsDialog", {213, 181, 10, 17}, none, none, 0, false, {}, true);
    row("minutesDownButton", "SettingsDialog", {265, 181, 10, 17}, none, none, 0, false, {}, true);
    row("minutesUpButton", "SettingsDialog", {302, 181, 10, 17}, none, none, 0, false, {}, true);
    // Disabled at first because neither box is ticked yet; ticking the alarm box enables this
    // label, as labelsOpaqueAndGreyed shows.
    row("alarmSoundLabel", "SettingsDialog", {240, 202, 145, 15}, "アラーム音を鳴らす", kGothic, 15, true, black,
        false);
    row("showMessageLabel", "SettingsDialog", {240, 220, 108, 15}, "MSGを表示する", kGothic, 15, true, black, false);
    row("messageLabel", "SettingsDialog", {188, 244, 29, 12}, "MSG:", kGothic, 12, true, black, false);
    row("statusLabel", "SettingsDialog", {324, 145, 43, 13}, "停止中", kGothic, 13, true, gray, true);
    row("statusBevel", "SettingsDialog", {322, 142, 50, 20}, none, none, 0, false, {}, true);
    row("usageText", "SettingsDialog", {8, 0, 433, 129}, kUsageLines.join(u'\n'), kGothic, 15, false, black, true);
    row("quitButton", "SettingsDialog", {30, 217, 60, 24}, "時計終了", kPGothic, 12, true, black, true);
    row("okButton", "SettingsDialog", {30, 248, 60, 24}, "ＯＫ", kPGothic, 12, true, black, true);
    row("cornerPanel", "SettingsDialog", {8, 136, 105, 73}, "", kPGothic, 12, false, {}, true);
    row("topLeftButton", "cornerPanel", {8, 8, 41, 25}, "左上", kGothic, 13, true, black, true);
    row("topRightButton", "cornerPanel", {56, 8, 41, 25}, "右上", kGothic, 13, true, black, true);
    row("bottomLeftButton", "cornerPanel", {8, 40, 41, 25}, "左下", kGothic, 13, true, black, true);
    // Within the dialog this button is at (64, 176), the panel's (8, 136) added. It leaves 8
    // pixels to the panel's right and bottom edges, matching the margin at the top left: 105 - 56
    // - 41 and 73 - 40 - 25.
    row("bottomRightButton", "cornerPanel", {56, 40, 41, 25}, "右下", kGothic, 13, true, black, true);
    row("countdownPanel", "SettingsDialog", {125, 140, 121, 28}, "簡易タイマー", kGothic, 16, true, white, true);
    row("hoursEdit", "SettingsDialog", {196, 180, 16, 18}, "0", kGothic, 15, true, black, true);
    row("minutesEdit", "SettingsDialog", {276, 180, 25, 18}, "00", kGothic, 15, true, black, true);
    // The boxes' own captions are never seen: each box is only as wide as its square.
    row("alarmSoundCheck", "SettingsDialog", {216, 202, 17, 17}, "CheckBox1", kPGothic, 12, false, {}, true);
    row("showMessageCheck", "SettingsDialog", {216, 220, 17, 17}, "CheckBox2", kPGothic, 12, false, {}, true);
    row("messageEdit", "SettingsDialog", {216, 240, 217, 20}, "じっちゃんの名にかけて時間だよ～！", kPGothic, 12, false,
        {}, false);
    // Disabled until there is something to set: the Escape and close box tests find it enabled
    // after ticking the alarm box.
    row("setButton", "SettingsDialog", {382, 142, 50, 20}, "設定", kGothic, 13, true, black, false);
}

void SettingsDialogTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, enabled);

    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    // isVisible() is true only when the window holding the control is shown too, so the dialog
    // must be shown before the checks.
    d->showDialog();
    // The search goes through all levels, so the buttons inside cornerPanel are found from the
    // dialog as well. The next comparison then makes sure the control sits under the right parent.
    const auto* w = d->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QVERIFY(w->isVisible());
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(textOf(w), text);
    if (isLabel(w)) {
        // At the designed place; at least the designed size, and never smaller than its text.
        QCOMPARE(w->pos(), geometry.topLeft());
        QVERIFY2(w->width() >= geometry.width() && w->height() >= geometry.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        const QFontMetrics metrics(w->font());
        QVERIFY(metrics.horizontalAdvance(text) <= w->width());
        // One pixel of slack: a font's line height may exceed the label by that much.
        QVERIFY(metrics.height() <= w->height() + 1);
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    if (!family.isEmpty()) {
        QCOMPARE(QFontInfo(w->font()).family(), family);
        QCOMPARE(w->font().pixelSize(), pixelSize);
        QCOMPARE(w->font().bold(), bold);
    }
    if (colour.isValid())
        QCOMPARE(fontColourOf(w), colour);
}

void SettingsDialogTest::usageText()
{
    GuiFixture f;
    QPlainTextEdit* memo = f.controls().usageText;
    // A block is a paragraph, so wrapping does not alter the count. The number must match the
    // length of kUsageLines, which the loop below indexes without a check of its own.
    QCOMPARE(memo->document()->blockCount(), 32);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(memo->document()->findBlockByNumber(i).text(), kUsageLines[i]);
    QVERIFY(memo->isReadOnly());
    // Read-only must not mean inert: the text can still be selected, by mouse and by keyboard.
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The text's background takes the button colour, so it blends into the dialog instead of
    // standing out as a white field.
    QCOMPARE(memo->palette().color(QPalette::Active, QPalette::Base),
             f.dialog().palette().color(QPalette::Active, QPalette::Button));
    // Typing changes nothing.
    memo->setFocus();
    QTest::keyClicks(memo, "abc");
    QCOMPARE(memo->toPlainText(), kUsageLines.join(u'\n'));
}

// Walks Qt's focus chain once round, starting from OK, and keeps the controls that Tab would stop
// at.
void SettingsDialogTest::tabOrder()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    QStringList chain;
    QWidget* w = c.okButton;
    // The chain is a ring that ends where it began, so the condition is tested after the first
    // step; tested before, the loop would never start.
    do {
        // The chain also holds widgets Tab passes over, such as labels and panels, and the dialog
        // itself; they are left out of the list.
        if ((w->focusPolicy() & Qt::TabFocus) && w != d)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != c.okButton);
    QCOMPARE(chain, (QStringList{"okButton", "quitButton", "topLeftButton", "topRightButton", "bottomLeftButton",
                                 "bottomRightButton", "usageText", "hoursEdit", "minutesEdit", "alarmSoundCheck",
                                 "showMessageCheck", "messageEdit", "setButton"}));
    // NoFocus rules out focus by clicking as well, so using an arrow button does not take the
    // focus from the control that has it.
    for (QWidget* noFocus :
         std::initializer_list<QWidget*>{c.cornerPanel, c.countdownPanel, c.hoursDownButton, c.hoursUpButton,
                                         c.minutesDownButton, c.minutesUpButton, c.fromNowLabel, c.countdownBevel})
        QCOMPARE(noFocus->focusPolicy(), Qt::NoFocus);
}

void SettingsDialogTest::arrowPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pointsLeft");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("hours down") << "hoursDownButton" << true << false;
    QTest::newRow("hours up") << "hoursUpButton" << false << false;
    QTest::newRow("minutes down") << "minutesDownButton" << true << false;
    QTest::newRow("minutes up") << "minutesUpButton" << false << false;
    // One pressed row for each direction is enough to show the shift by one pixel for both
    // pictures.
    QTest::newRow("hours down pressed") << "hoursDownButton" << true << true;
    QTest::newRow("minutes up pressed") << "minutesUpButton" << false << true;
}

void SettingsDialogTest::arrowPictures()
{
    QFETCH(QString, name);
    QFETCH(bool, pointsLeft);
    QFETCH(bool, pressed);

    GuiFixture f;
    auto* button = f.dialog().findChild<QAbstractButton*>(name);
    QVERIFY(button);
    // setDown changes the look without emitting pressed or clicked, so no value is altered while
    // the picture is examined.
    button->setDown(pressed);
    const QImage image = button->grab().toImage();
    QCOMPARE(image.size(), QSize(10, 17));
    // Blue pixels per column of the 6 x 9 picture, as rows from-to; centred at (2, 4), one further when pressed.
    struct Run {
        int column, first, last;
    };
    // The arrow is a triangle of four columns, 7, 5, 3 and 1 pixels high, 16 in all. The left one
    // has its apex at column 0, the right one at column 4, both in row 4.
    const std::vector<Run> runs = pointsLeft ? std::vector<Run>{{3, 1, 7}, {2, 2, 6}, {1, 3, 5}, {0, 4, 4}}
                                             : std::vector<Run>{{1, 1, 7}, {2, 2, 6}, {3, 3, 5}, {4, 4, 4}};
    // Centring gives (10 - 6) / 2 = 2 across and (17 - 9) / 2 = 4 down.
    const QPoint origin = pressed ? QPoint(3, 5) : QPoint(2, 4);
    const QColor blue(0, 0, 191);
    int blueCount = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Outside the picture these become negative or too large and match no run, so a stray
            // blue pixel anywhere on the button fails too.
            const int gx = x - origin.x();
            const int gy = y - origin.y();
            bool expected = false;
            for (const Run& r : runs)
                expected = expected || (gx == r.column && gy >= r.first && gy <= r.last);
            const bool isBlue = image.pixelColor(x, y) == blue;
            blueCount += isBlue;
            QVERIFY2(isBlue == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    // The loop sees just the pixels inside the image. The count proves that the whole triangle was
    // there and no part of it was cut off at the edge.
    QCOMPARE(blueCount, 16);
    // White pixels of the picture are transparent: the face shows through (next to the apex).
    const QPoint besideApex = origin + (pointsLeft ? QPoint(0, 3) : QPoint(5, 4));
    // The pixel examined lies inside the 6 x 9 picture: directly above the apex for the left
    // arrow, directly right of it for the right one.
    QCOMPARE(image.pixelColor(besideApex), button->palette().color(QPalette::Active, QPalette::Button));
}

void SettingsDialogTest::bevelFillsNothing()
{
    QWidget parent;
    parent.resize(40, 30);
    QPalette red = parent.palette();
    // Red cannot be mistaken for the bevel's own colours, so finding it inside the frame shows
    // that the bevel paints its lines and nothing else.
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    parent.setAutoFillBackground(true);
    ui::Bevel bevel(&parent);
    // Covers x from 5 to 24 and y from 5 to 14, which is where the coordinates of the edges below
    // come from.
    bevel.setGeometry(5, 5, 20, 10);
    const QImage image = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Going through rgb() rounds the palette's colour to 8 bits a channel, as in the image. QColor
    // compares with finer channels, so an unrounded colour could differ from the pixel it was
    // drawn as.
    const QColor shadow = QColor(bevel.palette().color(QPalette::Active, QPalette::Dark).rgb());
    const QColor highlight = QColor(bevel.palette().color(QPalette::Active, QPalette::Light).rgb());
    // With equal colours the checks below could not tell a lowered edge from a raised one.
    QVERIFY(shadow != highlight);
    QCOMPARE(image.pixelColor(15, 5), shadow);           // top
    QCOMPARE(image.pixelColor(5, 10), shadow);           // left
    QCOMPARE(image.pixelColor(5, 14), shadow);           // bottom-left corner
    QCOMPARE(image.pixelColor(15, 14), highlight);       // bottom
    QCOMPARE(image.pixelColor(24, 10), highlight);       // right
    QCOMPARE(image.pixelColor(24, 5), highlight);        // top-right corner
    QCOMPARE(image.pixelColor(15, 10), QColor(Qt::red)); // inside: what lies under it
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::red));
}

// The panel has two one-pixel frames, a lowered one outside and a raised one inside it. On a width
// of 121 the right-hand lines are at x = 120 and x = 119.
void SettingsDialogTest::panelDrawing()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    const QImage image = c.countdownPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor shadow = QColor(d->palette().color(QPalette::Active, QPalette::Dark).rgb());
    const QColor highlight = QColor(d->palette().color(QPalette::Active, QPalette::Light).rgb());
    QCOMPARE(image.pixelColor(10, 0), shadow);               // outer, lowered: top in shadow
    QCOMPARE(image.pixelColor(120, 10), highlight);          // outer right in highlight
    QCOMPARE(image.pixelColor(10, 1), highlight);            // inner, raised: top in highlight
    QCOMPARE(image.pixelColor(119, 10), shadow);             // inner right in shadow
    QCOMPARE(image.pixelColor(3, 3), QColor(128, 128, 128)); // filled grey
    // The white caption is centred both ways.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // Compares the free space left and right of the white area, not counting the 2 pixels of frame
    // on each side. White from x = 12 to 108 in a width of 121 gives 10 on the left and 121 - 2 -
    // 108 - 1 = 10 on the right. Up to 3 pixels of difference are allowed for the shapes of the
    // characters.
    QVERIFY2(qAbs((ink.left() - 2) - (image.width() - 2 - ink.right() - 1)) <= 3,
             qPrintable(QString::number(ink.left())));
    QVERIFY2(qAbs((ink.top() - 2) - (image.height() - 2 - ink.bottom() - 1)) <= 3,
             qPrintable(QString::number(ink.top())));
    // The corner panel: button face inside its bevels.
    const QImage corners = c.cornerPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The same pair of frames as on the countdown panel, seen here at the left edge.
    QCOMPARE(corners.pixelColor(0, 10), shadow);
    QCOMPARE(corners.pixelColor(1, 10), highlight);
    QCOMPARE(corners.pixelColor(4, 4), QColor(d->palette().color(QPalette::Active, QPalette::Button).rgb()));
}

void SettingsDialogTest::labelsOpaqueAndGreyed()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    // Gives the smallest sum of red, green and blue in the image: 0 for black, 384 for the grey of
    // disabled text, 765 if there is nothing but white.
    auto darkest = [](const QImage& image) {
        int least = 255 * 3;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor col = image.pixelColor(x, y);
                least = std::min(least, col.red() + col.green() + col.blue());
            }
        return least;
    };
    const QImage enabled = c.fromNowLabel->grab().toImage();
    // A corner pixel that the text does not reach shows whether the label fills its own
    // background.
    QCOMPARE(enabled.pixelColor(enabled.width() - 1, 0), d->palette().color(QPalette::Active, QPalette::Button));
    QCOMPARE(darkest(enabled), 0); // black text
    // Disabled: the text in the system's grey (128, 128, 128) and nothing lighter than the button face beside it.
    const QImage disabled = c.alarmSoundLabel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A single black pixel left over would bring this below 384, so the whole text must have
    // changed colour.
    QCOMPARE(darkest(disabled), 3 * 128);
    const QColor face = d->palette().color(QPalette::Active, QPalette::Button);
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) {
            const QColor col = disabled.pixelColor(x, y);
            // Some styles draw disabled text with a light copy beside it; that copy would be
            // brighter than the face and fail here.
            QVERIFY2(col.red() <= face.red() && col.green() <= face.green() && col.blue() <= face.blue(),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(col.name())));
        }
    // (8, 8) is the middle of the 17 x 17 box. Ticking it enables the label, whose text must then
    // be black again.
    QTest::mouseClick(c.alarmSoundCheck, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(darkest(c.alarmSoundLabel->grab().toImage()), 0);
}

void SettingsDialogTest::showingCentresOnceAndKeepsPlace()
{
    GuiFixture f;
    const QSize screen = platform::screenGeometry().size();
    ui::SettingsDialog* d = &f.dialog(); // shown for the first time, by the settings button
    d->showDialog();
    // The frame's size is measured next, so the window has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const QSize outer = d->frameGeometry().size();
    // The outer frame is centred, not the client area. On an 800 x 600 screen, an outer size of
    // 448 x 279 would give (176, 160), the half pixel being dropped by the integer division.
    QCOMPARE(d->frameGeometry().topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    // Moved (as by dragging), hidden by OK and shown again: where it was left.
    d->move(17, 23);
    QTest::mouseClick(DialogControls(*d).okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    d->showDialog();
    QCOMPARE(d->frameGeometry().topLeft(), QPoint(17, 23));
}

void SettingsDialogTest::showingWhileShownDoesNothing()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    d->showDialog();
    int shows = 0;
    // Watches the dialog's events and returns false, so they still reach it. Show and ZOrderChange
    // are the signs that it was shown anew or raised.
    struct Counter : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            *n += e->type() == QEvent::Show || e->type() == QEvent::ZOrderChange;
            return false;
        }
    } counter;
    counter.n = &shows;
    // Installed after showDialog(), so the events of the first showing are not counted.
    d->installEventFilter(&counter);
    // Away from the centre, so that placing the dialog a second time would be noticed.
    d->move(40, 50);
    QTest::mouseClick(&f.settingsButton(), Qt::LeftButton); // the clock's small button
    QCOMPARE(shows, 0);
    QCOMPARE(d->pos(), QPoint(40, 50));
}

void SettingsDialogTest::focusFirstOkThenRestored()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    d->showDialog();
    // Until the window is active, focusWidget() does not report the dialog's control.
    QVERIFY(QTest::qWaitForWindowActive(d));
    QCOMPARE(QApplication::focusWidget(), c.okButton);
    c.minutesEdit->setFocus();
    // Closing must hide the dialog and keep it: the same pointers are used again below, and the
    // focus has to return to the minutes and not to OK.
    d->close();
    d->showDialog();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QCOMPARE(QApplication::focusWidget(), c.minutesEdit);
}

void SettingsDialogTest::keys()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    d->showDialog();
    QVERIFY(QTest::qWaitForWindowActive(d));
    // Enter on a control that is not a button does nothing.
    c.usageText->setFocus();
    QTest::keyClick(c.usageText, Qt::Key_Return);
    // A dialog with a default button would have clicked it on this key and been hidden.
    QVERIFY(d->isVisible());
    // Enter clicks the focused button: "左上" puts the clock at (0, 0) and hides the dialog.
    c.topLeftButton->setFocus();
    QTest::keyClick(c.topLeftButton, Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(f.clock().frameGeometry().topLeft(), QPoint(0, 0));
}

// Buttons, edits, the read-only text and boxes treat keys in their own ways, and any of them could
// keep Escape to itself, so each kind gets a row.
void SettingsDialogTest::escapeCloses_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("OK") << "okButton";
    QTest::newRow("the usage text") << "usageText";
    QTest::newRow("the minutes") << "minutesEdit";
    QTest::newRow("the message") << "messageEdit";
    QTest::newRow("a box") << "alarmSoundCheck";
}

// Escape, wherever the focus is, closes the dialog as its close box does: hidden, the countdown's setup kept, the
// clock where it was.
void SettingsDialogTest::escapeCloses()
{
    QFETCH(QString, focused);
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    d->showDialog();
    QVERIFY(QTest::qWaitForWindowActive(d));
    // Gives the countdown a setup that could be lost: a ticked box and an enabled set button, both
    // looked at again after Escape.
    QTest::mouseClick(c.alarmSoundCheck, Qt::LeftButton, {}, QPoint(8, 8));
    const QPoint clockAt = f.clock().pos();
    auto* control = d->findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Shift); // a key that is not Escape leaves it open
    QVERIFY(d->isVisible());
    QTest::keyClick(control, Qt::Key_Escape);
    QVERIFY(!d->isVisible());
    QVERIFY(c.alarmSoundCheck->isChecked()); // no countdown reset, unlike OK
    QVERIFY(c.setButton->isEnabled());
    QCOMPARE(f.clock().pos(), clockAt);
    QVERIFY(f.errors.isEmpty());
    // Shown again, it is as it was.
    d->showDialog();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QVERIFY(c.alarmSoundCheck->isChecked());
}

void SettingsDialogTest::closeBoxOnlyHides()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    const DialogControls c(*d);
    d->showDialog();
    QTest::mouseClick(c.alarmSoundCheck, Qt::LeftButton, {}, QPoint(8, 8));
    const QPoint clockAt = f.clock().pos();
    // close() takes the same way through the close event as the title bar's box, and returns true
    // when the event was accepted.
    QVERIFY(d->close());
    QVERIFY(!d->isVisible());
    QVERIFY(c.alarmSoundCheck->isChecked()); // no countdown reset, unlike OK
    QVERIFY(c.setButton->isEnabled());
    QCOMPARE(f.clock().pos(), clockAt);
    QVERIFY(f.errors.isEmpty());
}

// The two flags say which screen edges the clock must touch; false means left or top, that is
// coordinate 0.
void SettingsDialogTest::cornerPlacement_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("左上") << "topLeftButton" << false << false;
    QTest::newRow("右上") << "topRightButton" << true << false;
    QTest::newRow("左下") << "bottomLeftButton" << false << true;
    QTest::newRow("右下") << "bottomRightButton" << true << true;
}

void SettingsDialogTest::cornerPlacement()
{
    QFETCH(QString, button);
    QFETCH(bool, right);
    QFETCH(bool, bottom);

    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    clock.show();
    ui::SettingsDialog* d = &f.dialog();
    d->showDialog();
    const QSize screen = platform::screenGeometry().size();
    // The borderless clock's outer size is its face, 186 x 84.
    QCOMPARE(clock.frameGeometry().size(), QSize(186, 84));
    QTest::mouseClick(d->findChild<QPushButton*>(button), Qt::LeftButton);
    // On an 800 x 600 screen the bottom right button would put the clock at (800 - 186, 600 - 84)
    // = (614, 516).
    QCOMPARE(clock.frameGeometry().topLeft(),
             QPoint(right ? screen.width() - 186 : 0, bottom ? screen.height() - 84 : 0));
    QVERIFY(!d->isVisible());
}

void SettingsDialogTest::okHides()
{
    GuiFixture f;
    ui::SettingsDialog* d = &f.dialog();
    d->showDialog();
    QTest::mouseClick(DialogControls(*d).okButton, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QVERIFY(f.clock().findChild<QObject*>() != nullptr);
}

void SettingsDialogTest::quitEndsTheProgram()
{
    GuiFixture f;
    f.clock().show();
    ui::SettingsDialog* d = &f.dialog();
    d->showDialog();
    QPushButton* quit = DialogControls(*d).quitButton;
    bool hiddenWhenLoopEnded = false;
    // The state is noted while aboutToQuit is being emitted, so the dialog must be hidden by the
    // time the loop ends, not just some time after exec() has returned.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { hiddenWhenLoopEnded = !d->isVisible(); });
    // A zero timer fires once exec() is running. Clicking before that would ask a loop to quit
    // that has not started, and the request would be lost.
    QTimer::singleShot(0, d, [quit] { QTest::mouseClick(quit, Qt::LeftButton); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); }); // a quit that never came fails below
    // 0 is the code of an ordinary quit; the fallback timer's 99 would show up here.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(hiddenWhenLoopEnded);
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
