#include "Unit2.h"

#include "Forms.h"
#include "Unit1.h"
#include "controls/DesignProperties.h"
#include "controls/ScreenCentring.h"
#include "controls/WindowShowing.h"
#include "core/TimeText.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/TimeSeparator.h"

#include <QAbstractButton>
#include <QCheckBox>

TForm2* Form2 = nullptr;

namespace {

// A fixed frame with a title bar and a close box; no minimise or maximise box. An ordinary window, not a dialog
// type, which X11 would tie to the program's other windows and keep above the clock: either may be in front.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

const QColor kStatusGray(128, 128, 128);
const QColor kStatusRed(255, 0, 0);

template <typename Handler>
void bindClick(QAbstractButton* button, TForm2* form, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [form, handler] { platform::guarded([form, handler] { (form->*handler)(); }); });
}

// A check box's click handler runs on every change of its state, by the user or by the program, and not when
// the state is written unchanged.
template <typename Handler>
void bindCheck(QCheckBox* box, TForm2* form, Handler handler)
{
    QObject::connect(box, &QCheckBox::toggled, form,
                     [form, handler] { platform::guarded([form, handler] { (form->*handler)(); }); });
}

} // namespace

TForm2::TForm2() : QWidget(nullptr, kDialogFlags)
{
    Form2 = this;
    setupUi(this);
    controls::applyDesignProperties(this);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, controls::buttonFace(this));
    setPalette(surface);
    setFixedSize(448, 279);
    new controls::ScreenCentring(this);

    bindClick(Button1, this, &TForm2::Button1Click);
    bindClick(Button2, this, &TForm2::Button2Click);
    bindClick(Button3, this, &TForm2::Button3Click);
    bindClick(Button4, this, &TForm2::Button4Click);
    bindClick(Button5, this, &TForm2::Button5Click);
    bindClick(Button6, this, &TForm2::Button6Click);
    bindClick(SpeedButton1, this, &TForm2::SpeedButton1Click);
    bindClick(SpeedButton2, this, &TForm2::SpeedButton2Click);
    bindClick(SpeedButton3, this, &TForm2::SpeedButton3Click);
    bindClick(SpeedButton4, this, &TForm2::SpeedButton4Click);
    bindCheck(CheckBox1, this, &TForm2::CheckBox1Click);
    bindCheck(CheckBox2, this, &TForm2::CheckBox2Click);
    bindClick(Button8, this, &TForm2::Button8Click);

    // The first activation focuses OK, the first tab stop; later ones give the focus back to where it was.
    Button2->setFocus();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showDialog()
{
    controls::showWindow(this);
}

// ---------------------------------------------------------------------------------------------------------------
// Quit, OK and the corner placement

void TForm2::Button1Click()
{
    Form1->close(); // the main window: asks the message loop to end, and stays until the program exits
    close();
}

void TForm2::Button2Click()
{
    // OK abandons a setup that was never started; a running countdown goes on.
    if (Form1->TimerArmed == 0) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
        showStopped();
    }
    hide();
    Form1->presentFace();
}

void TForm2::placeClock(int left, int top)
{
    // Sideways first, then up or down.
    Form1->setLeft(left);
    Form1->setTop(top);
    hide();
    Form1->presentFace();
}

// The whole primary screen counts, panels included, and nothing is clamped: the clock's outer edges go onto the
// screen's edges.
void TForm2::Button3Click()
{
    placeClock(0, 0);
}

void TForm2::Button4Click()
{
    placeClock(platform::screenSize().width() - Form1->Width(), 0);
}

void TForm2::Button5Click()
{
    placeClock(0, platform::screenSize().height() - Form1->Height());
}

void TForm2::Button6Click()
{
    const QSize screen = platform::screenSize();
    placeClock(screen.width() - Form1->Width(), screen.height() - Form1->Height());
}

// ---------------------------------------------------------------------------------------------------------------
// Countdown

void TForm2::showStopped()
{
    Label7->setText(QStringLiteral("停止中"));
    Label7->setFontColor(kStatusGray);
    Form1->Button1->setText(QString());
}

void TForm2::showRunning()
{
    Label7->setText(QStringLiteral("動作中"));
    Label7->setFontColor(kStatusRed);
    Form1->Button1->setText(QStringLiteral("■"));
}

void TForm2::stepperTail()
{
    // A stepper stops a running countdown silently and leaves both boxes as they are.
    Button8->setEnabled(true);
    Form1->TimerArmed = 0;
    showStopped();
}

void TForm2::SpeedButton1Click()
{
    Form1->TimerHours = Form1->TimerHours > 0 ? Form1->TimerHours - 1 : 9;
    Edit1->setText(QString::number(Form1->TimerHours));
    stepperTail();
}

void TForm2::SpeedButton2Click()
{
    Form1->TimerHours = Form1->TimerHours < 9 ? Form1->TimerHours + 1 : 0;
    Edit1->setText(QString::number(Form1->TimerHours));
    stepperTail();
}

namespace {

QString minutesText(int minutes)
{
    return QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace

void TForm2::SpeedButton3Click()
{
    Form1->TimerMinutes = Form1->TimerMinutes > 0 ? Form1->TimerMinutes - 5 : 55;
    Edit2->setText(minutesText(Form1->TimerMinutes));
    stepperTail();
}

void TForm2::SpeedButton4Click()
{
    Form1->TimerMinutes = Form1->TimerMinutes < 55 ? Form1->TimerMinutes + 5 : 0;
    Edit2->setText(minutesText(Form1->TimerMinutes));
    stepperTail();
}

void TForm2::CheckBox1Click()
{
    Label4->setEnabled(CheckBox1->isChecked());
    boxesChanged();
}

void TForm2::CheckBox2Click()
{
    const bool ticked = CheckBox2->isChecked();
    Edit3->setEnabled(ticked);
    Label5->setEnabled(ticked);
    Label6->setEnabled(ticked);
    boxesChanged();
}

void TForm2::boxesChanged()
{
    // Ticking or unticking never starts a countdown: with a box still ticked Set may be pressed (again).
    if (CheckBox1->isChecked() || CheckBox2->isChecked()) {
        Button8->setEnabled(true);
        return;
    }
    // The last ticked box was unticked: the countdown stops.
    Button8->setEnabled(false);
    Form1->TimerArmed = 0;
    showStopped();
}

void TForm2::Button8Click()
{
    if (CheckBox1->isChecked() || CheckBox2->isChecked()) {
        // The duration is written as a time of day and read back in the locale's own time format: built with the
        // locale's separator, so that it reads back on every locale ("1.30.00" where the separator is ".").
        const char32_t separator = platform::timeSeparator();
        const std::string text =
            core::durationText(Edit1->text().toStdString(), Edit2->text().toStdString(), separator);
        Form1->TimerDuration = core::parseTimeOfDay(text, separator); // a text that is not a time stops Set here
        Form1->AlarmDueTime = platform::now() + Form1->TimerDuration;
        Form1->TimerArmed = 1;
    } else {
        Form1->TimerArmed = 0;
    }
    Button8->setEnabled(false);
    const bool zero = Edit1->text() == QLatin1String("0") && Edit2->text() == QLatin1String("00");
    if (Form1->TimerArmed == 1 && !zero) {
        Form1->TimerArmed = 1;
        showRunning();
    } else {
        Form1->TimerArmed = 0;
        showStopped();
    }
}
