/*
 * Shows the clock's timers in a list and starts new ones from a form, holding no timer itself: row
 * i of the list stands for entry i of clock_.timers(). A button changes the clock, the clock's
 * changed() leads to showTimers(), and that rebuilds the rows, the times left and the state of the
 * buttons. Between such changes timeLeftTimer_ rewrites just the first column. It stops itself
 * once the panel is no longer visible, so showLive() has to be called again when the panel is
 * shown again.
 */
#include "ui/TimersPanel.h"

#include "model/AlarmSettings.h"
#include "model/Duration.h"
#include "platform/WallClock.h"
#include "ui/AlarmClock.h"
#include "ui/RingChoicesEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// The time left is shown anew this often while the window is open.
constexpr int kTimeLeftMs = 250;

} // namespace

TimersPanel::TimersPanel(AlarmClock& clock, QWidget* parent)
    : QGroupBox(tr("タイマー"), parent),
      clock_(clock),
      timerList_(new QTreeWidget(this)),
      hoursSpin_(new QSpinBox(this)),
      minutesSpin_(new QSpinBox(this)),
      secondsSpin_(new QSpinBox(this)),
      timerLabelEdit_(new QLineEdit(this)),
      timerChoices_(new RingChoicesEdit(this)),
      startTimerButton_(new QPushButton(tr("開始(&T)"), this)),
      pauseTimerButton_(new QPushButton(tr("一時停止(&U)"), this)),
      resumeTimerButton_(new QPushButton(tr("再開(&S)"), this)),
      cancelTimerButton_(new QPushButton(tr("取り消し(&X)"), this)),
      timeLeftTimer_(new QTimer(this)),
      timerRefusal_(new QLabel(this))
{
    setObjectName(QStringLiteral("timersPanel"));
    timerList_->setObjectName(QStringLiteral("timerList"));
    timerList_->setAccessibleName(tr("タイマー"));
    timerList_->setRootIsDecorated(false);
    timerList_->setHeaderLabels({tr("残り"), tr("名前"), tr("状態")});
    // The ranges bound the length that startTimer() can work out: at most 99 h 59 min 59 s, which
    // is 359,999 seconds.
    const auto spin = [](QSpinBox* box, const char* name, int most, const QString& accessible) {
        box->setObjectName(QLatin1String(name));
        box->setRange(0, most);
        box->setAccessibleName(accessible);
    };
    spin(hoursSpin_, "hoursSpin", 99, tr("時間"));
    spin(minutesSpin_, "minutesSpin", 59, tr("分"));
    spin(secondsSpin_, "secondsSpin", 59, tr("秒"));
    timerLabelEdit_->setObjectName(QStringLiteral("timerLabelEdit"));
    timerLabelEdit_->setAccessibleName(tr("タイマーの名前"));
    timerLabelEdit_->setMaxLength(model::kMaxLabelLength);
    timerChoices_->setObjectName(QStringLiteral("timerChoices"));
    startTimerButton_->setObjectName(QStringLiteral("startTimerButton"));
    pauseTimerButton_->setObjectName(QStringLiteral("pauseTimerButton"));
    resumeTimerButton_->setObjectName(QStringLiteral("resumeTimerButton"));
    cancelTimerButton_->setObjectName(QStringLiteral("cancelTimerButton"));
    timerRefusal_->setObjectName(QStringLiteral("timerRefusal"));
    timerRefusal_->setWordWrap(true);
    // Hidden explicitly, so showing the panel does not bring the empty label up with it;
    // startTimer() makes it visible.
    timerRefusal_->hide();

    auto* length = new QHBoxLayout;
    length->addWidget(hoursSpin_);
    length->addWidget(new QLabel(tr("時間"), this));
    length->addWidget(minutesSpin_);
    length->addWidget(new QLabel(tr("分"), this));
    length->addWidget(secondsSpin_);
    length->addWidget(new QLabel(tr("秒"), this));
    auto* timerForm = new QFormLayout;
    auto* lengthLabel = new QLabel(tr("長さ(&N):"), this);
    // The field of this row is a layout, which cannot be a buddy, so Alt+N is tied to the first
    // spin box by hand. The name row below gets its buddy from addRow() itself.
    lengthLabel->setBuddy(hoursSpin_);
    timerForm->addRow(lengthLabel, length);
    timerForm->addRow(tr("名前(&B):"), timerLabelEdit_);
    timerForm->addRow(timerChoices_);
    auto* timerButtons = new QHBoxLayout;
    for (QPushButton* button : {startTimerButton_, pauseTimerButton_, resumeTimerButton_, cancelTimerButton_})
        timerButtons->addWidget(button);
    timerButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timerList_);
    layout->addLayout(timerForm);
    layout->addLayout(timerButtons);
    layout->addWidget(timerRefusal_);

    connect(startTimerButton_, &QPushButton::clicked, this, &TimersPanel::startTimer);
    // The index goes to the clock unchecked: timerSelected() enables this button, and the one for
    // resuming, only while chosenTimer() gives 0 or more. A -1 would turn into a huge unsigned
    // index.
    connect(pauseTimerButton_, &QPushButton::clicked, this,
            [this] { clock_.pauseTimer(std::size_t(chosenTimer()), platform::utcNowMs()); });
    connect(resumeTimerButton_, &QPushButton::clicked, this,
            [this] { clock_.resumeTimer(std::size_t(chosenTimer()), platform::utcNowMs()); });
    connect(cancelTimerButton_, &QPushButton::clicked, this, [this] {
        if (const int index = chosenTimer(); index >= 0)
            clock_.cancelTimer(std::size_t(index));
    });
    connect(timerList_, &QTreeWidget::itemSelectionChanged, this, &TimersPanel::timerSelected);
    // The button handlers do not touch the list themselves; what they change comes back through
    // this signal.
    connect(&clock_, &AlarmClock::changed, this, &TimersPanel::showTimers);
    timeLeftTimer_->setObjectName(QStringLiteral("timeLeftTimer"));
    timeLeftTimer_->setInterval(kTimeLeftMs);
    connect(timeLeftTimer_, &QTimer::timeout, this, &TimersPanel::showTimeLeft);
    // Fills the list and sets the buttons for the first time. The live refresh does not run until
    // showLive().
    showTimers();
}

void TimersPanel::showLive()
{
    // Comes before start(), because showTimers() ends up in showTimeLeft(), which would stop the
    // refresh again if the panel is not visible yet.
    showTimers();
    timeLeftTimer_->start();
}

void TimersPanel::showTimers()
{
    // The choice is remembered by position, since clear() deletes the items. If row 1 of three is
    // cancelled, the timer that moves up into row 1 is chosen next; if the last row is cancelled,
    // no row is restored.
    const int current = timerList_->currentItem() ? timerList_->indexOfTopLevelItem(timerList_->currentItem()) : -1;
    timerList_->clear();
    // Each item is appended to the list, which owns it, so the rows keep the order of the clock's
    // timers. The first column stays empty until showTimeLeft() fills it.
    for (const model::RunningTimer& timer : clock_.timers())
        new QTreeWidgetItem(timerList_, {QString(), timer.label, timer.paused() ? tr("一時停止中") : QString()});
    if (current >= 0 && current < timerList_->topLevelItemCount())
        timerList_->setCurrentItem(timerList_->topLevelItem(current));
    showTimeLeft();
    // Called directly, because a selection signal may not come: a single timer counts as chosen
    // even with no current row.
    timerSelected();
}

int TimersPanel::chosenTimer() const
{
    if (QTreeWidgetItem* item = timerList_->currentItem())
        return timerList_->indexOfTopLevelItem(item);
    // With no current row, one timer alone is unambiguous and gives 0; none, or two and more, give
    // -1, which disables the buttons.
    return timerList_->topLevelItemCount() == 1 ? 0 : -1;
}

void TimersPanel::timerSelected()
{
    const int index = chosenTimer();
    // The size check matters while the list still has rows for timers that the clock has already
    // dropped.
    const bool paused = index >= 0 && std::size_t(index) < clock_.timers().size() &&
                        clock_.timers()[std::size_t(index)].paused();
    cancelTimerButton_->setEnabled(index >= 0);
    pauseTimerButton_->setEnabled(index >= 0 && !paused);
    resumeTimerButton_->setEnabled(paused);
}

void TimersPanel::showTimeLeft()
{
    const std::int64_t now = platform::utcNowMs();
    const auto& timers = clock_.timers();
    // Bounded by both counts, as rows and timers can differ until showTimers() has rebuilt the
    // list. One value of now serves the whole pass, so the rows agree with each other.
    for (int i = 0; i < timerList_->topLevelItemCount() && std::size_t(i) < timers.size(); ++i)
        timerList_->topLevelItem(i)->setText(0, model::durationText(timers[std::size_t(i)].leftMs(now)));
    // Ends the refresh at the first tick after the panel has been hidden.
    if (!isVisible())
        timeLeftTimer_->stop();
}

void TimersPanel::startTimer()
{
    // Hours to minutes to seconds to milliseconds: 1 h 2 min 3 s gives (1 * 60 + 2) * 60 + 3 =
    // 3723 seconds, so 3,723,000 ms.
    const std::int64_t ms =
        ((std::int64_t(hoursSpin_->value()) * 60 + minutesSpin_->value()) * 60 + secondsSpin_->value()) * 1000;
    // With all three boxes at 0 nothing is started, and a refusal already on show stays.
    if (ms <= 0)
        return;
    const QString refusal =
        clock_.addTimer(ms, timerLabelEdit_->text(), platform::utcNowMs(), timerChoices_->choices());
    timerRefusal_->setText(refusal);
    // An empty answer hides the label, which also takes away the refusal of an earlier try.
    timerRefusal_->setVisible(!refusal.isEmpty());
}

} // namespace ui
