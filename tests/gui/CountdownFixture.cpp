/*
 * Sets up the three forms over fixture picture sheets in a temporary folder and routes clock, beep
 * and error calls into the fixture's own members. Beeps and showings of the third form go into one
 * log, so a test can compare their order. The set-up order matters, because folder and
 * replacements must be in place before the forms exist, and the destructor undoes it backwards. A
 * separate check compares the countdown's stored values with what the controls show.
 */
#include "CountdownFixture.h"

#include "FixtureSheets.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QEvent>

namespace {

// Returns false for each event, so the form still handles it. The text is read as the Show event
// arrives, so the log holds what the field contained at that moment.
class ShowWatcher : public QObject {
public:
    ShowWatcher(TForm3* form3, QStringList* log) : form3_(form3), log_(log) { form3->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == form3_ && event->type() == QEvent::Show)
            log_->append(QStringLiteral("message ") + form3_->Edit1->text());
        return false;
    }

private:
    TForm3* form3_;
    QStringList* log_;
};

} // namespace

CountdownFixture::CountdownFixture()
{
    platform::installFontSubstitutes();
    fixture::writeAllSheets(dir_.path());
    previousDir_ = QDir::currentPath();
    // Must come before TForm1 is created, which reads its pictures from the fixture folder.
    QDir::setCurrent(dir_.path());
    platform::setClock([this] { return clock; });
    platform::setBeepFunction([this](unsigned type) {
        QString entry = QStringLiteral("beep %1").arg(type);
        // An unset snapshot adds nothing: "beep 48" stays as it is, otherwise a space and the
        // snapshot's text follow.
        if (beepSnapshot)
            entry += QLatin1Char(' ') + beepSnapshot();
        log.append(entry);
    });
    platform::setErrorReporter([this](const QString& message) { errors.append(message); });
    form1_ = std::make_unique<TForm1>();
    form1_->Timer1->stop();
    form2_ = std::make_unique<TForm2>();
    form3_ = std::make_unique<TForm3>();
    showWatcher_ = std::make_unique<ShowWatcher>(form3_.get(), &log);
}

CountdownFixture::~CountdownFixture()
{
    // Watcher and forms go while the lambdas capturing this are still registered; the watcher
    // holds a plain pointer to form3.
    showWatcher_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
    platform::setErrorReporter({});
    platform::setBeepFunction({});
    platform::setClock({});
    // Leaves the temporary folder before dir_, destroyed after this body, removes it.
    QDir::setCurrent(previousDir_);
}

// Returns the first mismatch found, so later ones stay unreported until it is gone.
QString countdownInvariantViolation(const TForm1& form1, const TForm2& form2)
{
    const QString status = form2.Label7->text();
    const QColor statusColour = form2.Label7->fontColor();
    const QString indicator = form1.Button1->text();
    if (form1.TimerArmed == 1) {
        if (status != QStringLiteral("動作中") || statusColour != QColor(255, 0, 0) || indicator != QStringLiteral("■"))
            return QStringLiteral("running, but status %1 %2 and indicator '%3'")
                .arg(status, statusColour.name(), indicator);
        // Checked only while running: a stopped countdown may have boxes ticked.
        if (!form2.CheckBox1->isChecked() && !form2.CheckBox2->isChecked())
            return QStringLiteral("running with no box ticked");
    } else if (form1.TimerArmed == 0) {
        if (status != QStringLiteral("停止中") || statusColour != QColor(128, 128, 128) || !indicator.isEmpty())
            return QStringLiteral("stopped, but status %1 %2 and indicator '%3'")
                .arg(status, statusColour.name(), indicator);
    } else {
        return QStringLiteral("TimerArmed is %1").arg(form1.TimerArmed);
    }
    if (form2.Edit1->text() != QString::number(form1.TimerHours))
        return QStringLiteral("hours field '%1' for %2").arg(form2.Edit1->text()).arg(form1.TimerHours);
    // Minutes are padded to two digits, hours are not: 1 hour 5 minutes must read "1" and "05".
    if (form2.Edit2->text() != QStringLiteral("%1").arg(form1.TimerMinutes, 2, 10, QLatin1Char('0')))
        return QStringLiteral("minutes field '%1' for %2").arg(form2.Edit2->text()).arg(form1.TimerMinutes);
    if (form2.Label4->isEnabled() != form2.CheckBox1->isChecked())
        return QStringLiteral("Label4 enabled %1 with CheckBox1 ticked %2")
            .arg(form2.Label4->isEnabled())
            .arg(form2.CheckBox1->isChecked());
    const bool message = form2.CheckBox2->isChecked();
    if (form2.Label5->isEnabled() != message || form2.Label6->isEnabled() != message ||
        form2.Edit3->isEnabled() != message)
        return QStringLiteral("message controls enabled %1 %2 %3 with CheckBox2 ticked %4")
            .arg(form2.Label5->isEnabled())
            .arg(form2.Label6->isEnabled())
            .arg(form2.Edit3->isEnabled())
            .arg(message);
    return {};
}
