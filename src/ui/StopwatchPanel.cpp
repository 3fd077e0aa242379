/*
 * Shows a stopwatch owned elsewhere and passes button clicks on to it. A click runs one method of
 * the model, then showState() reads the model back into the buttons, the time label and the lap
 * list. A timer refreshes the label alone, and only while the panel is visible and the stopwatch
 * runs; the time comes from the model, not from counted ticks.
 */
#include "ui/StopwatchPanel.h"

#include "model/Stopwatch.h"

#include <QAction>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The time is shown anew this often while it runs: the tenths change every 100 ms.
constexpr int kRefreshMs = 50;

} // namespace

StopwatchPanel::StopwatchPanel(model::Stopwatch& stopwatch, QWidget* parent)
    : QGroupBox(tr("ストップウォッチ"), parent),
      stopwatch_(stopwatch),
      timeLabel_(new QLabel(this)),
      startButton_(new QPushButton(tr("スタート"), this)),
      stopButton_(new QPushButton(tr("ストップ"), this)),
      lapButton_(new QPushButton(tr("ラップ"), this)),
      resetButton_(new QPushButton(tr("リセット"), this)),
      lapList_(new QTreeWidget(this)),
      refreshTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("stopwatchPanel"));
    timeLabel_->setObjectName(QStringLiteral("stopwatchTime"));
    timeLabel_->setAccessibleName(tr("ストップウォッチの時間"));
    // Figures of one width, large: the time does not jitter as it runs.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(font.pointSizeF() * 2);
    timeLabel_->setFont(font);
    timeLabel_->setAlignment(Qt::AlignCenter);
    startButton_->setObjectName(QStringLiteral("stopwatchStartButton"));
    stopButton_->setObjectName(QStringLiteral("stopwatchStopButton"));
    lapButton_->setObjectName(QStringLiteral("stopwatchLapButton"));
    resetButton_->setObjectName(QStringLiteral("stopwatchResetButton"));
    lapList_->setObjectName(QStringLiteral("lapList"));
    lapList_->setAccessibleName(tr("ラップの一覧"));
    lapList_->setRootIsDecorated(false);
    lapList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lapList_->setHeaderLabels({tr("番号"), tr("ラップ"), tr("合計")});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {startButton_, stopButton_, lapButton_, resetButton_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timeLabel_);
    layout->addLayout(buttons);
    layout->addWidget(lapList_);

    // Makes a click handler from a method of the model. The inner lambda copies act, since it
    // outlives this call. The controls are updated before runningChanged goes out, so a receiver
    // finds the panel already in its new state, and an act that leaves running as it was emits
    // nothing.
    const auto acted = [this](void (model::Stopwatch::*act)()) {
        return [this, act] {
            const bool wasRunning = stopwatch_.running();
            (stopwatch_.*act)();
            showState();
            if (stopwatch_.running() != wasRunning)
                emit runningChanged(stopwatch_.running());
        };
    };
    connect(startButton_, &QPushButton::clicked, this, acted(&model::Stopwatch::start));
    connect(stopButton_, &QPushButton::clicked, this, acted(&model::Stopwatch::stop));
    connect(lapButton_, &QPushButton::clicked, this, acted(&model::Stopwatch::lap));
    connect(resetButton_, &QPushButton::clicked, this, acted(&model::Stopwatch::reset));

    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyLapsAction"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works while the focus is in the panel or one of its children, so the copy key
    // keeps its meaning elsewhere in the window. It is tied to the panel by the addAction() below.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &StopwatchPanel::copyLaps);
    addAction(copy);

    refreshTimer_->setObjectName(QStringLiteral("stopwatchRefreshTimer"));
    refreshTimer_->setInterval(kRefreshMs);
    connect(refreshTimer_, &QTimer::timeout, this, &StopwatchPanel::showTime);
    // The panel is not visible yet, so this fills the controls but leaves the timer stopped;
    // showEvent() starts it if needed.
    showState();
}

void StopwatchPanel::copyLaps()
{
    std::vector<std::size_t> indices;
    for (QTreeWidgetItem* item : lapList_->selectedItems())
        indices.push_back(std::size_t(lapList_->indexOfTopLevelItem(item)));
    // Rows and laps share their indices, but selectedItems() promises no row order: rows picked as
    // 3, 1 are copied as 1, 3.
    std::sort(indices.begin(), indices.end());
    // Without a selection every lap is copied; without laps the clipboard keeps what it holds.
    if (indices.empty()) {
        for (std::size_t i = 0; i < stopwatch_.laps().size(); ++i)
            indices.push_back(i);
    }
    if (!indices.empty())
        QGuiApplication::clipboard()->setText(stopwatch_.lapsText(indices));
}

// Qt already counts the widget as visible when this event arrives, so showState() can start the
// refresh timer here.
void StopwatchPanel::showEvent(QShowEvent* event)
{
    // The stopwatch may have been started, stopped or reset elsewhere (another panel, a test) meanwhile.
    showState();
    QGroupBox::showEvent(event);
}

// Only the label's refresh stops; the stopwatch itself is left as it is.
void StopwatchPanel::hideEvent(QHideEvent* event)
{
    refreshTimer_->stop();
    QGroupBox::hideEvent(event);
}

void StopwatchPanel::showState()
{
    const bool running = stopwatch_.running();
    // Reset needs something to clear: stopped at 1500 ms, Start and Reset are enabled; stopped at
    // 0 ms without laps, only Start is.
    const bool measured = running || stopwatch_.elapsedMs() > 0 || !stopwatch_.laps().empty();
    startButton_->setEnabled(!running);
    stopButton_->setEnabled(running);
    lapButton_->setEnabled(running);
    resetButton_->setEnabled(!running && measured);
    if (running && isVisible())
        refreshTimer_->start();
    else
        refreshTimer_->stop();
    showTime();
    showLaps();
}

void StopwatchPanel::showTime()
{
    timeLabel_->setText(model::Stopwatch::timeText(stopwatch_.elapsedMs()));
}

void StopwatchPanel::showLaps()
{
    const std::vector<model::Stopwatch::Lap>& laps = stopwatch_.laps();
    // Fewer laps than rows means the laps were cleared, so the list is built again from the first.
    if (std::size_t(lapList_->topLevelItemCount()) > laps.size())
        lapList_->clear();
    // Appends only the rows still lacking: with 3 rows and 5 laps, i runs over 3 and 4 and adds
    // the laps numbered 4 and 5.
    for (std::size_t i = std::size_t(lapList_->topLevelItemCount()); i < laps.size(); ++i) {
        // Given the tree as its parent, the item is added at the end and owned by the tree.
        auto* item = new QTreeWidgetItem(lapList_, {QString::number(i + 1), model::Stopwatch::timeText(laps[i].lapMs),
                                                    model::Stopwatch::timeText(laps[i].totalMs)});
        lapList_->scrollToItem(item);
    }
}

} // namespace ui
