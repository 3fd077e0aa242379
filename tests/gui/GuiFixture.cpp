/*
 * Builds the running clock program inside a temporary folder and gives tests a way to its windows,
 * menus and controls. The constructor readies locale, fonts, picture sheets, working folder and
 * the platform hooks before it makes the program; the destructor undoes the folder and the hooks
 * once the program is gone. Beeps, alarm cancellations and message showings all append to one log,
 * so a test can check their order across sources. The settings dialog is made on first demand
 * through a real button click, and the message window and the control lookup both go through that
 * same step. Free functions search a face's menus, compare a countdown with what the windows show,
 * and walk a window's tab order.
 */
#include "GuiFixture.h"

#include <QCoreApplication>
#include <QLocale>

#include "model/DateTime.h"
#include "platform/AlarmSound.h"
#include "platform/ErrorReport.h"
#include "platform/Fonts.h"
#include "platform/WallClock.h"
#include "ui/widgets/PlainLabel.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Logs each Show event of the message window. It owns neither pointer, so it has to go before the
// window and the log do.
class ShowWatcher : public QObject {
public:
    ShowWatcher(ui::MessageWindow* window, QStringList* log) : window_(window), log_(log)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The text is read when the event arrives, so the log holds what the window said at that
        // showing, not what was set on it later.
        if (watched == window_ && event->type() == QEvent::Show)
            log_->append(QStringLiteral("message ") + window_->text());
        // False lets the event go on to the window; true would swallow it.
        return false;
    }

private:
    ui::MessageWindow* window_;
    QStringList* log_;
};

} // namespace

// The program is constructed only after the sheets, the working folder and the hooks are in place,
// so that whatever its construction loads, asks or reports meets the test's replacements.
GuiFixture::GuiFixture(const std::function<void(const QDir&)>& prepare, model::ZoneMode zoneMode,
                       const model::Settings& remembered, platform::SettingsStore* store)
{
    // The program speaks Japanese, and tells days and months in it, unless the test installed a translation (which
    // chose the locale of its language). The fonts follow that language.
    if (QCoreApplication::translate("SettingsDialog", "停止中") == QStringLiteral("停止中"))
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // A default-constructed QLocale is the default locale, so this has to follow the setDefault
    // above.
    platform::installFontSubstitutes(QLocale());
    fixture::writeAllSheets(dir_.path());
    // The working directory is still the previous one here: prepare has to go through the QDir it
    // is given, as a relative path of its own would land elsewhere.
    if (prepare)
        prepare(QDir(dir_.path()));
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path()); // the clock reads its sheets from the working directory
    // The lambda reads the member at each call, so a change of now counts from the next question
    // on.
    platform::setClock([this] { return now; });
    platform::setAlarmSoundPlayer([this](platform::AlarmSound sound) {
        QString entry = sound == platform::AlarmSound::Plain     ? QStringLiteral("beep plain")
                        : sound == platform::AlarmSound::Warning ? QStringLiteral("beep warning")
                                                                 : QStringLiteral("beep alarm-clock");
        // The snapshot follows the sound after a space: a snapshot "x" makes "beep plain x".
        // Anything beepSnapshot itself adds to log comes ahead of the beep's entry.
        if (beepSnapshot)
            entry += QLatin1Char(' ') + beepSnapshot();
        log.append(entry);
    });
    platform::setAlarmSoundCanceller([this] { log.append(QStringLiteral("cancel alarm-clock")); });
    platform::setErrorReporter([this](const QString& message) { errors.append(message); });
    program_ = std::make_unique<app::ClockApplication>(remembered, zoneMode, store);
    auto* timer = program_->findChild<QTimer*>(QStringLiteral("tickTimer"));
    // Read before stop(), after which isActive() is false whatever the program did.
    timerStarted = timer->isActive();
    timerInterval = timer->interval();
    timer->stop();
}

GuiFixture::~GuiFixture()
{
    // The order matters: the watcher goes while its window still exists, then the program while
    // the hooks still record what its closing does. The hooks' lambdas hold this, so they are
    // replaced before the fixture's members go. The working directory is left last, ahead of dir_,
    // whose destructor removes the folder after this body.
    showWatcher_.reset();
    program_.reset();
    platform::setErrorReporter({});
    platform::setAlarmSoundCanceller({});
    platform::setAlarmSoundPlayer({});
    platform::setClock({});
    QDir::setCurrent(previousDir_);
}

void GuiFixture::setNow(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // Only the value moves; no tick follows until the test calls tick().
    now = model::encodeDateTime(year, month, day, hour, minute, second, millisecond);
}

ui::FaceView& GuiFixture::faceView() const
{
    auto* view = clock().findChild<ui::FaceView*>();
    if (!view)
        qFatal("the clock window has no face view");
    return *view;
}

namespace {

// Depth first, in menu order, and the first match wins. An action that opens a submenu is compared
// by its own name before the submenu is searched.
QAction* findAction(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name)
            return action;
        if (const QMenu* sub = action->menu()) {
            if (QAction* found = findAction(*sub, name))
                return found;
        }
    }
    return nullptr;
}

// Compares the submenu's own object name, not that of the action opening it. The menu passed in is
// never compared, so its own name finds nothing unless a submenu shares it.
QMenu* findMenu(const QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            if (sub->objectName() == name)
                return sub;
            if (QMenu* found = findMenu(*sub, name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

QAction* menuAction(ui::ClockFace& face, const QString& name)
{
    return findAction(*face.menu(), name);
}

QMenu* subMenu(ui::ClockFace& face, const QString& name)
{
    return findMenu(*face.menu(), name);
}

ui::SettingsDialog& GuiFixture::dialog()
{
    // Clicks only while there is no dialog. Later calls return the existing one without showing it
    // again, so a test that hid the dialog finds it still hidden.
    if (!program_->countdown().settingsDialog())
        settingsButton().click();
    if (!program_->countdown().settingsDialog() || !program_->countdown().messageWindow())
        qFatal("a click on the settings button made no dialog");
    // The message window is made with the dialog; its showings are logged from then on.
    if (!showWatcher_)
        showWatcher_ = std::make_unique<ShowWatcher>(program_->countdown().messageWindow(), &log);
    return *program_->countdown().settingsDialog();
}

ui::MessageWindow& GuiFixture::messageWindow()
{
    // Called for its effects: it makes both windows and starts the logging of showings.
    dialog();
    return *program_->countdown().messageWindow();
}

// A control matches by name and type together, so the right name on another class also ends the
// test program. The pointers belong to the dialog and are valid only as long as it lives.
DialogControls::DialogControls(const ui::SettingsDialog& dialog)
    : quitButton(control<QPushButton>(dialog, "quitButton")),
      okButton(control<QPushButton>(dialog, "okButton")),
      topLeftButton(control<QPushButton>(dialog, "topLeftButton")),
      topRightButton(control<QPushButton>(dialog, "topRightButton")),
      bottomLeftButton(control<QPushButton>(dialog, "bottomLeftButton")),
      bottomRightButton(control<QPushButton>(dialog, "bottomRightButton")),
      setButton(control<QPushButton>(dialog, "setButton")),
      hoursDownButton(control<ui::ArrowButton>(dialog, "hoursDownButton")),
      hoursUpButton(control<ui::ArrowButton>(dialog, "hoursUpButton")),
      minutesDownButton(control<ui::ArrowButton>(dialog, "minutesDownButton")),
      minutesUpButton(control<ui::ArrowButton>(dialog, "minutesUpButton")),
      alarmSoundCheck(control<QCheckBox>(dialog, "alarmSoundCheck")),
      showMessageCheck(control<QCheckBox>(dialog, "showMessageCheck")),
      hoursEdit(control<QLineEdit>(dialog, "hoursEdit")),
      minutesEdit(control<QLineEdit>(dialog, "minutesEdit")),
      messageEdit(control<ui::ByteLimitedEdit>(dialog, "messageEdit")),
      fromNowLabel(control<ui::PlainLabel>(dialog, "fromNowLabel")),
      hoursLabel(control<ui::PlainLabel>(dialog, "hoursLabel")),
      minutesLaterLabel(control<ui::PlainLabel>(dialog, "minutesLaterLabel")),
      alarmSoundLabel(control<ui::PlainLabel>(dialog, "alarmSoundLabel")),
      showMessageLabel(control<ui::PlainLabel>(dialog, "showMessageLabel")),
      messageLabel(control<ui::PlainLabel>(dialog, "messageLabel")),
      statusLabel(control<ui::PlainLabel>(dialog, "statusLabel")),
      usageText(control<QPlainTextEdit>(dialog, "usageText")),
      cornerPanel(control<ui::Panel>(dialog, "cornerPanel")),
      countdownPanel(control<ui::Panel>(dialog, "countdownPanel")),
      countdownBevel(control<ui::Bevel>(dialog, "countdownBevel")),
      statusBevel(control<ui::Bevel>(dialog, "statusBevel"))
{
}

DialogControls GuiFixture::controls()
{
    return DialogControls(dialog());
}

// Takes the countdown as the truth, compares the widgets with it and returns at the first
// mismatch, so later ones stay unreported until that is mended. The status is compared with the
// Japanese source text, so no translation may be installed: in English a running countdown reads
// "On" and would be reported.
QString countdownInvariantViolation(const model::Countdown& countdown, ui::ClockFace& clock,
                                    const ui::SettingsDialog& dialog)
{
    const DialogControls c(dialog);
    const QString status = c.statusLabel->text();
    const QColor statusColour = c.statusLabel->fontColor();
    const QString indicator = control<QPushButton>(clock, "settingsButton")->text();
    const bool alarm = c.alarmSoundCheck->isChecked();
    const bool message = c.showMessageCheck->isChecked();
    if (countdown.armed()) {
        if (status != QStringLiteral("動作中") || statusColour != QColor(255, 0, 0) || indicator != QStringLiteral("■"))
            return QStringLiteral("running, but status %1 %2 and indicator '%3'")
                .arg(status, statusColour.name(), indicator);
        if (!alarm && !message)
            return QStringLiteral("running with no box ticked");
    } else if (status != QStringLiteral("停止中") || statusColour != QColor(128, 128, 128) || !indicator.isEmpty()) {
        return QStringLiteral("stopped, but status %1 %2 and indicator '%3'")
            .arg(status, statusColour.name(), indicator);
    }
    // Truth values print as 1 or 0: "wants alarm 1 message 0 with the boxes ticked 0 0" means the
    // alarm box is out of step.
    if (countdown.alarmWanted() != alarm || countdown.messageWanted() != message)
        return QStringLiteral("the countdown wants alarm %1 message %2 with the boxes ticked %3 %4")
            .arg(countdown.alarmWanted())
            .arg(countdown.messageWanted())
            .arg(alarm)
            .arg(message);
    const QString hours = c.hoursEdit->text();
    const QString minutes = c.minutesEdit->text();
    if (hours != QString::number(countdown.hours()))
        return QStringLiteral("hours field '%1' for %2").arg(hours).arg(countdown.hours());
    // Minutes are padded to two digits and hours are not: 5 hours and 5 minutes must read "5" and
    // "05". The comparison is of strings, so a minutes field of "5" is a violation.
    if (minutes != QStringLiteral("%1").arg(countdown.minutes(), 2, 10, QLatin1Char('0')))
        return QStringLiteral("minutes field '%1' for %2").arg(minutes).arg(countdown.minutes());
    // isEnabled() is also false under a disabled parent, so a ticked box in a disabled panel is
    // reported too.
    if (c.alarmSoundLabel->isEnabled() != alarm)
        return QStringLiteral("alarm sound label enabled %1 with its box ticked %2")
            .arg(c.alarmSoundLabel->isEnabled())
            .arg(alarm);
    const bool showLabel = c.showMessageLabel->isEnabled();
    const bool messageLabel = c.messageLabel->isEnabled();
    const bool messageEdit = c.messageEdit->isEnabled();
    if (showLabel != message || messageLabel != message || messageEdit != message)
        return QStringLiteral("message controls enabled %1 %2 %3 with its box ticked %4")
            .arg(showLabel)
            .arg(messageLabel)
            .arg(messageEdit)
            .arg(message);
    return {};
}

QStringList unnamedTabStops(QWidget* window, int* reached)
{
    QStringList unnamed;
    int count = 0;
    // The focus chain is a ring, so the walk ends on coming back to its first widget or to the
    // window itself.
    QWidget* first = window->nextInFocusChain();
    QWidget* w = first;
    do {
        // The policy is a set of bits: StrongFocus (11) contains TabFocus (1), ClickFocus (2) does
        // not. Nothing is visible in a window not yet shown, so the result is then empty with a
        // count of 0; reached lets a caller tell that from a window whose stops all have names.
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->window() == window) {
            ++count;
            QWidget* parent = w->parentWidget();
            // A time edit is a QAbstractSpinBox, so the first cast covers it. A null parent casts
            // to null and leaves w itself.
            QWidget* named = qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ? parent : w;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(named);
            // A control with no accessible interface counts as unnamed.
            if (!accessible || accessible->text(QAccessible::Name).isEmpty())
                unnamed << named->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
        }
        w = w->nextInFocusChain();
    } while (w != first && w != window);
    if (reached)
        *reached = count;
    return unnamed;
}
